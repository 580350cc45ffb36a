#pragma once
// LQRect: see LQRectTypes.h for the family's edges, normal form and conversion rules.

#include <lqdata/LQRectTypes.h>
