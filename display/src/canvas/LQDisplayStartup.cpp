// Start-up objects of the library, made when it is loaded and destroyed at unload in reverse order.

#include <lqdata/CLQGDIPlus.h>

namespace {

const CLQGDIPlus s_gdiplus;

} // namespace
