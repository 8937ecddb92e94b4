#include "Pinwheel/Games/Drag_Free_CopyInHost.h"

// Everything lives in DragCopyTray; the constructor picks the tray and the landing place.
