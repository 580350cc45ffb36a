#pragma once
// Conversion and formatting of test forces. Forces are kept in gram-force (gf); g is the single-precision
// value of 9.80665 widened, as the testers' own tables use it.

#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <mfc/CString.h>

constexpr double LQ_GRAVITY = 9.806650161743164;
constexpr double LQ_GRAVITY_INVERSE = 0.10197161961595322;

// value in `from` to `to`; 0 for a unit outside 0..3.
LQHARDNESSMANAGER_EXPORT double ConvertTestForce(double value, LQTestForceType from, LQTestForceType to);
// gf in `unit`, rounded half away from zero to five significant digits (no decimals from 10000 up).
LQHARDNESSMANAGER_EXPORT double GetTestForceConvertValue(double gf, LQTestForceType unit);
// The number at the start of `text`, read in `unit`, in gf rounded to one decimal; 0 without a number.
LQHARDNESSMANAGER_EXPORT double GetTestForceConvertValue(const CString& text, LQTestForceType unit);
// gf as a text in `unit` with its suffix (" kgf", " N", " gf", " mN"): with `decimals` decimals, or with
// decimals < 0 in the unit's own automatic form.
LQHARDNESSMANAGER_EXPORT CString GetTestForceConvertValueString(double gf, LQTestForceType unit,
                                                                int decimals);
// Half away from zero to `decimals` decimals, in double (no int32 overflow); NaN and infinities stay.
LQHARDNESSMANAGER_EXPORT double LQF_RoundHalfAway(double value, int decimals);
