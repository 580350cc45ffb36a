// Reads arbitrary bytes as a report generator settings file, a "LastFile" and a "VISIBLE" list; what
// reads is written again and must read back the same.

#include "ReportGeneratorFiles.h"

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace reportbook;
    const std::string path = lqfuzz::WriteInput("input.rg", data, size);
    CReportColumnList rows;
    ChartOptions options;
    if (ReadSettingsFile(path, rows, options) == ReadResult::Read) {
        const std::string again = lqfuzz::ScratchFolder() + "/again.rg";
        if (!WriteSettingsFile(again, rows, options) ||
            lqfuzz::ReadFile(again) != SettingsFileBytes(rows, options))
            std::abort();
        CReportColumnList reread;
        ChartOptions rereadOptions;
        if (ReadSettingsFile(again, reread, rereadOptions) != ReadResult::Read ||
            reread.GetCount() != rows.GetCount())
            std::abort();
    }
    ReadLastFile(lqfuzz::WriteInput("LastFile", data, size));
    CReportColumnList columns;
    for (const char* name : {"a", "b", ""})
        columns.Add(name, "", 0);
    ApplyVisibleList(CString(reinterpret_cast<const char*>(data), static_cast<int>(size)), columns);
    VisibleList(columns);
    return 0;
}
