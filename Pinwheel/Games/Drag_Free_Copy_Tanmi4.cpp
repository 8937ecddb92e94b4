#include "Pinwheel/Games/Drag_Free_Copy_Tanmi4.h"

// Everything lives in DragTrayPanel; the constructor picks the inner template.
