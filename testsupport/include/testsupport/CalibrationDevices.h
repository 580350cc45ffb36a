#pragma once
// The devices a calibration follows, played by the test driver libraries of the stage and hardness
// managers (lqTestStageDriver, lqTestHardnessHM): loaded once a process into the process-wide manager
// from a folder of their own, made active, reporting in a chosen unit and standing where the test puts
// them. Header-only: a test that includes it links lqStageManager and lqHardnessManager and is given the
// paths of the two driver libraries.

#include <testsupport/TempDir.h>

#include <lqhardnessmanager/CLQHardnessBase.h>
#include <lqhardnessmanager/CLQHardnessManager.h>
#include <lqhardnessmanager/CLQHardnessStageConfig.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageManager.h>

#include <filesystem>
#include <string>

namespace lqtest {

namespace calibrationdevices {

// A folder only the owner may write (the loaders refuse others) holding a copy of the library.
inline std::string DriverFolder(const TempDir& dir, const char* library, const char* name)
{
    namespace fs = std::filesystem;
    const fs::path folder = dir.Path() / name;
    fs::create_directories(folder);
    fs::copy_file(library, folder / (std::string(name) + ".so"), fs::copy_options::overwrite_existing);
    fs::permissions(folder, fs::perms::owner_all);
    return folder.string();
}

inline TempDir& Folder()
{
    static TempDir dir;
    return dir;
}

} // namespace calibrationdevices

// The test stage, active in the stage manager; positions in `unit` (input and output alike).
inline CLQStageBase* ActivateTestStage(const char* library, LQCalibrationUnit unit)
{
    static CLQStageBase* stage = [library] {
        const std::string folder =
            calibrationdevices::DriverFolder(calibrationdevices::Folder(), library, "stage");
        CLQStageManager& manager = LQF_GetStageManager();
        manager.LoadDrivers(folder.c_str(), folder.c_str());
        return manager.GetStage(0);
    }();
    if (!stage)
        return nullptr;
    LQF_GetStageManager().SetActiveStage(stage);
    if (CLQStageConfig* config = stage->GetActiveConfig()) {
        config->SetInputFormat(unit);
        config->SetOutputFormat(unit);
    }
    return stage;
}

// The test hardness tester (an HM), active in the hardness manager, with a table in `unit`.
inline CLQHardnessBase* ActivateTestHardness(const char* library, LQCalibrationUnit unit)
{
    static CLQHardnessBase* tester = [library] {
        const std::string folder =
            calibrationdevices::DriverFolder(calibrationdevices::Folder(), library, "hardness");
        CLQHardnessManager& manager = LQF_GetHardnessManager();
        manager.LoadDrivers(folder.c_str(), folder.c_str());
        CLQHardnessBase* device = manager.GetDevice(0);
        if (device && !device->GetStageConfig())
            device->LoadDefaultConfig();
        return device;
    }();
    if (!tester)
        return nullptr;
    LQF_GetHardnessManager().SetActiveDevice(tester);
    if (CLQHardnessStageConfig* table = tester->GetStageConfig()) {
        table->SetInputFormat(unit);
        table->SetOutputFormat(unit);
    }
    return tester;
}

// Both managers without an active device again.
inline void DeactivateTestDevices()
{
    LQF_GetStageManager().SetActiveStage(nullptr);
    LQF_GetHardnessManager().SetActiveDevice(nullptr);
}

} // namespace lqtest
