#pragma once
// The image page (dialog 2525): hue, saturation, brightness, contrast, gamma and sharpness sliders with
// their values, negative image and the two flips. The Pixoram image page (dialog 2624) has no contrast
// and sharpness rows and enables each slider by the camera's support for it.

#include <lquimanager/CLQAcquisitionPage.h>

#include <vector>

class CLQAcquisitionRangeProperty;

constexpr UINT IDD_LQACQ_IMAGE = 2525;
constexpr UINT IDD_LQACQ_PIXORAM_IMAGE = 2624;
constexpr UINT IDC_LQACQ_IMAGE_RESET = 2526;
constexpr UINT IDC_LQACQ_HUE_EDIT = 2529;
constexpr UINT IDC_LQACQ_HUE_SLIDER = 2530;
constexpr UINT IDC_LQACQ_SATURATION_EDIT = 2532;
constexpr UINT IDC_LQACQ_SATURATION_SLIDER = 2533;
constexpr UINT IDC_LQACQ_BRIGHTNESS_EDIT = 2535;
constexpr UINT IDC_LQACQ_BRIGHTNESS_SLIDER = 2536;
constexpr UINT IDC_LQACQ_CONTRAST_EDIT = 2538;
constexpr UINT IDC_LQACQ_CONTRAST_SLIDER = 2539;
constexpr UINT IDC_LQACQ_GAMMA_EDIT = 2541;
constexpr UINT IDC_LQACQ_GAMMA_SLIDER = 2542;
constexpr UINT IDC_LQACQ_SHARPNESS_EDIT = 2544;
constexpr UINT IDC_LQACQ_SHARPNESS_SLIDER = 2545;
constexpr UINT IDC_LQACQ_NEGATIVE = 2547;
constexpr UINT IDC_LQACQ_FLIP_H = 2549;
constexpr UINT IDC_LQACQ_FLIP_V = 2550;

class LQUIMANAGER_EXPORT CLQImagePropertyWnd : public CLQAcquisitionPage
{
public:
    struct Row
    {
        CLQAcquisitionRangeProperty CLQAcquisitionDeviceProperty::*range;
        UINT edit;
        UINT slider;
    };

    CLQImagePropertyWnd();

    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ReloadProperty() override;

    // Values into the controls (the slider ranges stay).
    void Refresh();
    void OnReset();

protected:
    CLQImagePropertyWnd(UINT templateId, std::vector<Row> rows, bool hardwareEnabling);

private:
    void OnSlider(HWND slider);
    void OnCheck(UINT id);
    void Apply();

    std::vector<Row> m_rows;
    bool m_bHardwareEnabling = false;
};

class LQUIMANAGER_EXPORT CLQPixoramImagePropertyWnd : public CLQImagePropertyWnd
{
public:
    CLQPixoramImagePropertyWnd();
    // Each slider enabled by its range's hardware support.
    void EnableByHardware();
};
