#pragma once
// "Hardness Report Property" (dialog 12600): the report setting dialog on the hardness tester's settings.
// It has no result-window list; the histogram takes the diagram's place and "Include Statistic Result"
// is its own. It shares the window placement of "Report Property".

#include <lquimanager/lquimanager_export.h>

#include <lquimanager/CLQReportExcelPropertyDlg.h>

class CLQHardnessReportSettingProperty;

constexpr UINT IDD_LQREPORT_HARDNESS_PROPERTY = 12600;

class LQUIMANAGER_EXPORT CLQHardnessReportPropertyDlg : public CLQReportExcelPropertyDlg
{
public:
    // The third argument is kept and not used.
    CLQHardnessReportPropertyDlg(CWnd* parent, CLQHardnessReportSettingProperty* setting, int reserved = 0);

    // Appended in order; call before DoModal.
    void SetXSLFileList(const CStringArray& files);

protected:
    // Null when the drop-down's setting is not a hardness setting.
    CLQHardnessReportSettingProperty* GetCurrentProperty() const;
    void OnCheckClickedSendHistogram() { OnCheckClickedSendDiagram(); }
    void OnBnClickedDefaultPropertyCheck() { SetModify(1); }

private:
    CStringArray m_XSLFiles;
    [[maybe_unused]] int m_nReserved;
};
