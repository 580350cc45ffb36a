/*
 * Adds a fill colour, a pattern and an outline switch to the line property and makes the brush for
 * them. Initialize, Write, Read, the comparison and the assignment run the line level first and
 * then their own part, so a new field has to be added to each of them, with copyFill doing the
 * work for assignment. The setters mark the property as modified, and SetFillColor also keeps
 * m_defaultFill in step with the colour. Read and copyFill store the fields directly and so pass
 * by that rule.
 */
#include <lqdisplay/CLQGraphicObjectFillProperty.h>

#include "support/LQArchiveFields.h"

#include <new>

CLQGraphicObjectFillProperty::CLQGraphicObjectFillProperty() { CLQGraphicObjectFillProperty::Initialize(); }

CLQGraphicObjectFillProperty::CLQGraphicObjectFillProperty(CLQGraphicObjectFillProperty& other)
    : CLQGraphicObjectLineProperty()
{
    // The base part was built by its default constructor, so nothing of other is here yet; the
    // assignment below copies the line level as well as the fill.
    CLQGraphicObjectFillProperty::Initialize();
    CLQGraphicObjectFillProperty::operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

CLQGraphicObjectFillProperty::~CLQGraphicObjectFillProperty() = default;

void CLQGraphicObjectFillProperty::Initialize()
{
    CLQGraphicObjectLineProperty::Initialize();
    // The bit is added to those of the levels below. A fill property therefore also answers to the
    // line mask when the property manager searches by type.
    SetPropertyType(static_cast<LQPropertyType>(GetPropertyType() | LQPT_FILL));
    m_fill = 0;
    m_fillPattern = LQFP_SOLID;
    m_fillColor = Gdiplus::Color(Gdiplus::Color::Black);
    m_showLine = 1;
    m_defaultFill = 0;
    m_defaultFillColor = Gdiplus::Color(Gdiplus::Color::Black);
    m_hitTestInner = 0;
}

int CLQGraphicObjectFillProperty::operator==(const CLQGraphicObjectFillProperty& o) const
{
    return CLQGraphicObjectLineProperty::operator==(o) && m_fill == o.m_fill &&
           m_fillPattern == o.m_fillPattern && m_fillColor == o.m_fillColor && m_showLine == o.m_showLine &&
           m_hitTestInner == o.m_hitTestInner && m_defaultFill == o.m_defaultFill &&
           m_defaultFillColor == o.m_defaultFillColor;
}

CLQGraphicObjectFillProperty& CLQGraphicObjectFillProperty::operator=(CLQGraphicObjectFillProperty& other)
{
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
    return *this;
}

void CLQGraphicObjectFillProperty::copyFill(const CLQGraphicObjectFillProperty& o)
{
    m_fill = o.m_fill;
    m_fillPattern = o.m_fillPattern;
    m_fillColor = o.m_fillColor;
    m_showLine = o.m_showLine;
    m_defaultFill = o.m_defaultFill;
    m_defaultFillColor = o.m_defaultFillColor;
    m_hitTestInner = o.m_hitTestInner;
}

CLQGraphicObjectBaseProperty& CLQGraphicObjectFillProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    // This has to come before RemoveAll, or the object would be emptied before being copied from
    // itself.
    if (this == &other)
        return *this;
    RemoveAll();
    CLQGraphicObjectLineProperty::operator=(other);
    // A source that is just a line property hands over its line part, and the fill values here
    // stay as they were.
    if (const auto* o = dynamic_cast<const CLQGraphicObjectFillProperty*>(&other))
        copyFill(*o);
    return *this;
}

CLQGraphicObjectBaseProperty* CLQGraphicObjectFillProperty::GetClone()
{
    // The caller owns the clone and has to delete it.
    auto* clone = new CLQGraphicObjectFillProperty;
    *clone = static_cast<CLQGraphicObjectBaseProperty&>(*this);
    return clone;
}

void CLQGraphicObjectFillProperty::SetFill(int fill)
{
    m_fill = fill;
    SetModified(1);
}

void CLQGraphicObjectFillProperty::SetFillPattern(LQFillPattern pattern)
{
    m_fillPattern = pattern;
    SetModified(1);
}

