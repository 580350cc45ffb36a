// Seeds of the report settings fuzzer: the files the report library writes, with lists filled.

#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQExcelReportPropertyArray.h>
#include <lqreportmanager/CLQHardnessReportSettingProperty.h>
#include <lqreportmanager/CLQReportSettingProperty.h>

#include <testsupport/FuzzSupport.h>

#include <lqdata/CLQArchiveManager.h>

#include <filesystem>

// Fills each kind of settings object with a little data and lets its own Write produce the seed
// file in the given folder. Results gather in `ok`, so one failed write gives exit code 1 while
// the later seeds are still attempted.
int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        int ok = 1;
        CLQReportSettingProperty setting;
        setting.SetName("Seed");
        CLQInfoItem row;
        row.SetName("Operator");
        row.SetContents("A&B");
        row.SetType(LQINFOITEM_DATE);
        setting.AddUserDataItem(row);
        // The same row goes in twice so that the stored list has more than one entry.
        setting.AddUserDataItem(row);
        ok &= setting.Write(CString(folder + "/Seed.rpt"));
        ok &= CLQHardnessReportSettingProperty().Write(CString(folder + "/Hardness.rpt"));
        // Holds the id of the setting written to Seed.rpt above, so the two seeds belong together.
        lqfuzz::WriteFile(folder + "/ActiveProperty.cfg", setting.GetID().ToString().GetString(), 38);

        CLQExcelReportProperty entry;
        entry.SetName("Grid");
        entry.SetSheetName("Sheet1");
        ok &= entry.Write(CString(folder + "/entry.erp"));
        CLQExcelReportPropertyArray list;
        // SetFolder adds the final "/", so the list lands in the folder as ExcelGridProperty.erp,
        // with its two equal entries as children 0 and 1.
        list.SetFolder(folder.c_str());
        list.Add(entry);
        list.Add(entry);
        ok &= list.Write();

        CLQExcelGridManagerProperty model;
        // The array stores the pointer and the model's destructor frees it through DeleteAll, so
        // it must come from `new` and not be deleted here.
        auto* item = new CLQExcelGridItemData;
        item->SetName("Length");
        model.GetGridItemArray()->Add(item);
        CLQResultWindowItem result;
        result.SetItemName("Mean");
        model.GetBasicResultItemArray()->Add(result);
        model.GetBasicResultItemArray()->SetColumnCount(3);
        CLQArchiveManager archive;
        model.Write(archive.AddRootElement("Excel Grid Manager"));
        ok &= archive.Write((folder + "/grid.ses").c_str());
        return ok ? 0 : 1;
    });
}
