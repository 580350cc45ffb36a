#pragma once
// An angle re-expressed for each angle setting of the engine. Every conversion has a decimal-degree form
// and a CLQDMS form; the CLQDMS form works on whole seconds exactly, and both agree on angles of whole
// seconds. Ranges of the results:
//   ConvertCWToCCW          the same direction counted the other way round: -a, in [0, 360)
//   ConvertPolarToPolar90   90 - a, in [0, 360)     (likewise 180, 270 and 360)
//   ConvertPolarToIntersectX  angle between the line of direction a and the X axis, in [0, 90]
//   ConvertPolarToIntersectY  the same against the Y axis: 90 - ConvertPolarToIntersectX(a), in [0, 90]
// A NaN or infinite decimal angle gives NaN.

#include <lqmath/lqmath_export.h>

#include <lqdata/CLQDMS.h>

LQMATH_EXPORT double ConvertCWToCCW(double degrees);
LQMATH_EXPORT double ConvertPolarToPolar90(double degrees);
LQMATH_EXPORT double ConvertPolarToPolar180(double degrees);
LQMATH_EXPORT double ConvertPolarToPolar270(double degrees);
LQMATH_EXPORT double ConvertPolarToPolar360(double degrees);
LQMATH_EXPORT double ConvertPolarToIntersectX(double degrees);
LQMATH_EXPORT double ConvertPolarToIntersectY(double degrees);

LQMATH_EXPORT CLQDMS ConvertCWToCCW(const CLQDMS& angle);
LQMATH_EXPORT CLQDMS ConvertPolarToPolar90(const CLQDMS& angle);
LQMATH_EXPORT CLQDMS ConvertPolarToPolar180(const CLQDMS& angle);
LQMATH_EXPORT CLQDMS ConvertPolarToPolar270(const CLQDMS& angle);
LQMATH_EXPORT CLQDMS ConvertPolarToPolar360(const CLQDMS& angle);
LQMATH_EXPORT CLQDMS ConvertPolarToIntersectX(const CLQDMS& angle);
LQMATH_EXPORT CLQDMS ConvertPolarToIntersectY(const CLQDMS& angle);
