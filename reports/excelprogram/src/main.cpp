// GVReportExcel2002: turns one report XML file into a filled workbook. Exit code 0 after a successful
// run, else 1.

#include "CGVReportExcelDlg.h"

#include <lqexcel/OfficeEngine.h>

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Numbers in the XML and the workbook are C-locale whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
    CString xmlPath;
    // The first argument that is no option; "/" starts a path here, not an option.
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') {
            xmlPath = argv[i];
            break;
        }
    }
    CGVReportExcelDlg dialog(xmlPath);
    dialog.DoModal();
    // The office of this run ends with it.
    lqexcel::EndOfficeSession();
    return dialog.LastRunSucceeded() ? 0 : 1;
}
