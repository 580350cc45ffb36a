#pragma once
// The style of every construction preview: a text-box style (the previews print values) with the pens
// and brushes of the guide, input, result and selected parts. Each getter makes its pen or brush on first
// use and keeps it, owned by the style until the style is released, assigned or destroyed; callers do
// not free them. An assignment or copy takes the text-box style and makes its own pens on first use.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusPen.h>

#include <memory>

class GAUGEENGINE_EXPORT CGEOptionObjectBaseProperty : public CLQGraphicObjectTextBoxProperty
{
public:
    CGEOptionObjectBaseProperty();
    CGEOptionObjectBaseProperty(CGEOptionObjectBaseProperty& other);
    ~CGEOptionObjectBaseProperty() override;

    // Translucent blue 0x800000FF, width 2, dotted (dash style 2).
    Gdiplus::Pen* GetGuidePen();
    // Dark grey, width 2; translucent dark grey, width 2; dark grey, width 1.
    Gdiplus::Pen* GetInputPen();
    Gdiplus::Pen* GetInputPen2();
    Gdiplus::Pen* GetInputPen3();
    // Red, width 2; the same with an arrow at both ends (arrow style 0x20002).
    Gdiplus::Pen* GetResultPen();
    Gdiplus::Pen* GetResultPen2();
    // Black, width 2.
    Gdiplus::Pen* GetSelectedPen();
    // Solid: translucent blue, dark grey, red, green.
    Gdiplus::Brush* GetGuideBrush();
    Gdiplus::Brush* GetInputBrush();
    Gdiplus::Brush* GetResultBrush();
    Gdiplus::Brush* GetSelectedBrush();

    // Frees every pen and brush (made again on first use).
    void RemoveAll() override;
    // Releases this style's pens and brushes, then takes the other's text-box style.
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CGEOptionObjectBaseProperty& operator=(CGEOptionObjectBaseProperty& other);
    CLQGraphicObjectBaseProperty* GetClone() override;

protected:
    // No pen or brush yet.
    void Initialize() override;
    // Each frees its member, then makes it anew with the style's values.
    void CreateGuidePen();
    void CreateInputPen();
    void CreateInputPen2();
    void CreateInputPen3();
    void CreateResultPen();
    void CreateResultPen2();
    void CreateSelectedPen();
    void CreateGuideBrush();
    void CreateInputBrush();
    void CreateResultBrush();
    void CreateSelectedBrush();
    void DeleteGuidePen();
    void DeleteInputPen();
    void DeleteInputPen2();
    void DeleteInputPen3();
    void DeleteResultPen();
    void DeleteResultPen2();
    void DeleteSelectedPen();
    void DeleteGuideBrush();
    void DeleteInputBrush();
    void DeleteResultBrush();
    void DeleteSelectedBrush();

    enum PenIndex
    {
        kGuidePen,
        kInputPen,
        kInputPen2,
        kInputPen3,
        kResultPen,
        kResultPen2,
        kSelectedPen,
        kPenCount
    };
    enum BrushIndex
    {
        kGuideBrush,
        kInputBrush,
        kResultBrush,
        kSelectedBrush,
        kBrushCount
    };

private:
    void CreatePen(int index);
    void CreateBrush(int index);
    Gdiplus::Pen* PenAt(int index);
    Gdiplus::Brush* BrushAt(int index);
    void ReleaseAll();

    std::unique_ptr<Gdiplus::Pen> m_pens[kPenCount];
    std::unique_ptr<Gdiplus::Brush> m_brushes[kBrushCount];
};