void CLQGraphicObjectFillProperty::SetFillColor(DWORD color)
{
    // A COLORREF has no alpha, so the present colour goes along. The other overload then stores
    // the result and updates the default flag.
    SetFillColor(FromCOLORREF(color, m_fillColor));
}

void CLQGraphicObjectFillProperty::SetFillColor(Gdiplus::Color color)
{
    m_fillColor = color;
    // Choosing the default colour switches the property to the default. After Initialize, where
    // the default is black, black sets the flag to 1 and white sets it to 0.
    m_defaultFill = color == m_defaultFillColor ? 1 : 0;
    SetModified(1);
}

void CLQGraphicObjectFillProperty::SetFillTransparent(BYTE alpha)
{
    // Replaces just the alpha, 0 being invisible and 255 opaque; m_defaultFill is not worked out
    // again.
    m_fillColor = Gdiplus::Color(alpha, m_fillColor.GetR(), m_fillColor.GetG(), m_fillColor.GetB());
    SetModified(1);
}

void CLQGraphicObjectFillProperty::SetShowLine(int show)
{
    m_showLine = show;
    SetModified(1);
}

void CLQGraphicObjectFillProperty::SetDefaultFill(int use)
{
    m_defaultFill = use;
    SetModified(1);
}

void CLQGraphicObjectFillProperty::SetDefaultFillColor(DWORD color)
{
    SetDefaultFillColor(FromCOLORREF(color, m_defaultFillColor));
}

void CLQGraphicObjectFillProperty::SetDefaultFillColor(Gdiplus::Color color)
{
    m_defaultFillColor = color;
    SetModified(1);
}

// The caller owns the brush and gets null when memory runs out. Whether to fill at all (m_fill) is
// not checked here. The background of a hatch has alpha 0, so whatever lies below shows between
// its lines.
Gdiplus::Brush* CLQGraphicObjectFillProperty::GetBrush()
{
    // While the flag is set, m_fillColor has no effect on the brush.
    const Gdiplus::Color c = m_defaultFill ? m_defaultFillColor : m_fillColor;
    try {
        if (m_fillPattern == LQFP_SOLID)
            return new Gdiplus::SolidBrush(c);
        // A number no hatch has (a damaged file) fills solid.
        auto* hatch = new Gdiplus::HatchBrush(m_fillPattern, c, Gdiplus::Color(0x00FFFFFFu));
        return hatch;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int CLQGraphicObjectFillProperty::Write(CLQArchiveElement* element)
{
    CLQGraphicObjectLineProperty::Write(element);
    // The element and attribute names are the file format; Read looks for the same strings, so
    // both must change together.
    CLQArchiveElement* e = element ? element->AddChild("Fill Ver.2") : nullptr;
    if (!e)
        return 1;
    e->AddAttribute(CLQDataCell(m_fill), "Fill");
    e->AddAttribute(CLQDataCell(m_fillPattern), "Pattern Ver.2");
    e->AddAttribute(CLQDataCell(m_fillColor), "Color");
    e->AddAttribute(CLQDataCell(m_showLine), "Show Line");
    e->AddAttribute(CLQDataCell(m_defaultFill), "Default Fill");
    e->AddAttribute(CLQDataCell(m_defaultFillColor), "Default Fill Color");
    e->AddAttribute(CLQDataCell(m_hitTestInner), "HitTest Inner");
    return 1;
}

int CLQGraphicObjectFillProperty::Read(CLQArchiveElement* element)
{
    CLQGraphicObjectLineProperty::Read(element);
    const CLQArchiveElement* e = element ? element->GetChild("Fill Ver.2") : nullptr;
    // Without the element the fill values stay as they are, which for a new property means those
    // of Initialize, and the result is still 1.
    if (!e)
        return 1;
    LQF_ReadField(e, "Fill", m_fill);
    LQF_ReadField(e, "Pattern Ver.2", m_fillPattern);
    LQF_ReadTypedAttribute(e, "Color", LQDT_GPCOLOR, m_fillColor);
    LQF_ReadField(e, "Show Line", m_showLine);
    LQF_ReadField(e, "Default Fill", m_defaultFill);
    LQF_ReadTypedAttribute(e, "Default Fill Color", LQDT_GPCOLOR, m_defaultFillColor);
    LQF_ReadField(e, "HitTest Inner", m_hitTestInner);
    return 1;
}
