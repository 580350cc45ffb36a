// Reads arbitrary bytes as a report setting file, a hardness setting file, a current-setting file, an
// Excel grid list, a single grid entry and, element by element, as setting, user data, grid model and
// result array records, writing back what read.

#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQExcelReportPropertyArray.h>
#include <lqreportmanager/CLQHardnessReportSettingProperty.h>
#include <lqreportmanager/CLQReportPropertyManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/FuzzSupport.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = lqfuzz::WriteInput("input.rpt", data, size);
    CLQReportSettingProperty setting;
    if (setting.Read(CString(path)))
        setting.Write(CString(lqfuzz::ScratchFolder() + "/out.rpt"));
    CLQHardnessReportSettingProperty hardness;
    hardness.Read(CString(path));
    CLQGUID id;
    CLQReportPropertyManager::ReadActivePropertyFile(CString(path), id);
    CLQExcelReportProperty entry;
    entry.Read(CString(path));

    lqfuzz::WriteInput(CLQExcelReportPropertyArray::kFileName, data, size);
    CLQExcelReportPropertyArray list;
    list.SetFolder(lqfuzz::ScratchFolder().c_str());
    if (list.Read()) {
        list.SetFolder((lqfuzz::ScratchFolder() + "/out").c_str());
        list.Write();
    }

    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CLQReportSettingProperty>(e, sink, "Setting");
        lqfuzz::ReadAndWriteBack<CLQReportUserDataProperty>(e, sink, "User Data");
        lqfuzz::ReadAndWriteBack<CLQExcelGridManagerProperty>(e, sink, "Grid");
        lqfuzz::ReadAndWriteBack<CLQResultWindowArray>(e, sink, "Results");
        lqfuzz::ReadAndWriteBack<CLQExcelReportProperty>(e, sink, "Entry");
    });
    return 0;
}
