/*
 * Adds a radius edit and spin to the angle page, whose own controls and data stay with the base
 * class. The radius is the position in the chart's LQCT_INTERVAL data, looked up in the default
 * and local properties. Each override runs the base version first and then does the same work for
 * the radius: taking data, setting up controls, refilling after a reset.
 */
#include <lquimanager/CLQChartRadiusAnglePropertyWnd.h>

#include <lquimanager/CLQChartIntervalPropertyWnd.h>

#include "acquisition/LQAcquisitionPageTools.h"
#include "LQPaneSupport.h"

#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>

#include <mfcwnd/CEdit.h>

#include <algorithm>

namespace {

const LQChartPageIds kIds{7661, 7663, 7664, 7665, 7668, 7671,
                          7575, 7578, 7681, 7703, 7704, IDC_LQCHART_RADIUSANGLE_DISPLAY_TEXT};

CLQChartIntervalData* RadiusOf(CLQChartObjectBaseProperty* property)
{
    return property ? dynamic_cast<CLQChartIntervalData*>(property->GetChartData(LQCT_INTERVAL)) : nullptr;
}

} // namespace

CLQChartRadiusAnglePropertyWnd::CLQChartRadiusAnglePropertyWnd(int angleMode, CWnd* parent)
    : CLQChartAnglePropertyWnd(IDD_LQCHART_RADIUSANGLE, kIds, LQCHART_RADIUSANGLE_IDS, angleMode, true,
                               parent)
{
    OnCommand(IDC_LQCHART_RADIUS_EDIT, EN_CHANGE, [this] { OnRadiusEdit(); });
}

void CLQChartRadiusAnglePropertyWnd::TakeChartData()
{
    CLQChartAnglePropertyWnd::TakeChartData();
    m_pDefaultRadius = RadiusOf(m_pDefaultProperty);
    m_pLocalRadius = RadiusOf(m_pLocalProperty);
}

BOOL CLQChartRadiusAnglePropertyWnd::OnInitDialog()
{
    CLQChartAnglePropertyWnd::OnInitDialog();
    // Cleared after the base set-up, so the page counts as uninitialized until the radius controls
    // are attached and filled.
    m_bInitialized = 0;
    m_edtRadius.SubclassDlgItem(IDC_LQCHART_RADIUS_EDIT, this);
    m_spnRadius.SubclassDlgItem(IDC_LQCHART_RADIUS_SPIN, this);
    m_spnRadius.SetBuddy(&m_edtRadius);
    FillRadius();
    m_bInitialized = 1;
    return TRUE;
}

void CLQChartRadiusAnglePropertyWnd::FillRadius()
{
    // Shows the default radius only when no local radius data exist.
    CLQChartIntervalData* data = m_pLocalRadius ? m_pLocalRadius : m_pDefaultRadius;
    if (!data)
        return;
    m_bFilling = true;
    LQF_SetItemText(this, IDC_LQCHART_RADIUS_NAME, data->GetName());
    LQF_SetupPositionSpin(m_edtRadius, m_spnRadius, std::max(0, Edited()->GetDecimalSize()), data->GetPos(),
                          data->GetInterval());
    m_bFilling = false;
}

void CLQChartRadiusAnglePropertyWnd::OnRadiusEdit()
{
    if (!Ready())
        return;
    const float pos = m_spnRadius.GetPos();
    // Default and local radius are kept equal on an edit; either pointer may be null.
    for (CLQChartIntervalData* data : {m_pDefaultRadius, m_pLocalRadius})
        if (data)
            data->SetPos(pos);
    Changed();
}

void CLQChartRadiusAnglePropertyWnd::OnPreferenceReset()
{
    CLQChartAnglePropertyWnd::OnPreferenceReset();
    // The base class knows nothing of the radius controls, so they are refilled here from the
    // current data.
    if (m_hWnd)
        FillRadius();
}
