/*
 * Tests the form of the name before comparing it with the others, so a name failing both gets the
 * no-name string; a nonzero result is the id the box loads.
 */
#include "ReportNameRule.h"

#include "common/UIResources.h"

#include <lqbase/CLQMessageBoxEx.h>
#include <lqreportmanager/CLQReportPropertyManager.h>

#include <mfcwnd/MessageBox.h>

UINT ReportNameRefusal(const CString& name, const std::vector<CString>& others)
{
    if (!CLQReportPropertyManager::IsPlainFileName(name))
        return IDS_LQREPORT_NO_NAME;
    for (const CString& other : others)
        if (other.CompareNoCase(name) == 0)
            return IDS_LQREPORT_SAME_NAME;
    return 0;
}

void ShowReportNameRefusal(UINT stringId)
{
    CLQMessageBoxEx::Show(UILoadString(stringId), "", MB_ICONEXCLAMATION);
}
