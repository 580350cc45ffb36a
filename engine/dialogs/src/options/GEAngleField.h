#pragma once
// An angle of a dialog as the engine shows angles: a numeric edit with its spin, or in degrees, minutes
// and seconds an angle edit made in the numeric edit's place; with a slider in units of 0.0001 degree
// where the dialog has one.

#include <lquiex/CLQDMSEdit.h>
#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/CSliderCtrl.h>

#include <cmath>

// The entered value within [low, high] into target: 1; outside it target takes the nearer bound and
// the answer is 0 (the value reaches nothing else); a value that is no number changes nothing.
inline int GESetWithin(double& target, double value, double low, double high)
{
    if (!std::isfinite(value))
        return 0;
    if (value < low || value > high) {
        target = value < low ? low : high;
        return 0;
    }
    target = value;
    return 1;
}

struct GEAngleField
{
    UINT editId = 0, spinId = 0, dmsId = 0, sliderId = 0;
    CLQNumericEdit edit;
    CLQNumericSpin spin;
    CLQDMSEdit dms;
    bool dmsForm = false;

    void Exchange(CDataExchange* dx)
    {
        DDX_Control(dx, static_cast<int>(editId), edit);
        DDX_Control(dx, static_cast<int>(spinId), spin);
    }
    CSliderCtrl* Slider(CDialog& dialog) const
    {
        return sliderId ? dynamic_cast<CSliderCtrl*>(dialog.GetDlgItem(static_cast<int>(sliderId))) : nullptr;
    }
    // The edit's decimals, the spin's range and step, the slider's range and ticks; the angle edit in
    // degree-minute-second form.
    void Setup(CDialog& dialog, bool inDMS, int decimals, float low, float high, float step, CLQDMS dmsLow,
               CLQDMS dmsHigh, int sliderLow, int sliderHigh, int tick)
    {
        dmsForm = inDMS;
        edit.SetMaxDecimalPoint(decimals);
        spin.SetBuddy(&edit);
        spin.SetRange(low, high);
        spin.SetDelta(step);
        if (CSliderCtrl* slider = Slider(dialog)) {
            slider->SetRange(sliderLow, sliderHigh);
            slider->SetTicFreq(tick);
        }
        if (!dmsForm)
            return;
        CRect rect;
        edit.GetWindowRect(&rect);
        CPoint topLeft = rect.TopLeft();
        dialog.ScreenToClient(&topLeft);
        edit.ShowWindow(SW_HIDE);
        spin.ShowWindow(SW_HIDE);
        dms.Create(CRect(topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()), &dialog,
                   dmsId);
        dms.SetRange(dmsLow, dmsHigh);
    }
    // Shows the value in the edit (and the slider unless told not to).
    void Show(CDialog& dialog, double degrees, bool slider = true)
    {
        if (dmsForm && dms.GetSafeHwnd())
            dms.SetValue(CLQDMS(degrees));
        else if (edit.GetSafeHwnd())
            edit.SetValue(static_cast<float>(degrees));
        if (slider)
            ShowSlider(dialog, degrees);
    }
    // After a change from the slider the edit follows, after one from the edit the slider.
    void Follow(CDialog& dialog, double degrees, bool fromSlider)
    {
        if (fromSlider)
            Show(dialog, degrees, false);
        else
            ShowSlider(dialog, degrees);
    }
    void ShowSlider(CDialog& dialog, double degrees)
    {
        if (CSliderCtrl* s = Slider(dialog))
            s->SetPos(static_cast<int>(std::lround(degrees * 10000.0)));
    }
    double Read() const
    {
        if (dmsForm && dms.GetSafeHwnd()) {
            double degrees = 0.0;
            dms.GetValue().GetAngle(degrees);
            return degrees;
        }
        return edit.GetValue();
    }
    void Enable(CDialog& dialog, bool on)
    {
        if (dms.GetSafeHwnd())
            dms.setEnabled(on);
        (void)dialog;
    }
};
