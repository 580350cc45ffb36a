// Seeds of the settings fuzzer: settings files the tester base writes.

#include <lqhardnessmanager/CLQHardnessBase.h>

#include <testsupport/FuzzSupport.h>

#include <filesystem>

namespace {

// Overrides the two pure virtual operations with stubs so that the base can be instantiated
// without a tester.
class SeedTester : public CLQHardnessBase
{
public:
    SeedTester(const char* name, int parts)
    {
        SetName(name);
        SetAvailDevice(parts);
        // Must follow SetAvailDevice, because the part flags decide which default configurations
        // are created.
        LoadDefaultConfig();
    }
    int SetPos(double, LQHardnessAxisType) override { return 1; }
    int CheckPos(LQHardnessAxisType) override { return 1; }
};

} // namespace

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        SeedTester plain("turret", LQHARDNESS_PART_TURRET);
        // Called for the folder it remembers, which SaveConfig writes to; the result is ignored
        // because a missing file is expected here.
        plain.LoadConfig(folder.c_str());
        if (!plain.SaveConfig())
            return 1;
        SeedTester full("full", LQHARDNESS_PART_TURRET | LQHARDNESS_PART_TABLE);
        full.LoadConfig(folder.c_str());
        full.AddTestForceValue(100);
        full.AddTestForceValue(500);
        // The index refers to the force list, so the forces are added first.
        full.SetActiveTestForce(1);
        full.SetLensScale("10x");
        full.GetTurretConfig()->GetIndent(LQINDENT_IA)->SetIndentType(LQINDENTTYPE_BRINELL);
        full.GetTurretConfig()->GetIndent(LQINDENT_IA)->AddBrinellDiameter(2.5);
        // The table flag passed above is what makes GetStageConfig non-null here.
        full.GetStageConfig()->GetAxis(LQHAXIS_X)->SetMaxPos(50);
        return full.SaveConfig() ? 0 : 1;
    });
}
