/*
 * Gathers the names of the active calibration, its group and the current acquisition server, and
 * has CGVLConfig::MainUIOption build the capture path from them. Each path returned uses up a
 * capture number, and the result is empty when no path could be made.
 */
#include <quendalsettings/GVLCaptureName.h>

#include <quendalsettings/CGVLConfig.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

CString MakeCaptureName()
{
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    CString calibration = "None";
    if (calibrations.CheckActiveCalibration())
        calibration = calibrations.GetCalibrationName(calibrations.GetActiveCalibration().GetID());
    CString group = "None";
    const int active = calibrations.GetActiveCalibrationGroupIndex();
    // With three groups only 0 to 2 pass; -1 or 3 leaves the name "None".
    if (active > -1 && active < calibrations.GetCount())
        group = calibrations.GetGroupName(calibrations.GetActiveCalibrationGroup().GetGUID());
    const CString server = LQF_GetAcquisitionManager().GetAcquisitionServerInfo().GetCurServerName();
    return CGVLConfig::MainUIOption.GetCaptureFileName(group, calibration, server);
}
