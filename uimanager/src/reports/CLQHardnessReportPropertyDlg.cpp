#include <lquimanager/CLQHardnessReportPropertyDlg.h>

#include <lqreportmanager/CLQHardnessReportSettingProperty.h>

namespace {

// Command 12663 marks the setting modified (the default-property check of the tester's dialogs).
constexpr UINT ID_LQREPORT_DEFAULT_PROPERTY = 12663;

// The report dialog's controls under this dialog's ids. Where it differs: no result-window list, the
// histogram in the diagram's place, "Include Statistic Result", and a new setting is never the default.
const LQReportPropertyDlgIds kHardnessIds{
    IDD_LQREPORT_HARDNESS_PROPERTY,
    12612,
    12623,
    12616,
    12617,
    12618,
    12619,
    12667,
    12620,
    12621,
    12622,
    12624,
    12625,
    12627,
    12628,
    12635,
    12637,
    12639,
    12640,
    12643,
    12651,
    12662,
    12668,
    0,
    12645,
    12647,
    12648,
    12650,
    12670,
    12653,
    12739,
    12632,
    {12632, 12627, 12628, 12633, 12636, 12637, 12634, 12635, 12638, 12639, 12640, 12643, 12651, 12662, 12668,
     12670},
    {12616, 12618, 12624, 12628, 12621},
    {12610, 12611, 12626, 12641},
    true,
    true,
};

} // namespace

CLQHardnessReportPropertyDlg::CLQHardnessReportPropertyDlg(CWnd* parent,
                                                           CLQHardnessReportSettingProperty* setting,
                                                           int reserved)
    : CLQReportExcelPropertyDlg(kHardnessIds, parent, setting), m_nReserved(reserved)
{
    OnCommand(ID_LQREPORT_DEFAULT_PROPERTY, BN_CLICKED, [this] { OnBnClickedDefaultPropertyCheck(); });
}

void CLQHardnessReportPropertyDlg::SetXSLFileList(const CStringArray& files)
{
    for (int i = 0; i < files.GetSize(); ++i)
        m_XSLFiles.Add(files[i]);
}

CLQHardnessReportSettingProperty* CLQHardnessReportPropertyDlg::GetCurrentProperty() const
{
    return dynamic_cast<CLQHardnessReportSettingProperty*>(CLQReportExcelPropertyDlg::GetCurrentProperty());
}
