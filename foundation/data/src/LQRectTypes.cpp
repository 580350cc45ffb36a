#include <lqdata/LQRectTypes.h>

// The rectangle family is header-only; this unit checks that its header stands alone.
