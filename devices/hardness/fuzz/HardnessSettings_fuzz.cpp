// Reads arbitrary bytes as a tester's settings file "<name>.set" and writes back what was read; every
// element of the bytes read as an archive also goes through the table, axis, turret and connection records.

#include <lqhardnessmanager/CLQHardnessBase.h>
#include <lqhardnessmanager/CLQHardnessConnect.h>
#include <lqhardnessmanager/CLQHardnessStageAxis.h>
#include <lqhardnessmanager/CLQHardnessStageConfig.h>
#include <lqhardnessmanager/CLQTurretConfig.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/FuzzSupport.h>

#include <cstdint>

namespace {

class FuzzTester : public CLQHardnessBase
{
public:
    FuzzTester()
    {
        SetName("Fuzz Tester");
        SetAvailDevice(LQHARDNESS_PART_TURRET | LQHARDNESS_PART_TABLE);
        LoadDefaultConfig();
    }
    int SetPos(double, LQHardnessAxisType) override { return 1; }
    int CheckPos(LQHardnessAxisType) override { return 1; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lqfuzz::WriteInput("Fuzz Tester.set", data, size);
    FuzzTester tester;
    if (tester.LoadConfig(lqfuzz::ScratchFolder().c_str())) {
        tester.GetPos(LQHAXIS_ACTIVE);
        tester.Get3DPos(1);
        if (CLQTurretConfig* turret = tester.GetTurretConfig()) {
            turret->GetActiveDiameterValue();
            turret->GetLensScale(turret->GetActiveLens(), turret->GetActiveLensSclae());
            turret->GetIndentType();
        }
        tester.SaveConfig();
    }
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CLQHardnessStageAxis>(e, sink, "Axis");
        lqfuzz::ReadAndWriteBack<CLQHardnessStageConfig>(e, sink, "Stage");
        lqfuzz::ReadAndWriteBack<CLQTurretConfig>(e, sink, "Turret");
        lqfuzz::ReadAndWriteBack<CLQHardnessConnect>(e, sink, "Connect");
    });
    return 0;
}
