#pragma once
// What the report generator keeps while the library is loaded: the information rows, the data columns,
// the chart options and where its settings file lies.

#include "CReportColumnList.h"
#include "ReportGeneratorFiles.h"

#include <string>

namespace reportbook {

struct ReportGeneratorState
{
    CReportColumnList infoRows;
    CReportColumnList dataColumns;
    ChartOptions options;
    // The library's own folder, where a "Default.rg" of the installation lies.
    std::string moduleFolder;
    // The host's registry section for the visible data columns.
    std::string section;
    // The settings file the report manager dialog last wrote; empty until it wrote one.
    std::string settingsPath;
};

ReportGeneratorState& GeneratorState();

// The folder of the file this code was loaded from (the module, or the test program).
std::string OwnModuleFolder();

} // namespace reportbook
