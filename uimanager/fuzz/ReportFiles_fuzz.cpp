// The report dialogs' outside files: the first byte chooses. Even: the rest is a ".ses" grid script read
// through the grid manager's reader into a model and a grid. Odd: the rest is an XML document and a style
// sheet split at the first zero byte, transformed as the report preview does (resources from a scratch
// folder).

#include <lquimanager/CLQExcelGridCtrl.h>
#include <lquimanager/CLQReportExcelGridManagerDlg.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqxml/XsltTransform.h>

#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "lqUIManager_reports_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    App();
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        const std::string path =
            lqfuzz::WriteFile(lqfuzz::ScratchFolder() + "/grid.ses", rest.data(), rest.size());
        CLQArchiveManager archive;
        archive.Read(path.c_str());
        CLQExcelGridManagerProperty model;
        CLQExcelGridCtrl grid;
        grid.SetRowCount(3);
        grid.SetColumnCount(3);
        grid.SetItemText(1, 1, "kept");
        if (!CLQReportExcelGridManagerDlg::ReadArchive(archive, model, grid) &&
            grid.GetItemText(1, 1) != "kept")
            std::abort();
        return 0;
    }
    const std::size_t split = rest.find('\0');
    const std::string xml = rest.substr(0, split);
    const std::string xsl = split == std::string::npos ? std::string() : rest.substr(split + 1);
    lqxml::XsltTransform transform;
    // Well inside the fuzzer's time-out per input.
    transform.SetTimeLimit(2000);
    std::string html;
    if (!transform.Transform(xml, xsl, lqfuzz::ScratchFolder(), html) && !html.empty())
        std::abort();
    return 0;
}
