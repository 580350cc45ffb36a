/*
 * Supplies the pens and brushes of the option previews, each created on first request and then
 * kept. The property owns them, so callers must not delete the pointers or use them after it is
 * gone. GDI+ has to be started before the first request and still running when the property is
 * destroyed.
 */
#include <gaugeengine/CGEOptionObjectBaseProperty.h>

namespace {

Gdiplus::Pen* MakePen(std::unique_ptr<Gdiplus::Pen>& pen, Gdiplus::ARGB color, float width)
{
    // Colour and width count only on the first call; later calls return the existing pen, with
    // whatever changes a caller has made to it.
    if (!pen)
        pen = std::make_unique<Gdiplus::Pen>(Gdiplus::Color(color), width);
    return pen.get();
}

Gdiplus::Brush* MakeBrush(std::unique_ptr<Gdiplus::Brush>& brush, Gdiplus::ARGB color)
{
    if (!brush)
        brush = std::make_unique<Gdiplus::SolidBrush>(Gdiplus::Color(color));
    return brush.get();
}

} // namespace

// Copies the base part only. The pens and brushes start null, so a clone creates its own and
// shares none.
CGEOptionObjectBaseProperty::CGEOptionObjectBaseProperty(CGEOptionObjectBaseProperty& other)
    : CLQGraphicObjectBaseProperty(other)
{
}

CGEOptionObjectBaseProperty::~CGEOptionObjectBaseProperty() = default;

Gdiplus::Pen* CGEOptionObjectBaseProperty::GetGuidePen()
{
    // Noted before MakePen fills the pointer, so the dash style is set once, at creation.
    const bool made = m_guidePen != nullptr;
    Gdiplus::Pen* pen = MakePen(m_guidePen, 0x800000FFu, 2.0f);
    if (!made)
        pen->SetDashStyle(Gdiplus::DashStyleDot);
    return pen;
}

Gdiplus::Pen* CGEOptionObjectBaseProperty::GetInputPen() { return MakePen(m_inputPen, 0xFF404040u, 2.0f); }
// The top byte is the alpha: 0x4D is 77 of 255, so this is GetInputPen's colour at about 30
// percent opacity.
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetInputPen2() { return MakePen(m_inputPen2, 0x4D404040u, 2.0f); }
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetInputPen3() { return MakePen(m_inputPen3, 0xFF404040u, 1.0f); }
Gdiplus::Pen* CGEOptionObjectBaseProperty::GetResultPen() { return MakePen(m_resultPen, 0xFFFF0000u, 2.0f); }

Gdiplus::Pen* CGEOptionObjectBaseProperty::GetResultPen2()
{
    const bool made = m_resultPen2 != nullptr;
    Gdiplus::Pen* pen = MakePen(m_resultPen2, 0xFFFF0000u, 2.0f);
    if (!made) {
        pen->SetStartCap(Gdiplus::LineCapArrowAnchor);
        pen->SetEndCap(Gdiplus::LineCapArrowAnchor);
    }
    return pen;
}

Gdiplus::Pen* CGEOptionObjectBaseProperty::GetSelectedPen()
{
    return MakePen(m_selectedPen, 0xFF000000u, 2.0f);
}

Gdiplus::Brush* CGEOptionObjectBaseProperty::GetGuideBrush() { return MakeBrush(m_guideBrush, 0x4D0000FFu); }
Gdiplus::Brush* CGEOptionObjectBaseProperty::GetInputBrush() { return MakeBrush(m_inputBrush, 0xFF404040u); }
Gdiplus::Brush* CGEOptionObjectBaseProperty::GetResultBrush()
{
    return MakeBrush(m_resultBrush, 0xFFFF0000u);
}

Gdiplus::Brush* CGEOptionObjectBaseProperty::GetSelectedBrush()
{
    return MakeBrush(m_selectedBrush, 0xFF00FF00u);
}

CLQGraphicObjectBaseProperty* CGEOptionObjectBaseProperty::GetClone()
{
    return new CGEOptionObjectBaseProperty(*this);
}
