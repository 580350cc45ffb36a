#pragma once
// The style of every construction preview: the pens and brushes of its guide, input, result and selected
// parts. Each getter makes its pen or brush on first use and keeps it; a copy makes its own.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusPen.h>

#include <memory>

class GAUGEENGINE_EXPORT CGEOptionObjectBaseProperty : public CLQGraphicObjectBaseProperty
{
public:
    CGEOptionObjectBaseProperty() = default;
    CGEOptionObjectBaseProperty(CGEOptionObjectBaseProperty& other);
    ~CGEOptionObjectBaseProperty() override;

    // Translucent blue, width 2, dotted.
    Gdiplus::Pen* GetGuidePen();
    // Dark grey, width 2; translucent dark grey, width 2; dark grey, width 1.
    Gdiplus::Pen* GetInputPen();
    Gdiplus::Pen* GetInputPen2();
    Gdiplus::Pen* GetInputPen3();
    // Red, width 2; the same with an arrow at both ends.
    Gdiplus::Pen* GetResultPen();
    Gdiplus::Pen* GetResultPen2();
    // Black, width 2.
    Gdiplus::Pen* GetSelectedPen();
    Gdiplus::Brush* GetGuideBrush();
    Gdiplus::Brush* GetInputBrush();
    Gdiplus::Brush* GetResultBrush();
    Gdiplus::Brush* GetSelectedBrush();

    CLQGraphicObjectBaseProperty* GetClone() override;

private:
    std::unique_ptr<Gdiplus::Pen> m_guidePen, m_inputPen, m_inputPen2, m_inputPen3, m_resultPen, m_resultPen2,
        m_selectedPen;
    std::unique_ptr<Gdiplus::Brush> m_guideBrush, m_inputBrush, m_resultBrush, m_selectedBrush;
};
