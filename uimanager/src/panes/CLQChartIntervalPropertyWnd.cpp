/*
 * Shows and edits the single position of a chart's LQCT_INTERVAL data in an edit box with a buddy
 * spin. TakeChartData looks the data up in the default, local and snapshot properties, FillData
 * copies name, position and step into the controls, and OnIntervalEdit writes a typed position
 * back and reports it through Changed. A property without such data gives a null pointer, which
 * the fill and edit code skips.
 */
#include <lquimanager/CLQChartIntervalPropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"

#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>

#include <mfcwnd/CEdit.h>

#include <algorithm>

namespace {

const LQChartPageIds kIds{7541, 7543, 7544, 7545, 7548, 7551,
                          7555, 7558, 7561, 7569, 7570, IDC_LQCHART_DISPLAY_TEXT};

CLQChartIntervalData* IntervalOf(CLQChartObjectBaseProperty* property)
{
    return property ? dynamic_cast<CLQChartIntervalData*>(property->GetChartData(LQCT_INTERVAL)) : nullptr;
}

} // namespace

CLQChartIntervalPropertyWnd::CLQChartIntervalPropertyWnd(CWnd* parent)
    : CLQChartBasePropertyWnd(IDD_LQCHART_INTERVAL, kIds, parent)
{
    OnCommand(IDC_LQCHART_INTERVAL_EDIT, EN_CHANGE, [this] { OnIntervalEdit(); });
}

void CLQChartIntervalPropertyWnd::TakeChartData()
{
    m_pDefaultData = IntervalOf(m_pDefaultProperty);
    m_pLocalData = IntervalOf(m_pLocalProperty);
    m_pSnapshotData = IntervalOf(GetSnapshot());
}

BOOL CLQChartIntervalPropertyWnd::OnInitDialog()
{
    CLQChartBasePropertyWnd::OnInitDialog();
    m_edtInterval.SubclassDlgItem(IDC_LQCHART_INTERVAL_EDIT, this);
    m_spnInterval.SubclassDlgItem(IDC_LQCHART_INTERVAL_SPIN, this);
    m_spnInterval.SetBuddy(&m_edtInterval);
    FillData();
    m_bInitialized = 1;
    return TRUE;
}

void CLQChartIntervalPropertyWnd::FillData()
{
    // The local data win over the default, so the default value shows only when there is no local
    // one.
    CLQChartIntervalData* data = m_pLocalData ? m_pLocalData : m_pDefaultData;
    if (!data)
        return;
    // Marks any EN_CHANGE raised by the fill as the page's own, not a user's edit.
    m_bFilling = true;
    LQF_SetItemText(this, IDC_LQCHART_INTERVAL_NAME, data->GetName());
    // A negative decimal size counts as 0, so -1 shows whole numbers.
    LQF_SetupPositionSpin(m_edtInterval, m_spnInterval, std::max(0, Edited()->GetDecimalSize()),
                          data->GetPos(), data->GetInterval());
    m_bFilling = false;
}

void CLQChartIntervalPropertyWnd::OnIntervalEdit()
{
    if (!Ready())
        return;
    const float pos = m_spnInterval.GetPos();
    // Both sets take the new position, so editing the local value moves the default along with it.
    for (CLQChartIntervalData* data : {m_pDefaultData, m_pLocalData})
        if (data)
            data->SetPos(pos);
    Changed();
}

void CLQChartIntervalPropertyWnd::OnPreferenceReset()
{
    CLQChartBasePropertyWnd::OnPreferenceReset();
    if (m_hWnd)
        FillData();
    // The data were restored too: the main program redraws the selected reticle.
    Changed();
}
