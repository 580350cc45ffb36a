#pragma once
// Units of the measured elements. Device points and results are in the stage's active output unit; the
// circular-mil area is the area in square millimetres times kCMILPerSquareMillimetre whatever that unit
// is; the pixel size passed to the image fits is the active calibration's x units per pixel in the output
// unit. Use: area = kPi * r * r; cmil = GetCMILArea(kPi * ToMillimetre(r) * ToMillimetre(r)).

#include <gaugeengine/gaugeengine_export.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

class GAUGEENGINE_EXPORT CGEMeasureUnit
{
public:
    CGEMeasureUnit() = delete;

    static constexpr double kPi = 3.141592653589793;
    static constexpr double kTwoPi = 6.283185307179586;
    static constexpr double kInversePi = 0.3183098861837907;
    static constexpr double kInverseTwoPi = 0.15915494309189535;
    // One circular mil is the area of a circle 0.0254 mm across.
    static constexpr double kCMILPerSquareMillimetre = 1973.5252413880287;

    // The stage manager's active output unit (millimetre without a stage).
    static LQCalibrationUnit GetOutputUnit();
    // A length in the output unit in millimetres.
    static double ToMillimetre(double length);
    // Square millimetres in circular mils.
    static double GetCMILArea(double squareMillimetres)
    {
        return squareMillimetres * kCMILPerSquareMillimetre;
    }
    // The active calibration's x units per pixel in the output unit; 1.0 without an active calibration.
    static double GetPixelSize();
};
