// Seeds of the settings fuzzer: settings files the stage base writes.

#include <lqstagemanager/CLQStageBase.h>

#include <testsupport/FuzzSupport.h>

#include <filesystem>

namespace {

// A stage that never moves: SetPos and CheckPos are pure virtual in the base, so they are stubbed
// to let it be created.
class SeedStage : public CLQStageBase
{
public:
    explicit SeedStage(const char* name) { SetName(name); }
    int SetPos(double, LQSAxisType) override { return 1; }
    int CheckPos(LQSAxisType) override { return 1; }
};

} // namespace

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        SeedStage plain("default");
        // The result is ignored: in a fresh folder there is no file to read, but the call sets the
        // folder SaveConfig writes to.
        plain.LoadConfig(folder.c_str());
        if (!plain.SaveConfig())
            return 1;
        SeedStage full("two-configs");
        CLQStageConfig second;
        second.SetName("Second");
        second.SetActiveAxis(LQSAXIS_Z);
        second.SetInputFormat(LQCU_UM);
        // A step is undefined while length or division is 0, so both are set.
        second.GetAxis(LQSAXIS_Z)->SetRotateLength(4000);
        second.GetAxis(LQSAXIS_Z)->SetRotateDivision(200);
        second.GetAxis(LQSAXIS_Z)->SetCalibration(10, 8);
        full.AddConfig(second);
        full.SetActiveConfig(1);
        full.GetConnectInfo().SetCOMPort("COM3");
        // Comes after the changes because a missing file leaves them as they are.
        full.LoadConfig(folder.c_str());
        return full.SaveConfig() ? 0 : 1;
    });
}
