/*
 * Edits a scale bar live: a change of length or unit goes straight into the bar object and the
 * image window is invalidated to show it. Opening the dialog first takes a snapshot of the bar's
 * unit, length, points and text, then fills the controls and writes the starting values back.
 * Cancelling hands that snapshot to the bar again, so the snapshot has to be taken before the
 * first write.
 */
#include <lquimanager/CLQScaleBarPropertyDlg.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQScaleBarObject.h>

#include "common/CLQUIManageState.h"
#include "CalibrationWizardSupport.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <cmath>
#include <cstdlib>

CLQScaleBarPropertyDlg::CLQScaleBarPropertyDlg(CLQScaleBarObject* bar, CLQCalibrationManager* store,
                                               CWnd* window, CWnd* parent)
    : CDialog(IDD_LQ_SCALEBAR, parent), m_pBar(bar), m_pStore(store), m_pWindow(window)
{
    OnCommand(IDC_LQ_SCALEBAR_LENGTH, EN_CHANGE, [this] { OnLengthChanged(); });
    OnCommand(IDC_LQ_SCALEBAR_UNIT, CBN_SELCHANGE, [this] { OnUnitChanged(); });
}

INT_PTR CLQScaleBarPropertyDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

BOOL CLQScaleBarPropertyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pBar)
        return TRUE;
    // The four saved values are what OnCancel restores; the steps further down already change the
    // bar.
    m_nOldUnit = m_pBar->GetUnit();
    m_dOldLength = m_pBar->GetLength();
    m_oldPoints.Copy(m_pBar->GetPointArray());
    m_strOldText = m_pBar->GetText();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQ_SCALEBAR_UNIT)));
    // A bar already laid out keeps its own unit. A new one takes the unit of the active
    // calibration, or pixels when there is none.
    int selection = LQCU_PIXEL;
    if (m_pBar->CheckLaidOut())
        selection = m_pBar->GetUnit();
    else if (m_pStore && m_pStore->CheckActiveCalibration())
        selection = m_pStore->GetActiveCalibration().GetCalUnit();
    if (combo) {
        // Names go in by ascending unit code, because OnUnitChanged casts the selected row
        // straight back to a unit.
        for (int code = LQCU_PIXEL; code <= LQCU_MILE; ++code)
            combo->AddString(CLQCalibrationManagerUI::GetUnitName(static_cast<LQCalibrationUnit>(code)));
        combo->SetCurSel(selection);
    }
    // Setting the text can raise EN_CHANGE, which OnLengthChanged ignores while this flag is set;
    // the explicit call afterwards then applies the length once.
    m_bOpening = TRUE;
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQ_SCALEBAR_LENGTH))))
        edit->SetWindowText(lqcalwiz::ShortNumber(m_pBar->GetLength()));
    m_bOpening = FALSE;
    OnLengthChanged();
    m_nUnit = LQF_IsCalibrationUnit(selection) ? static_cast<LQCalibrationUnit>(selection) : LQCU_PIXEL;
    m_pBar->SetUnit(m_nUnit);
    Repaint();
    return TRUE;
}

void CLQScaleBarPropertyDlg::OnLengthChanged()
{
    if (m_bOpening || !m_pBar)
        return;
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQ_SCALEBAR_LENGTH)));
    // Text that doesn't start with a number gives 0, "12abc" gives 12, and "inf" or "nan" is
    // turned into 0 on the next line.
    const double value = edit ? std::atof(edit->GetWindowText().GetString()) : 0.0;
    m_dLength = std::isfinite(value) ? value : 0.0;
    m_pBar->SetLength(m_dLength);
    Repaint();
}

void CLQScaleBarPropertyDlg::OnUnitChanged()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_LQ_SCALEBAR_UNIT)));
    if (!combo || !m_pBar || !LQF_IsCalibrationUnit(combo->GetCurSel()))
        return;
    m_nUnit = static_cast<LQCalibrationUnit>(combo->GetCurSel());
    m_pBar->SetUnit(m_nUnit);
    Repaint();
}

void CLQScaleBarPropertyDlg::OnCancel()
{
    if (m_pBar)
        m_pBar->Restore(m_nOldUnit, m_dOldLength, m_oldPoints, m_strOldText);
    Repaint();
    CDialog::OnCancel();
}

void CLQScaleBarPropertyDlg::Repaint()
{
    if (m_pWindow && m_pWindow->GetSafeHwnd())
        m_pWindow->InvalidateRect(nullptr, FALSE);
}
