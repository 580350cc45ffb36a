#pragma once
// The report dialogs' tests: the process-wide setting manager on a fresh report folder holding the
// settings A and B (in use) and C (hidden), each valid as it stands.

#include "../common/UIManagerTestSupport.h"

#include "../../../reports/manager/tests/ReportTestFolders.h"

#include <lqreportmanager/CLQReportMacroManager.h>
#include <lqreportmanager/CLQReportPropertyManager.h>
#include <lquiex/CLQDialog.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

class ReportSettingsFixture : public ReportFolders
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ReportFolders::SetUp();
        if (LQF_GetReportMacroManager().GetItemCount() == 0)
            LQF_GetReportMacroManager().Initialize();
        std::filesystem::create_directories(DocReport());
        for (const char* name : {"A", "B", "C"}) {
            CLQReportSettingProperty s;
            s.SetName(name);
            s.SetUse(std::string(name) != "C");
            s.SetNewExcelFolderName(CString(Folder().c_str()) + "/");
            s.SetSheetNewName("Sheet");
            ASSERT_EQ(s.Write((DocReport() + name + ".rpt").c_str()), 1);
        }
        Manager().Initialize(ReportType());
        ASSERT_EQ(Manager().GetPropertyCount(), 3);
    }
    void TearDown() override
    {
        while (Manager().GetPropertyCount() > 0)
            Manager().DeleteProperty(0);
        Manager().SetReportType(CLQReportPropertyManager::LQREPORT_NORMAL);
        ReportFolders::TearDown();
    }
    // The kind of settings the manager reads.
    virtual CLQReportPropertyManager::LQReportType ReportType() const
    {
        return CLQReportPropertyManager::LQREPORT_NORMAL;
    }
    static CLQReportPropertyManager& Manager() { return LQF_GetReportPropertyManager(); }
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(DocReport()))
            names.insert(e.path().filename().string());
        return names;
    }
    static CLQReportSettingProperty* Setting(const char* name)
    {
        for (int i = 0; i < Manager().GetPropertyCount(); ++i)
            if (Manager().GetReportProperty(i)->GetName() == name)
                return Manager().GetReportProperty(i);
        return nullptr;
    }
    // One idle pass of the modal loop: the update handlers run.
    static void Idle(CDialog* dialog) { dialog->SendMessage(WM_KICKIDLE, 0, 0); }
};
