/*
 * Shows the maximum position, physical length and real length of each axis with two decimals and
 * writes them back on apply. The values are read from the active stage both times, so the page
 * keeps no copy and compares texts to find out what was edited. An axis the stage does not have is
 * passed over.
 */
#include <lquimanager/CLQStagePropertyCalibrationPage.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "StagePageSupport.h"

#include <lqstagemanager/CLQStageBase.h>

namespace {

// Same order as the control id arrays: index i picks the axis and its three fields.
constexpr LQSAxisType kAxes[3] = {LQSAXIS_X, LQSAXIS_Y, LQSAXIS_Z};

CString shown(double value)
{
    CString text;
    text.Format("%.2f", value);
    return text;
}

void setDouble(CDialog* page, UINT id, double value) { LQF_SetItemText(page, id, shown(value)); }

// The field's value when the user changed its text; a text still as shown keeps the value at full
// precision, which the two decimals shown would round.
void takeEdited(CDialog* page, UINT id, double& value)
{
    // A stored 12.3456 is shown as "12.35"; while that text stands, 12.3456 is kept and not 12.35.
    if (LQF_GetItemText(page, id) != shown(value))
        StageGetItemDouble(page, id, value);
}

} // namespace

CLQStagePropertyCalibrationPage::CLQStagePropertyCalibrationPage()
    : CLQPreferencePage(IDD_LQSTAGE_CALIBRATION, nullptr)
{
}

BOOL CLQStagePropertyCalibrationPage::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

BOOL CLQStagePropertyCalibrationPage::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    if (CLQStageBase* stage = StageActive())
        for (int i = 0; i < 3; ++i)
            if (CLQStageAxis* axis = stage->GetAxis(kAxes[i])) {
                setDouble(this, IDC_LQSTAGE_DIMENSION[i], axis->GetMaxPos());
                setDouble(this, IDC_LQSTAGE_PHYSICAL[i], axis->GetPhysicalLength());
                setDouble(this, IDC_LQSTAGE_REAL[i], axis->GetRealLength());
            }
    SetModified(TRUE);
    return TRUE;
}

void CLQStagePropertyCalibrationPage::OnPreferenceApply()
{
    if (CLQStageBase* stage = StageActive())
        for (int i = 0; i < 3; ++i)
            if (CLQStageAxis* axis = stage->GetAxis(kAxes[i])) {
                // Starting from the stored values lets an untouched field hand back its exact
                // number. Both lengths are needed even if one was edited, since SetCalibration
                // takes them together.
                double maximum = axis->GetMaxPos();
                double physical = axis->GetPhysicalLength();
                double real = axis->GetRealLength();
                takeEdited(this, IDC_LQSTAGE_DIMENSION[i], maximum);
                takeEdited(this, IDC_LQSTAGE_PHYSICAL[i], physical);
                takeEdited(this, IDC_LQSTAGE_REAL[i], real);
                axis->SetMaxPos(maximum);
                axis->SetCalibration(real, physical);
            }
    CLQPreferencePage::OnPreferenceApply();
}
