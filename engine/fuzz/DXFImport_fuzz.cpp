// Reads arbitrary bytes as a DXF drawing: the screen, dime and the three passes of the import (click inputs
// into the input-object manager, measure programs of the seven measure tools, extents and thumbnail),
// with a calibration, a turned import and a preview dialog; what was made is removed after each input.

#include "../measure/src/dxf/GEDXFScreen.h"
#include "../measure/tests/dxf/GEDXFTestScene.h"

#include <gaugeengine/CGEDXFReader.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/DimeSanitizerOptions.h>
#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

CDialog* g_dialog = nullptr;

void Setup()
{
    // A failed calculation is reported in a message box; nobody is there to close it.
    SetMessageBoxHook([](const MessageBoxRequest&) { return IDOK; });
    GEDXFTestScene(LQPoint3D(320.0, 240.0, 0.0));
    g_dialog = new CDialog;
    g_dialog->Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A measure program is costly to make; one the screen refuses imports nothing into it.
    std::string screened;
    if (GEScreenDXF(bytes, screened))
        logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_CIRCLE));
    GetGEDXFReader().ReadBytes(bytes, g_dialog, nullptr, size % 2 ? 30.0 : 0.0, &GetGEInputObjectManager());
    GetGEInputObjectManager().CancelCreatingObject();
    GetGEInputObjectManager().DeleteAllObjects();
    logic.SetActiveProgram(nullptr, nullptr);
    GetGEMeasureObjectManager().DeleteAllObjects();
    return 0;
}
