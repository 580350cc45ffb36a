#include <lqdata/LQValueTypes.h>

// The value family is header-only; this unit checks that its header stands alone.
