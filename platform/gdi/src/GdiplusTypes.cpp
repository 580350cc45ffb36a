#include <gdi/GdiplusTypes.h>

// The geometry structures are header-only; this unit checks that the header stands alone.
