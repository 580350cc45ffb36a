#pragma once
// LQPoint: see LQValueTypes.h for the family's conversion and arithmetic rules.

#include <lqdata/LQValueTypes.h>
