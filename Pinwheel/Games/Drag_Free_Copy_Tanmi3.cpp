#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"

// Everything lives in DragTrayPanel; the constructor picks the inner template.
