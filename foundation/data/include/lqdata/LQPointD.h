#pragma once
// LQPointD: see LQValueTypes.h for the family's conversion and arithmetic rules.

#include <lqdata/LQValueTypes.h>
