// Reads arbitrary bytes as a stage's settings file "<name>.set" and writes back what was read; every
// element of the bytes read as an archive also goes through the axis, configuration and connection
// records.

#include <lqstagemanager/CLQStageAxis.h>
#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageConnect.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/FuzzSupport.h>

#include <cstdint>

namespace {

class FuzzStage : public CLQStageBase
{
public:
    FuzzStage() { SetName("Fuzz Stage"); }
    int SetPos(double, LQSAxisType) override { return 1; }
    int CheckPos(LQSAxisType) override { return 1; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lqfuzz::WriteInput("Fuzz Stage.set", data, size);
    FuzzStage stage;
    if (stage.LoadConfig(lqfuzz::ScratchFolder().c_str())) {
        stage.GetPos(LQSAXIS_ACTIVE);
        stage.Get3DPos(1);
        stage.GetMinAccuracy(LQSAXIS_ACTIVE);
        stage.SaveConfig();
    }
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CLQStageAxis>(e, sink, "Axis");
        lqfuzz::ReadAndWriteBack<CLQStageConfig>(e, sink, "Config");
        lqfuzz::ReadAndWriteBack<CLQStageConnect>(e, sink, "Connect");
    });
    return 0;
}
