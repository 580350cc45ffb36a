/*
 * Edits the width and height positions of a chart's LQCT_INTERVALS data, each in its own edit box
 * with a buddy spin. TakeChartData finds the data in the default, local and snapshot properties,
 * FillData loads both pairs of controls, and OnEdit writes the edited dimension back and reports
 * it through Changed. After a preference reset the base class goes first and the controls are then
 * filled again.
 */
#include <lquimanager/CLQChartIntervalsPropertyWnd.h>

#include <lquimanager/CLQChartIntervalPropertyWnd.h>
#include <lquimanager/LQPaneMessages.h>

#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"

#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>

#include <mfcwnd/CEdit.h>

#include <algorithm>

namespace {

const LQChartPageIds kIds{7581, 7583, 7584, 7585, 7588, 7591,
                          7595, 7598, 7601, 7613, 7614, IDC_LQCHART_DISPLAY_TEXT};

CLQChartIntervalsData* IntervalsOf(CLQChartObjectBaseProperty* property)
{
    return property ? dynamic_cast<CLQChartIntervalsData*>(property->GetChartData(LQCT_INTERVALS)) : nullptr;
}

} // namespace

CLQChartIntervalsPropertyWnd::CLQChartIntervalsPropertyWnd(CWnd* parent)
    : CLQChartBasePropertyWnd(IDD_LQCHART_INTERVALS, kIds, parent)
{
    // One handler serves both edits; the flag is true for width and false for height.
    OnCommand(IDC_LQCHART_WIDTH_EDIT, EN_CHANGE, [this] { OnEdit(true); });
    OnCommand(IDC_LQCHART_HEIGHT_EDIT, EN_CHANGE, [this] { OnEdit(false); });
}

void CLQChartIntervalsPropertyWnd::TakeChartData()
{
    m_pDefaultData = IntervalsOf(m_pDefaultProperty);
    m_pLocalData = IntervalsOf(m_pLocalProperty);
    // The cast gives null when the snapshot is missing or holds data of another type.
    m_pSnapshotData = IntervalsOf(GetSnapshot());
}

BOOL CLQChartIntervalsPropertyWnd::OnInitDialog()
{
    CLQChartBasePropertyWnd::OnInitDialog();
    m_edtWidth.SubclassDlgItem(IDC_LQCHART_WIDTH_EDIT, this);
    m_spnWidth.SubclassDlgItem(IDC_LQCHART_WIDTH_SPIN, this);
    m_spnWidth.SetBuddy(&m_edtWidth);
    m_edtHeight.SubclassDlgItem(IDC_LQCHART_HEIGHT_EDIT, this);
    m_spnHeight.SubclassDlgItem(IDC_LQCHART_HEIGHT_SPIN, this);
    m_spnHeight.SetBuddy(&m_edtHeight);
    FillData();
    m_bInitialized = 1;
    return TRUE;
}

void CLQChartIntervalsPropertyWnd::FillData()
{
    CLQChartIntervalsData* data = m_pLocalData ? m_pLocalData : m_pDefaultData;
    if (!data)
        return;
    // Stays set across both spins, since filling one edit must not count as a user's change while
    // the other still shows its old value.
    m_bFilling = true;
    LQF_SetItemText(this, IDC_LQCHART_WIDTH_NAME, data->GetWidthName());
    LQF_SetItemText(this, IDC_LQCHART_HEIGHT_NAME, data->GetHeightName());
    const int decimals = std::max(0, Edited()->GetDecimalSize());
    const LQSizeF poses = data->GetPoses();
    const LQSizeF steps = data->GetIntervals();
    LQF_SetupPositionSpin(m_edtWidth, m_spnWidth, decimals, poses.Width, steps.Width);
    LQF_SetupPositionSpin(m_edtHeight, m_spnHeight, decimals, poses.Height, steps.Height);
    m_bFilling = false;
}

void CLQChartIntervalsPropertyWnd::OnEdit(bool width)
{
    if (!Ready())
        return;
    const float pos = width ? m_spnWidth.GetPos() : m_spnHeight.GetPos();
    for (CLQChartIntervalsData* data : {m_pDefaultData, m_pLocalData})
        if (data) {
            // Only the edited dimension is stored; the other keeps its own value in each data set,
            // even where default and local differ.
            if (width)
                data->SetPosWidth(pos);
            else
                data->SetPosHeight(pos);
        }
    Changed();
}

void CLQChartIntervalsPropertyWnd::OnPreferenceReset()
{
    CLQChartBasePropertyWnd::OnPreferenceReset();
    // A reset can arrive before the window is created; OnInitDialog fills the controls in that
    // case.
    if (m_hWnd)
        FillData();
    Changed();
}
