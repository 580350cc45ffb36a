#pragma once
// LQSize3: see LQValueTypes.h for the family's conversion and arithmetic rules.

#include <lqdata/LQValueTypes.h>
