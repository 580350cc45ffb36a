#pragma once
// The digital camera page (dialog 2565): exposure, gain, offset, scan, binning and bit depth of the
// preview and snapshot modes, speed or quality, capture size and device. In synchronize mode the snapshot
// follows the preview. The Pixoram camera page (dialog 2623) has only the video format, the exposure and
// the gain of the preview, each with an automatic switch. Every change goes to the camera at once.

#include <lquimanager/CLQAcquisitionPage.h>

#include <cstdint>

class CLQExposureProperty;

constexpr UINT IDD_LQACQ_DIGITAL_CAMERA = 2565;
constexpr UINT IDC_LQACQ_CAM_CAPTURE = 2566;
constexpr UINT IDC_LQACQ_CAM_WHITE_BALANCE = 2567;
constexpr UINT IDC_LQACQ_CAM_PREVIEW = 2568;
constexpr UINT IDC_LQACQ_CAM_SNAPSHOT = 2569;
constexpr UINT IDC_LQACQ_CAM_SYNCHRONIZE = 2570;
constexpr UINT IDC_LQACQ_CAM_RESET = 2571;
constexpr UINT IDC_LQACQ_CAM_REALTIME = 2572;
constexpr UINT IDC_LQACQ_CAM_SPEED_QUALITY = 2591;
constexpr UINT IDC_LQACQ_CAM_CAPTURE_SIZE = 2610;
constexpr UINT IDC_LQACQ_CAM_DEVICE = 2611;
constexpr UINT IDC_LQACQ_CAM_BIT_DEPTH_LABEL = 1031;
constexpr UINT kLQAcqAutoExposureTimer = 100;
constexpr UINT kLQAcqWhiteBalanceTimer = 101;

class LQUIMANAGER_EXPORT CLQDigitalCameraPropertyWnd : public CLQAcquisitionPage
{
public:
    // The controls of one mode (0 preview, 1 snapshot); 0 where the mode has none.
    struct ModeIds
    {
        UINT realTime, autoButton;
        UINT edits[4]; // minutes, seconds, milliseconds, microseconds
        UINT spins[4];
        UINT slider, gainEdit, gainSlider, offsetEdit, offsetSlider, centre, aoi, binning, bitDepth;
    };
    static const ModeIds kModes[2];

    CLQDigitalCameraPropertyWnd();

    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ReloadProperty() override { Load(); }

    // 0 without a current device property (told in a message box).
    int Load();
    void Refresh();
    void EnableControls();
    BOOL IsReady() const { return m_bReady; }

private:
    void OnTimeEdit(int mode);
    void OnSlider(HWND slider);
    void OnValueEdit(UINT id);
    void OnList(UINT id);
    void OnMode(int mode);
    void OnRealTime();
    void OnAuto(int mode);
    void OnWhiteBalance();
    void OnDevice();
    void OnReset();
    void OnPageTimer(UINT_PTR id);
    void ShowExposure(int mode);
    void ShowModeButtons(int mode);
    int CurrentMode() const;
    void Apply();

    BOOL m_bReady = FALSE;
    BOOL m_bGuard = FALSE;
};

constexpr UINT IDD_LQACQ_PIXORAM_CAMERA = 2623;
constexpr UINT IDC_LQACQ_PIX_FORMAT = 2587;
constexpr UINT IDC_LQACQ_PIX_AUTO_EXPOSURE = 2572;
constexpr UINT IDC_LQACQ_PIX_EXPOSURE_EDIT = 2574;
constexpr UINT IDC_LQACQ_PIX_EXPOSURE_SPIN = 2575;
constexpr UINT IDC_LQACQ_PIX_AUTO_GAIN = 2576;
constexpr UINT IDC_LQACQ_PIX_EXPOSURE = 2582;
constexpr UINT IDC_LQACQ_PIX_GAIN_EDIT = 2583;
constexpr UINT IDC_LQACQ_PIX_GAIN = 2584;

class LQUIMANAGER_EXPORT CLQPixoramDigitalCameraPropertyWnd : public CLQAcquisitionPage
{
public:
    CLQPixoramDigitalCameraPropertyWnd();

    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ReloadProperty() override;

    // 0 without a current device property (told in a message box).
    int Load();
    void Refresh();
    void EnableControls();
    BOOL IsReady() const { return m_bReady; }

private:
    void OnSlider(HWND slider);
    void OnSpin(int position);
    void OnCheck(UINT id);
    void OnFormat();
    void OnReset();
    void Apply();

    BOOL m_bReady = FALSE;
    BOOL m_bGuard = FALSE;
};
