#pragma once
// What the workbook report tests share: a fixture whose setting sends a report into a new numbered book
// under the test folder (its table from A1 of a sheet "Form"), which records the report messages the
// manager sends and the books it would show.

#include "ReportTestFolders.h"

#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>

#include <lqbase/CLQMSGReceiver.h>

#include <mfcwnd/MessageBox.h>

#include <string>
#include <vector>

namespace reportexcel {

inline std::vector<WPARAM>& Messages()
{
    static std::vector<WPARAM> messages;
    return messages;
}

inline LRESULT CALLBACK Record(void*, LQLibraryName library, UINT message, WPARAM wParam, LPARAM)
{
    if (library == LQLIB_MESSAGEBOX && message == LQMSG_SHOW_MESSAGEBOX)
        Messages().push_back(wParam);
    return IDOK;
}

} // namespace reportexcel

class ReportExcelSetting : public ReportFolders
{
protected:
    void Prepare(CLQReportManager& manager)
    {
        ReportFolders::SetUp();
        reportexcel::Messages().clear();
        LQF_GetMSGReceiver().SetCallback(nullptr, reportexcel::Record);
        m_previous = SetMessageBoxHook([](const MessageBoxRequest&) { return IDOK; });
        manager.SetFileOpener([this](const CString& path) { m_opened.push_back(path.str()); });
        m_setting.SetExcelFileMode(0);
        m_setting.SetExcelSuffixMode(0);
        m_setting.SetNewExcelFolderName(CString(Folder() + "/books/"));
        m_setting.SetExcelPrefix("Report");
        m_setting.SetSheetNameMode(0);
        m_setting.SetSheetNewName("Form");
        m_setting.SetColPos("A");
        m_setting.SetRowPos("1");
    }
    void TearDown() override
    {
        LQF_GetMSGReceiver().SetCallback(nullptr, nullptr);
        SetMessageBoxHook(std::move(m_previous));
        ReportFolders::TearDown();
    }

    CLQReportSettingProperty m_setting;
    std::vector<std::string> m_opened;
    MessageBoxHook m_previous;
};
