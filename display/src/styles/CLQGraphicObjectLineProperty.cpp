/*
 * Adds dash, cap and arrow styles to the base property and puts the dash and arrow styles on its
 * pen through CLQGraphicObjectDrawUtil. It is the middle of a chain: Initialize, comparison,
 * assignment, Write and Read call the base first and then handle their own five fields, and the
 * fill property builds on them in the same way. The setters store a value and mark the property as
 * modified, while Read fills the fields without doing so.
 */
#include <lqdisplay/CLQGraphicObjectLineProperty.h>

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

#include "support/LQArchiveFields.h"

CLQGraphicObjectLineProperty::CLQGraphicObjectLineProperty() { CLQGraphicObjectLineProperty::Initialize(); }

CLQGraphicObjectLineProperty::CLQGraphicObjectLineProperty(CLQGraphicObjectLineProperty& other)
    : CLQGraphicObjectBaseProperty()
{
    CLQGraphicObjectLineProperty::Initialize();
    CLQGraphicObjectLineProperty::operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

CLQGraphicObjectLineProperty::~CLQGraphicObjectLineProperty() = default;

void CLQGraphicObjectLineProperty::Initialize()
{
    CLQGraphicObjectBaseProperty::Initialize();
    // The type is a set of bits that grows with the class level, so the base bits must be in place
    // before this one is added.
    SetPropertyType(static_cast<LQPropertyType>(GetPropertyType() | LQPT_LINE));
    m_lineStyle = LQLS_DEFAULT;
    m_lineCap = LQLC_DEFAULT;
    m_dashStyle = LQDS_SOLID;
    m_dashCap = LQDC_DEFAULT;
    m_arrowStyle = LQAS_DEFAULT;
}

int CLQGraphicObjectLineProperty::operator==(const CLQGraphicObjectLineProperty& o) const
{
    return CLQGraphicObjectBaseProperty::operator==(o) && m_lineStyle == o.m_lineStyle &&
           m_lineCap == o.m_lineCap && m_dashStyle == o.m_dashStyle && m_dashCap == o.m_dashCap &&
           m_arrowStyle == o.m_arrowStyle;
}

CLQGraphicObjectLineProperty& CLQGraphicObjectLineProperty::operator=(CLQGraphicObjectLineProperty& other)
{
    // Both forms of assignment end in the overload for the base type, so the check for
    // self-assignment and the copying stand in one place.
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
    return *this;
}

void CLQGraphicObjectLineProperty::copyLine(const CLQGraphicObjectLineProperty& o)
{
    m_lineStyle = o.m_lineStyle;
    m_lineCap = o.m_lineCap;
    m_dashStyle = o.m_dashStyle;
    m_dashCap = o.m_dashCap;
    m_arrowStyle = o.m_arrowStyle;
}

CLQGraphicObjectBaseProperty& CLQGraphicObjectLineProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    CLQGraphicObjectBaseProperty::operator=(other);
    // With a source that has no line level, just the base part is taken over and the five styles
    // here remain.
    if (const auto* o = dynamic_cast<const CLQGraphicObjectLineProperty*>(&other))
        copyLine(*o);
    return *this;
}

CLQGraphicObjectBaseProperty* CLQGraphicObjectLineProperty::GetClone()
{
    // The new object belongs to the caller.
    auto* clone = new CLQGraphicObjectLineProperty;
    *clone = static_cast<CLQGraphicObjectBaseProperty&>(*this);
    return clone;
}

Gdiplus::Pen* CLQGraphicObjectLineProperty::GetPen()
{
    Gdiplus::Pen* pen = CLQGraphicObjectBaseProperty::GetPen();
    if (!pen)
        return nullptr;
    // A selection pen of style SPS_COLOR keeps its own dash setting, so a dashed line does not get
    // its pattern while it is drawn with that pen. Other selection pens and the normal pen do take
    // the pattern.
    const bool solidSelection =
        UsesSelectionPen() && GetSelectionPenStyle().GetStyle() == CLQSelectionPenStyle::SPS_COLOR;
    if (!solidSelection)
        CLQGraphicObjectDrawUtil::SetDashStyle(*pen, m_dashStyle);
    // This comes last because the size of one arrow cap depends on the width the pen already has.
    CLQGraphicObjectDrawUtil::SetArrowStyle(*pen, m_arrowStyle);
    return pen;
}

void CLQGraphicObjectLineProperty::SetLineStyle(LQLineStyle style)
{
    m_lineStyle = style;
    SetModified(1);
}

void CLQGraphicObjectLineProperty::SetDashStyle(LQDashStyle style)
{
    m_dashStyle = style;
    SetModified(1);
}

void CLQGraphicObjectLineProperty::SetLineCap(LQLineCap cap)
{
    m_lineCap = cap;
    SetModified(1);
}

void CLQGraphicObjectLineProperty::SetDashCap(LQDashCap cap)
{
    m_dashCap = cap;
    SetModified(1);
}

void CLQGraphicObjectLineProperty::SetArrowStyle(LQArrowStyle style)
{
    m_arrowStyle = style;
    SetModified(1);
}

int CLQGraphicObjectLineProperty::Write(CLQArchiveElement* element)
{
    CLQGraphicObjectBaseProperty::Write(element);
    if (!element)
        return 1;
    // Line and Dash use the same attribute names, Style and Cap; the child element keeps them
    // apart, and Read relies on these names.
    if (CLQArchiveElement* e = element->AddChild("Line")) {
        e->AddAttribute(CLQDataCell(static_cast<int>(m_lineStyle)), "Style");
        e->AddAttribute(CLQDataCell(static_cast<int>(m_lineCap)), "Cap");
    }
    if (CLQArchiveElement* e = element->AddChild("Dash")) {
        e->AddAttribute(CLQDataCell(static_cast<int>(m_dashStyle)), "Style");
        e->AddAttribute(CLQDataCell(static_cast<int>(m_dashCap)), "Cap");
    }
    // The arrow style holds the start in its low and the end in its high 16 bits, so the stored
    // int can be negative when the top bit is set.
    if (CLQArchiveElement* e = element->AddChild("Arrow"))
        e->AddAttribute(CLQDataCell(static_cast<int>(m_arrowStyle)), "Style");
    return 1;
}

int CLQGraphicObjectLineProperty::Read(CLQArchiveElement* element)
{
    CLQGraphicObjectBaseProperty::Read(element);
    if (!element)
        return 1;
    // Enum fields are read through an int that starts with the present value, so a field keeps its
    // value when the helper leaves v alone. The number is not checked against the enum.
    auto readEnum = [](const CLQArchiveElement* e, const char* name, auto& field) {
        int v = static_cast<int>(field);
        LQF_ReadField(e, name, v);
        field = static_cast<std::remove_reference_t<decltype(field)>>(v);
    };
    if (const CLQArchiveElement* e = element->GetChild("Line")) {
        readEnum(e, "Style", m_lineStyle);
        readEnum(e, "Cap", m_lineCap);
    }
    if (const CLQArchiveElement* e = element->GetChild("Dash")) {
        readEnum(e, "Style", m_dashStyle);
        readEnum(e, "Cap", m_dashCap);
    }
    if (const CLQArchiveElement* e = element->GetChild("Arrow")) {
        int v = static_cast<int>(m_arrowStyle);
        LQF_ReadField(e, "Style", v);
        // The step through unsigned brings back the bit pattern of a stored negative number, so
        // the end half of the style survives the round trip through int.
        m_arrowStyle = static_cast<LQArrowStyle>(static_cast<unsigned>(v));
    }
    return 1;
}
