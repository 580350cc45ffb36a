// Reads arbitrary bytes as an archive and every element of it as the engine's records: device points and
// their arrays, integer rows, the property records, result-name lists, the coordinate datum; what was read
// is written back. The whole input also goes through the result-name manager and the configuration reader.

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEDROProperty.h>
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEExecutionProperty.h>
#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/CGEResultStringPtrArray.h>

#include <lqmath/CLQGeometryDatum.h>

#include <lqappinfo/CLQProductManager.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <filesystem>

namespace {

// The configuration folder of the global application information, in the scratch folder.
void selectScratchFolders()
{
    static const bool selected = [] {
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        info.SetDocumentPath(CString((lqfuzz::ScratchFolder() + "/").c_str()));
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
        return true;
    }();
    (void)selected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    selectScratchFolders();
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CGEDevicePoint>(e, sink, "Point");
        lqfuzz::ReadAndWriteBack<CGEDevicePointRefArray>(e, sink, "Points");
        lqfuzz::ReadAndWriteBack<CGEInt2DArray>(e, sink, "Rows");
        lqfuzz::ReadAndWriteBack<CGEAngleProperty>(e, sink, "Angle");
        lqfuzz::ReadAndWriteBack<CGEDROProperty>(e, sink, "DRO");
        lqfuzz::ReadAndWriteBack<CGEExecutionProperty>(e, sink, "Execution");
        lqfuzz::ReadAndWriteBack<CGEResultString>(e, sink, "Entry");
        lqfuzz::ReadAndWriteBack<CGEResultStringPtrArray>(e, sink, "List");
        lqfuzz::ReadAndWriteBack<CLQGeometryDatum>(e, sink, "Datum");
    });

    const std::string names = lqfuzz::WriteInput("ResultString.cfg", data, size);
    CGEResultStringManager manager;
    if (manager.Read(CString(names.c_str()))) {
        CLQArchiveManager out;
        manager.Write(out.AddRootElement("Result Type Manager V.2"));
    }

    const CString config = CGEConfig::GetFilePath();
    lqfuzz::WriteFile(config.GetString(), data, size);
    CGEConfig::Read();
    CGEConfig reset;
    return 0;
}
