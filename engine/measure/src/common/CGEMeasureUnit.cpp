/*
 * Converts lengths between the stage's active output unit and millimetres, and gives the
 * calibrated pixel size in that output unit.
 */
#include <gaugeengine/CGEMeasureUnit.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqstagemanager/CLQStageManager.h>

LQCalibrationUnit CGEMeasureUnit::GetOutputUnit() { return LQF_GetStageManager().GetActiveOutputFormat(); }

double CGEMeasureUnit::ToMillimetre(double length)
{
    CLQCalibrationManager::ChangeUnit(length, GetOutputUnit(), LQCU_MM);
    return length;
}

// Uses the horizontal units per pixel. Without an active calibration it returns 1.0, so lengths
// then count pixels.
double CGEMeasureUnit::GetPixelSize()
{
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    if (!calibrations.CheckActiveCalibration())
        return 1.0;
    const CLQCalibration& calibration = calibrations.GetActiveCalibration();
    double size = calibration.GetUPP().X;
    CLQCalibrationManager::ChangeUnit(size, calibration.GetCalUnit(), GetOutputUnit());
    return size;
}
