// Reads arbitrary bytes as a calibration file through the store (import and start-up read) and every
// element of it as a group, calibration, length and image calibration record; what was read is written
// back, converted through and drawn from nothing further.

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/FuzzSupport.h>

#include <cstdint>

namespace {

// Every path through the active calibration, so read indexes and scales are used as the program uses them.
void Exercise(CLQCalibrationManager& manager)
{
    if (manager.CheckActiveCalibration()) {
        CLQCalibration& active = manager.GetActiveCalibration();
        active.UpdateCalibration();
        active.GetPixelOffset();
        active.ChangeUnit(LQCU_UM);
        manager.GetActiveCalibrationGroup().GetBaseCalibration();
    }
    const LQPointD p = manager.GetUnitPoint(LQPointD(10.0, 20.0), LQCU_MM);
    manager.GetPixelPoint(p, LQCU_MM);
    manager.GetPixelLength(1.0, LQCU_MILE);
    for (int i = 0; i < manager.GetCount(); ++i) {
        CLQCalibrationGroup& group = manager.GetCalibrationGroup(i);
        if (group.GetCount() > 0)
            group.Delete(0);
    }
    while (manager.GetCount() > 0)
        manager.DeleteGroup(manager.GetActiveCalibrationGroupIndex());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = lqfuzz::WriteInput("LQCalibration.ctf", data, size);
    {
        CLQCalibrationManager manager;
        if (manager.Read(path.c_str())) {
            CLQArchiveManager out;
            manager.Write(out.AddRootElement("Calibration Manager"));
            Exercise(manager);
        }
        manager.RemoveAll();
    }
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CLQCalibrationGroup>(e, sink, "Group");
        lqfuzz::ReadAndWriteBack<CLQCalibration>(e, sink, "Calibration");
        lqfuzz::ReadAndWriteBack<CLQCalLength>(e, sink, "Length");
        lqfuzz::ReadAndWriteBack<CLQImageCalibrationInfo>(e, sink, "Image");
    });
    return 0;
}
