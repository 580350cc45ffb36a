/*
 * Cleans up typed row and column text, creates initialised report settings and lets the user pick
 * a folder. The helpers share no state, and the folder is written back only when a changed choice
 * was confirmed.
 */
#include "ReportPropertySupport.h"

#include "common/UIResources.h"

#include <lqreportmanager/CLQHardnessReportSettingProperty.h>
#include <lqui/LQUiBrowseFolder.h>

#include <mfcwnd/MessageBox.h>

#include <string>

CString LQF_ReportRowText(const CString& text)
{
    // The digits themselves, so a long row text cannot overflow a number.
    std::string digits;
    // Zeros are dropped only while nothing has been kept yet: "0a050" gives "50".
    for (const char c : std::string(text.GetString()))
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    return digits.empty() ? CString("0") : CString(digits.c_str());
}

CString LQF_ReportColumnText(const CString& text)
{
    std::string upper(text.GetString());
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    // The cut comes before the filter, so a digit uses up one of the two places: "a1b" gives "A".
    upper = upper.substr(0, 2);
    std::string column;
    for (const char c : upper)
        if (c >= 'A' && c <= 'Z')
            column += c;
    return CString(column.c_str());
}

CLQReportSettingProperty* LQF_CreateReportSetting(CLQReportPropertyManager::LQReportType type)
{
    if (type == CLQReportPropertyManager::LQREPORT_HARDNESS) {
        auto* setting = new CLQHardnessReportSettingProperty;
        setting->Initialize();
        return setting;
    }
    auto* setting = new CLQReportSettingProperty;
    setting->Initialize();
    return setting;
}

bool LQF_BrowseReportFolder(CWnd* parent, CString& folder)
{
    LQUiBrowseFolder browse(parent, UILoadString(IDS_LQREPORT_FOLDER_TITLE));
    browse.SetSelPath(folder);
    if (browse.DoModal() != IDOK)
        return false;
    CString chosen = browse.GetSelPath();
    if (chosen.IsEmpty())
        return false;
    // Done before the comparison, so picking a folder already stored with this ending counts as no
    // change.
    if (chosen.Right(1) != "/" && chosen.Right(1) != "\\")
        chosen += "/";
    if (chosen == folder)
        return false;
    folder = chosen;
    return true;
}
