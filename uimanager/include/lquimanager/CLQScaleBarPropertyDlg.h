#pragma once
// "Scale Bar Property" (dialog 14500): the length and the unit of a scale bar, applied to the bar as
// they are typed and chosen. Cancel puts the bar back as it was when the dialog opened.

#include <lquimanager/lquimanager_export.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqdata/LQPointFArray.h>

#include <mfcwnd/CDialog.h>

class CLQCalibrationManager;
class CLQScaleBarObject;

constexpr UINT IDD_LQ_SCALEBAR = 14500;
constexpr UINT IDC_LQ_SCALEBAR_LENGTH = 14501;
constexpr UINT IDC_LQ_SCALEBAR_UNIT = 14503;

class LQUIMANAGER_EXPORT CLQScaleBarPropertyDlg : public CDialog
{
public:
    // window: the display window to repaint after each change (may be null).
    CLQScaleBarPropertyDlg(CLQScaleBarObject* bar, CLQCalibrationManager* store, CWnd* window,
                           CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnLengthChanged();
    void OnUnitChanged();
    LQCalibrationUnit GetUnit() const { return m_nUnit; }
    double GetLength() const { return m_dLength; }

private:
    void Repaint();

    CLQScaleBarObject* m_pBar;
    CLQCalibrationManager* m_pStore;
    CWnd* m_pWindow;
    LQCalibrationUnit m_nUnit = LQCU_PIXEL;
    double m_dLength = 0;
    BOOL m_bOpening = FALSE;
    // What Cancel restores.
    LQCalibrationUnit m_nOldUnit = LQCU_MM;
    double m_dOldLength = 1.0;
    LQPointFArray m_oldPoints;
    CString m_strOldText;
};
