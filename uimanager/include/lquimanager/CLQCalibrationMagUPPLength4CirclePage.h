#pragma once
// The four-circle page of the units-per-pixel wizard (dialog 14720, method "4 Circles"): one circle
// feature brought by the synchronised device to the LEFT, RIGHT, TOP and BOTTOM of the video window;
// the device's travel between LEFT and RIGHT and between TOP and BOTTOM gives the real lengths of the
// two pixel segments, and optionally the camera skew, which the wizard sets on the camera at Finish.
// A guidance dialog (14740) leads from position to position, run from timer 1006 once 50 ms of the UI
// clock have passed (a clock the tests advance themselves).

#include <lquimanager/CLQCalibrationWizardPage.h>

#include <lqdata/LQPointD.h>

#include <cstdint>

class CLQCalibrationMagUPPDlg;

constexpr UINT IDD_LQCAL_UPP_4CIRCLE = 14720;
constexpr UINT IDC_LQCAL_4C_SKEW = 14722;
constexpr UINT IDC_LQCAL_4C_LIST = 14723;
constexpr UINT IDC_LQCAL_4C_INITIALIZE = 14724;
constexpr UINT IDC_LQCAL_4C_LEFT = 14725;
constexpr UINT IDC_LQCAL_4C_RIGHT = 14726;
constexpr UINT IDC_LQCAL_4C_BOTTOM = 14727;
constexpr UINT IDC_LQCAL_4C_TOP = 14728;
constexpr UINT IDC_LQCAL_4C_BACK = 14729;
constexpr UINT IDS_LQCAL_4C_GUIDE = 14396;
constexpr UINT IDS_LQCAL_4C_HORIZONTAL_ZERO = 14491;
constexpr UINT IDS_LQCAL_4C_VERTICAL_ZERO = 14492;
constexpr UINT_PTR LQCAL_4C_TIMER = 1006;

class LQUIMANAGER_EXPORT CLQCalibrationMagUPPLength4CirclePage : public CLQCalibrationWizardPage
{
public:
    enum Step
    {
        LQ4C_LEFT = 0,
        LQ4C_RIGHT = 1,
        LQ4C_TOP = 2,
        LQ4C_BOTTOM = 3,
    };

    explicit CLQCalibrationMagUPPLength4CirclePage(CLQCalibrationMagUPPDlg* wizard);

    BOOL OnInitDialog() override;
    void OnInitializePage() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    void OnCancel() override;
    int OnGOCreate(CLQGraphicObjectBase* object) override;
    // Timer 1006: the guidance step.
    void OnTimer(UINT_PTR id) override;

    void SetStep(int step);
    void OnBack();
    void OnInitialize();

    int GetStep() const { return m_nStep; }
    int CheckAcquired(int step) const { return m_nAcquired[step]; }
    LQPointD GetCentre(int step) const { return m_centres[step]; }
    LQPointD GetDevicePosition(int step) const { return m_devices[step]; }
    // Whether timer 1006 waits to run the guidance step.
    BOOL CheckTimer() const { return m_bTimer; }
    // The skew of the last computation, when "Set camera skew also" was checked.
    BOOL CheckSkew() const { return m_bSkew; }
    double GetSkew() const { return m_dSkew; }
    // The bitmap a position button shows: 14103 to 14106 by current step and acquired flag.
    UINT GetButtonBitmap(int step) const;
    int GetRowCount();

    // The computation on the four acquired positions; 1 when the lengths went into the calibration.
    int Compute();
    // The angle between camera and device from a feature seen at p1, p2 (pixels, Y down) with the
    // device at d1, d2; parallel axes give 0 (the feature moves against the device).
    static double GetSkewRAD(LQPointD p1, LQPointD p2, LQPointD d1, LQPointD d2);

private:
    void StartTimer();
    void ClearFlags();
    void RedrawButtons();
    void Guide();

    CLQCalibrationMagUPPDlg* m_pWizard;
    LQPointD m_centres[4];
    LQPointD m_devices[4];
    int m_nAcquired[4] = {0, 0, 0, 0};
    int m_nStep = LQ4C_LEFT;
    BOOL m_bTimer = FALSE;
    std::int64_t m_nTimerStart = 0;
    BOOL m_bSetSkew = TRUE;
    BOOL m_bSkew = FALSE;
    double m_dSkew = 0;
};
