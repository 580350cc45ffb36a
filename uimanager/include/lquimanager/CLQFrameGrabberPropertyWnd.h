#pragma once
// The frame-grabber page (dialog 2505): device, input channel and signal type, and the digitised area's
// offset and size moved one step per button, never past the range.

#include <lquimanager/CLQAcquisitionPage.h>

constexpr UINT IDD_LQACQ_FRAME_GRABBER = 2505;
constexpr UINT IDC_LQACQ_GRABBER_RESET = 2506;
constexpr UINT IDC_LQACQ_GRABBER_DEVICE = 2508;
constexpr UINT IDC_LQACQ_GRABBER_CHANNEL = 2510;
constexpr UINT IDC_LQACQ_GRABBER_SIGNAL = 2512;
constexpr UINT IDC_LQACQ_OFFSET_UP = 2514;
constexpr UINT IDC_LQACQ_OFFSET_DOWN = 2515;
constexpr UINT IDC_LQACQ_OFFSET_LEFT = 2516;
constexpr UINT IDC_LQACQ_OFFSET_RIGHT = 2517;
constexpr UINT IDC_LQACQ_SIZE_UP = 2519;
constexpr UINT IDC_LQACQ_SIZE_DOWN = 2520;
constexpr UINT IDC_LQACQ_SIZE_RIGHT = 2521;
constexpr UINT IDC_LQACQ_SIZE_LEFT = 2522;

class LQUIMANAGER_EXPORT CLQFrameGrabberPropertyWnd : public CLQAcquisitionPage
{
public:
    CLQFrameGrabberPropertyWnd();

    BOOL OnInitDialog() override;
    void ReloadProperty() override;

    // One step of a button's value; at the limit the value stays and "Out of range!" is shown.
    void OnStep(UINT button);
    void OnReset();

private:
    void Select();
    void OnChannel();
    void OnSignal();
    void OnDevice();
    void Apply();
};
