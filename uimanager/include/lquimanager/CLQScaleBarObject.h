#pragma once
// The scale bar: a text box that shows a bar of a real length under the active calibration, labelled
// with the length and the unit mark (for example "100 um"). The user draws a box, the property dialog
// asks for the length and the unit, and the bar is laid out centred on the box, the label's height
// twice. Overlay files keep what the text box keeps (points, text, style): a bar read back shows its
// stored points and label until its length or unit is set again.

#include <lquimanager/lquimanager_export.h>

#include <lqdisplay/CLQGraphicObjectTextBox.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqdata/LQSizeF.h>

#include <win32/Uuid.h>

// CLQScaleBarObject {D06F4144-9B74-46C3-83D4-4C60BD82C14E}
inline constexpr GUID LQGUID_SCALEBAR = {
    0xD06F4144, 0x9B74, 0x46C3, {0x83, 0xD4, 0x4C, 0x60, 0xBD, 0x82, 0xC1, 0x4E}};

class LQUIMANAGER_EXPORT CLQScaleBarObject : public CLQGraphicObjectTextBox
{
public:
    CLQScaleBarObject();
    explicit CLQScaleBarObject(CLQGraphicObjectManager* manager);
    CLQScaleBarObject(CLQScaleBarObject& other);
    CLQScaleBarObject& operator=(CLQScaleBarObject& other);
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;

    LQCalibrationUnit GetUnit() const { return m_nUnit; }
    // Both store the value and lay the bar out.
    void SetUnit(LQCalibrationUnit unit);
    double GetLength() const { return m_dLength; }
    void SetLength(double length);
    LQSizeF GetTextSize() const { return m_textSize; }
    // The label's outline as last laid out (null before the first path).
    const Gdiplus::GraphicsPath* GetLabelPath() const { return m_textPath; }
    // Whether a layout has placed the bar (a bar read from a file or just drawn has not been).
    int CheckLaidOut() const { return m_nLaidOut; }
    // Puts back a state taken earlier, without a layout.
    void Restore(LQCalibrationUnit unit, double length, const LQPointFArray& points, const CString& text);

    int Initialize() override;
    void RemoveAll() override {}
    // Runs the property dialog; 1 when it closed with OK.
    int ShowInputTextControl() override;
    // A finished bar keeps its size: only a bar under creation follows its handles.
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    int HitTest(LQRectF rect) override;
    void PrepareDrawPath() override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;

    // The label of a length in a unit: up to three decimals, trailing zeros dropped, then the mark.
    static CString FormatLabel(double length, LQCalibrationUnit unit);

private:
    // The layout under the active calibration; nothing changes without one or without a scale.
    void RecalBound();

    LQCalibrationUnit m_nUnit = LQCU_MM;
    double m_dLength = 1.0;
    LQSizeF m_textSize;
    int m_nLaidOut = 0;
};
