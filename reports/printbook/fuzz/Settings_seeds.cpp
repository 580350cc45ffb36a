// Seeds of the report generator settings fuzzer: the files the library writes.

#include "ReportGeneratorFiles.h"

#include <testsupport/FuzzSupport.h>

#include <filesystem>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        using namespace reportbook;
        // The folder has to exist before the first seed is written into it.
        std::filesystem::create_directories(folder);
        CReportColumnList rows;
        rows.Add("Operator", "Kim", 1);
        rows.Add("Lot", "", 0);
        bool ok = WriteSettingsFile(folder + "/Default.rg", rows, ChartOptions{});
        // The write stands before "&& ok", so a failed seed does not keep the later ones from
        // being written, yet the result stays false.
        ok = WriteSettingsFile(folder + "/Empty.rg", CReportColumnList{}, ChartOptions{}) && ok;
        ok = WriteLastFile(folder + "/LastFile", "/home/u/.config/quendal/ReportBook/Default.rg") && ok;
        // The list has an empty name in the middle and a trailing separator; 7 is its length
        // without the terminating NUL.
        lqfuzz::WriteFile(folder + "/visible", "a;b;;c;", 7);
        return ok ? 0 : 1;
    });
}
