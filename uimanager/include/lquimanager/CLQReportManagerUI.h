#pragma once
// The facade of the report library's dialogs (library number 11). Messages of that library show nothing
// and answer 1. Each Show runs its dialog modally and passes its result on: -1 when the dialog cannot be
// created (its template is missing from the current resources).

#include <lquimanager/CLQUIBase.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

class CWnd;
class CLQImageItem;
class CLQReportSettingProperty;
class CLQHardnessReportSettingProperty;
class CLQExcelGridManagerProperty;
class CLQExcelReportPropertyArray;

// A result window a report setting can take its results from.
struct CLQResultWndItem
{
    CString m_strName;
    int m_nID = -1;
};

class LQUIMANAGER_EXPORT CLQReportManagerUI : public CLQUIBase
{
public:
    CLQReportManagerUI() = default;
    // One per process; copying carries nothing.
    CLQReportManagerUI(const CLQReportManagerUI&) : CLQUIBase() {}
    CLQReportManagerUI& operator=(const CLQReportManagerUI&) { return *this; }

    LRESULT OnMSGReceive(UINT message, WPARAM wParam, LPARAM lParam) override;

    INT_PTR ShowExcelProperyt(CWnd* parent, CArray<CLQResultWndItem>& resultWindows,
                              CLQReportSettingProperty* setting);
    INT_PTR ShowHardnessReportProperyt(CWnd* parent, CArray<CLQResultWndItem>& resultWindows,
                                       CStringArray& xslFiles, CLQHardnessReportSettingProperty* setting);
    // IDOK: the entries whose send flag is set are to be sent.
    INT_PTR ShowSendImageSelect(CWnd* parent, CArray<CLQImageItem>* images);
    INT_PTR ShowWebPreview(CWnd* parent, const CString& xmlPath);
    INT_PTR ShowExcelGridManager(CWnd* parent, CLQExcelGridManagerProperty* model);
    INT_PTR ShowExcelGridProperty(CWnd* parent, CLQExcelReportPropertyArray* reports);
    // Show nothing and answer 1.
    INT_PTR ShowPropertyDlg();
    INT_PTR ShowPropertyManagerDlg();
};

LQUIMANAGER_EXPORT CLQReportManagerUI& LQF_GetReportManagerUI();
