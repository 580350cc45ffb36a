#pragma once
// LQSize3F: see LQValueTypes.h for the family's conversion and arithmetic rules.

#include <lqdata/LQValueTypes.h>
