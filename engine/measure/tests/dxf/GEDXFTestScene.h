#pragma once
// The scene a DXF import runs in, for the tests, the fuzz target and the benchmark: the seven measure
// tools in the measure-program palette, a calibration of 0.01 mm per pixel, and the input-object manager
// with its receiver and the cross-hair at a pixel.

#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

inline constexpr GUID kGEDXFTestTools[] = {GEID_MEASURE_POINT,  GEID_MEASURE_LINE,     GEID_MEASURE_CIRCLE,
                                           GEID_MEASURE_ARC,    GEID_MEASURE_POLYLINE, GEID_MEASURE_POLYGON,
                                           GEID_MEASURE_ELLIPSE};

inline void GEDXFTestScene(const LQPoint3D& crossHair)
{
    GetGEInputObjectManager().Initialize();
    GetGEInputObjectManager().SetCrossHairPosition(crossHair);
    CGEToolPtrArray tools;
    for (const GUID& id : kGEDXFTestTools) {
        auto* tool = new CGETool;
        tool->SetToolID(CLQGUID(id));
        tool->SetToolType(GETOOL_MEASURE_PROGRAM);
        tools.Add(tool);
    }
    GetGEMeasureProgramToolManager().SetShowTools(tools);
    tools.DeleteAll();
    CLQCalibration calibration;
    calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
    CLQCalibrationGroup group;
    group.Add(calibration, 1);
    LQF_GetCalibrationManager().AddGroup(group, 1);
}
