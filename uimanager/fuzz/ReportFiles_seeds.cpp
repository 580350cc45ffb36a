// Files the system writes for the report dialogs: a ".ses" grid script as the grid manager saves it, and
// a report XML file of the engine with our style sheet.

#include <lquimanager/CLQExcelGridCtrl.h>

#include "../tests/reports/ReportPreviewSheet.h"

#include <gaugeengine/CGEReportStruct.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqreportmanager/CLQExcelGridManagerProperty.h>

#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <string>

// Writes two inputs for the target: "grid" starts with an even byte and "report" with an odd one,
// so each of its two branches has a valid file to start from.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        CLQExcelGridManagerProperty model;
        CLQResultWindowArray* basic = model.GetBasicResultItemArray();
        // With two columns, the four names below make two pairs: Item with Value, and Diameter
        // with [Diameter].
        basic->SetColumnCount(2);
        for (const char* name : {"Item", "Value", "Diameter", "[Diameter]"}) {
            CLQResultWindowItem item;
            item.SetItemName(name);
            basic->Add(item);
        }
        auto* cell = new CLQExcelGridItemData;
        cell->SetName("[Diameter]");
        // Names the same cells as the merge below: with row and column 0 fixed, B2 is 2,2 and C3
        // is 3,3.
        cell->SetCellPos("B2:C3");
        model.GetGridItemArray()->Add(cell);
        CLQExcelGridCtrl grid;
        grid.SetRowCount(4);
        grid.SetColumnCount(4);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetItemText(2, 2, "[Diameter]");
        grid.MergeCells(2, 2, 3, 3);
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("Excel Grid Manager");
        model.Write(archive.AddChild(root, "Report Grid Manager Property"));
        grid.Write(archive.AddChild(root, "Report Grid Ctrl"));
        // The archive writes only to a file, as used here, so it goes to a temporary one that is
        // read back, given its leading byte and removed.
        const std::string ses = dir + "/grid.ses.tmp";
        archive.Write(ses.c_str());
        // The leading zero is even and selects the grid script. It is built with a count because a
        // "\0" literal would append nothing.
        const std::string sesInput = std::string(1, '\0') + lqfuzz::ReadFile(ses);
        lqfuzz::WriteFile(dir + "/grid", sesInput.data(), sesInput.size());
        std::remove(ses.c_str());

        CGEReportStruct report;
        report.SetXSLName("r1");
        report.GetHeader()->SetTitle("Gear");
        CGEReportStructResultItem result;
        CGEReportStructItem element("Diameter", "10.25");
        element.m_nVisible = 1;
        result.Add(element);
        report.GetResult()->AddItemArray(result);
        const std::string xml = report.GetXMLString().str();
        // The leading 1 is odd and selects the transform. The target splits at the first zero
        // byte, so the XML ahead of it must not contain one.
        const std::string input = std::string(1, '\1') + xml + std::string(1, '\0') + uimtest::kReportSheet;
        // The length is passed explicitly because the input has a zero byte in the middle.
        lqfuzz::WriteFile(dir + "/report", input.data(), input.size());
        return 0;
    });
}
