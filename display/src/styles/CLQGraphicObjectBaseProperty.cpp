/*
 * Keeps the line style of a graphic object and makes pens from it. The setters store a value and
 * then report the change through the owner to its manager, whereas Read and assignment fill the
 * fields without going through those setters. GetPen works from the state at the moment of the
 * call, including whether the owner is selected, so a pen obtained earlier does not follow later
 * changes. The owner is optional, and this code never deletes it.
 */
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include "support/LQArchiveFields.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

// Circles and ellipses, ours and the engine's: their outlines are never drawn inverted.
constexpr GUID kNoXorKinds[] = {
    LQGUID_GRAPHIC_CIRCLE,
    LQGUID_GRAPHIC_ELLIPSE,
    {0xF0519590, 0x0970, 0x4204, {0x9B, 0x7D, 0x16, 0x08, 0x59, 0x99, 0xF2, 0x22}},
    {0x6319CCE1, 0x4A8C, 0x4A78, {0x98, 0xAF, 0xED, 0xD1, 0xE5, 0x28, 0x46, 0xF9}},
    {0x4B2D7725, 0x3DDF, 0x480F, {0x88, 0xE2, 0xAE, 0x97, 0x84, 0x95, 0x1C, 0x7B}},
    {0x7BDECB46, 0xB50E, 0x4A31, {0xA1, 0x36, 0xE6, 0xC2, 0x94, 0xFA, 0x81, 0x8A}},
    {0xA4F3EE51, 0xACBD, 0x4355, {0x85, 0xBF, 0xA5, 0x78, 0x3F, 0x62, 0xB0, 0x9F}},
    {0xFA68006A, 0x47C4, 0x430C, {0x9C, 0xA0, 0x77, 0xBA, 0x65, 0x67, 0x43, 0xDD}},
    {0x28F21BB6, 0x9FCA, 0x480E, {0xBD, 0xAA, 0x1E, 0xD2, 0xA0, 0xC9, 0xBA, 0x32}},
    {0x0C3044F3, 0xDE7C, 0x4795, {0x90, 0xF8, 0x89, 0xC3, 0xD2, 0xDD, 0xAF, 0x83}},
    {0x746BA468, 0x98D5, 0x42A6, {0x8D, 0x17, 0x1D, 0x9A, 0xA7, 0x53, 0x09, 0x4E}},
};

void writeColor(CLQArchiveElement* e, const char* name, Gdiplus::Color c)
{
    e->AddAttribute(CLQDataCell(c), name);
}

void readColor(const CLQArchiveElement* e, const char* name, Gdiplus::Color& c)
{
    LQF_ReadTypedAttribute(e, name, LQDT_GPCOLOR, c);
}

} // namespace

CLQGraphicObjectBaseProperty::CLQGraphicObjectBaseProperty() { CLQGraphicObjectBaseProperty::Initialize(); }

CLQGraphicObjectBaseProperty::CLQGraphicObjectBaseProperty(CLQGraphicObjectBaseProperty& other)
{
    // Sets m_owner to null, and the assignment below copies no owner, so the copy starts out
    // belonging to no object.
    CLQGraphicObjectBaseProperty::Initialize();
    CLQGraphicObjectBaseProperty::operator=(other);
}

CLQGraphicObjectBaseProperty::~CLQGraphicObjectBaseProperty() = default;

void CLQGraphicObjectBaseProperty::Initialize()
{
    // Calling this on a property in use also detaches it from its owner. The ID and the selection
    // pen are not touched here.
    m_owner = nullptr;
    m_propertyType = LQPT_BASE;
    m_name.Empty();
    m_comment.Empty();
    m_show = 1;
    m_fixed = 0;
    m_lineXor = 0;
    m_lineColor = Gdiplus::Color(Gdiplus::Color::Black);
    m_defaultLineColor = Gdiplus::Color(Gdiplus::Color::Black);
    m_lineWeight = 1.0f;
    m_defaultLine = 0;
}

float CLQGraphicObjectBaseProperty::DrawableWeight(float weight)
{
    // Tested before the limit is applied, because std::min would pass a NaN through. Zero is
    // accepted and stays zero.
    if (!std::isfinite(weight) || weight < 0)
        return 1.0f;
    return std::min(weight, kMaxLineWeight);
}

Gdiplus::Color CLQGraphicObjectBaseProperty::FromCOLORREF(DWORD color, Gdiplus::Color current)
{
    // A COLORREF carries no alpha, so the present one is kept: alpha 128 with RGB(255, 0, 0) gives
    // a half transparent red.
    return Gdiplus::Color(current.GetA(), GetRValue(color), GetGValue(color), GetBValue(color));
}

bool CLQGraphicObjectBaseProperty::IsOwnerSelected() const { return m_owner && m_owner->IsSelected(); }

bool CLQGraphicObjectBaseProperty::UsesSelectionPen() const
{
    return m_selectionPen.IsUse() && IsOwnerSelected();
}

void CLQGraphicObjectBaseProperty::SetSelectionPenStyle(CLQSelectionPenStyle& style)
{
    m_selectionPen.SetUse(style.IsUse());
    m_selectionPen.SetStyle(style.GetStyle());
    m_selectionPen.SetColor(style.GetColor());
    m_selectionPen.SetThickness(style.GetThickness());
    SetModified(1);
}

void CLQGraphicObjectBaseProperty::DeleteXORPen(CPen* pen)
{
    if (!pen)
        return;
    // Counterpart of GetXORPen, which makes its pen with new. The GDI object is released first and
    // then the wrapper; null is accepted.
    pen->DeleteObject();
    delete pen;
}

int CLQGraphicObjectBaseProperty::operator==(const CLQGraphicObjectBaseProperty& o) const
{
    // Different classes of the chain never compare equal.
    if (typeid(*this) != typeid(o))
        return 0;
    // The ID and the owner are left out, so two properties of different objects are equal when
    // their settings are.
    return m_propertyType == o.m_propertyType && m_name == o.m_name && m_comment == o.m_comment &&
           m_show == o.m_show && m_fixed == o.m_fixed && m_lineXor == o.m_lineXor &&
           m_lineColor == o.m_lineColor && m_lineWeight == o.m_lineWeight &&
           m_defaultLine == o.m_defaultLine && m_defaultLineColor == o.m_defaultLineColor &&
           m_selectionPen == o.m_selectionPen;
}

void CLQGraphicObjectBaseProperty::SetLineXOR(int xorLine)
{
    // Holds until the next SetLineColor, which works the flag out again from the colour.
    m_lineXor = xorLine;
    SetModified(1);
}

void CLQGraphicObjectBaseProperty::SetLineColor(DWORD color)
{
    SetLineColor(FromCOLORREF(color, m_lineColor));
}

void CLQGraphicObjectBaseProperty::SetLineColor(Gdiplus::Color color)
{
    m_lineColor = color;
    // A new colour decides both flags. With the initial black default, setting black turns
    // inverted drawing and the default line on, and setting red turns both off.
    m_lineXor = color == Gdiplus::Color(Gdiplus::Color::Black) ? 1 : 0;
    m_defaultLine = color == m_defaultLineColor ? 1 : 0;
    // Runs after the colour rule so that it can overrule it for the listed kinds. Without an owner
    // the kind is unknown and the result of the colour rule stands.
    if (m_owner)
        for (const GUID& kind : kNoXorKinds)
            if (m_owner->GetShape() == kind)
                m_lineXor = 0;
    SetModified(1);
}

void CLQGraphicObjectBaseProperty::SetLineWeight(float weight)
{
    // Stored as given, without a range check; GetPen and GetXORPen limit it when they make a pen,
    // and Write saves the stored value.
    m_lineWeight = weight;
    SetModified(1);
}

void CLQGraphicObjectBaseProperty::SetLineTransparent(BYTE alpha)
{
    auto withAlpha = [alpha](Gdiplus::Color c) {
        return Gdiplus::Color(alpha, c.GetR(), c.GetG(), c.GetB());
    };
    // The alpha goes into all three colours, so the line has the same transparency whichever of
    // them GetPen picks. The fields are written directly because SetLineColor would also work out
    // the inverted and default line flags again.
    m_lineColor = withAlpha(m_lineColor);
    m_defaultLineColor = withAlpha(m_defaultLineColor);
    m_selectionPen.SetColor(withAlpha(m_selectionPen.GetColor()));
    SetModified(1);
}

void CLQGraphicObjectBaseProperty::SetDefaultLine(int use)
{
    m_defaultLine = use;
    SetModified(1);
}

void CLQGraphicObjectBaseProperty::SetDefaultLineColor(DWORD color)
{
    SetDefaultLineColor(FromCOLORREF(color, m_defaultLineColor));
}

void CLQGraphicObjectBaseProperty::SetDefaultLineColor(Gdiplus::Color color)
{
    // m_defaultLine is not worked out again: while it is on, new pens take the new default colour,
    // and while it is off they keep the line colour.
    m_defaultLineColor = color;
    SetModified(1);
}

void CLQGraphicObjectBaseProperty::SendMessageToOwner()
{
    // Has the owner rebuild its draw path. The setters in this class do not call it; they only
    // mark the manager as modified.
    if (m_owner)
        m_owner->PrepareDrawPath();
}

void CLQGraphicObjectBaseProperty::SetModified(int modified)
{
    // Without an owner or a manager the change is still stored but reported to nobody.
    if (m_owner && m_owner->GetGraphicManager())
        m_owner->GetGraphicManager()->SetModified(modified);
}

// Returns a new pen that the caller must delete, or null when memory runs out.
Gdiplus::Pen* CLQGraphicObjectBaseProperty::GetPen()
{
    const Gdiplus::Color base = m_defaultLine ? m_defaultLineColor : m_lineColor;
    const float w = DrawableWeight(m_lineWeight);
    try {
        if (UsesSelectionPen()) {
            // Styles other than SPS_THICK change only the colour and keep the line's weight.
            if (m_selectionPen.GetStyle() != CLQSelectionPenStyle::SPS_THICK)
                return new Gdiplus::Pen(m_selectionPen.GetColor(), w);
            // The thick style keeps the line's own colour and multiplies its weight: thickness 3
            // on weight 2 asks for 6. The product is limited again, because two permitted factors
            // can exceed kMaxLineWeight together.
            return new Gdiplus::Pen(base, DrawableWeight(m_selectionPen.GetThickness() * w));
        }
        return new Gdiplus::Pen(base, w);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

CPen* CLQGraphicObjectBaseProperty::GetXORPen()
{
    // The cast drops the fraction, so 2.7 gives a width of 2, and 0.5 gives 0, which GDI draws one
    // pixel wide. Release the pen with DeleteXORPen.
    return new CPen(PS_SOLID, static_cast<int>(DrawableWeight(m_lineWeight)), RGB(128, 128, 128));
}

int CLQGraphicObjectBaseProperty::Write(CLQArchiveElement* element)
{
    // Read finds the values by these element and attribute names, so a name changed here must
    // change there as well. A missing element is not reported: the result is 1 on each way out.
    CLQArchiveElement* e = element ? element->AddChild("Property Ver.3") : nullptr;
    if (!e)
        return 1;
    e->AddAttribute(CLQDataCell(static_cast<int>(m_propertyType)), "Property Type");
    e->AddAttribute(CLQDataCell(m_name), "Name");
    e->AddAttribute(CLQDataCell(m_comment), "Comment");
    e->AddAttribute(CLQDataCell(m_id.GetGUID()), "ID");
    e->AddAttribute(CLQDataCell(m_show), "Show");
    e->AddAttribute(CLQDataCell(m_fixed), "Fixed");
    e->AddAttribute(CLQDataCell(m_lineXor), "Line XOR");
    writeColor(e, "Line Color", m_lineColor);
    e->AddAttribute(CLQDataCell(m_lineWeight), "Line Weight");
    e->AddAttribute(CLQDataCell(m_defaultLine), "Default Line");
    writeColor(e, "Default Line Color", m_defaultLineColor);
    if (CLQArchiveElement* s = e->AddChild("Selection Pen Ver.2")) {
        s->AddAttribute(CLQDataCell(m_selectionPen.IsUse()), "Use");
        s->AddAttribute(CLQDataCell(static_cast<int>(m_selectionPen.GetStyle())), "Style");
        writeColor(s, "Color", m_selectionPen.GetColor());
        s->AddAttribute(CLQDataCell(m_selectionPen.GetThickness()), "Thickness");
    }
    return 1;
}

int CLQGraphicObjectBaseProperty::Read(CLQArchiveElement* element)
{
    // Comes before the lookup, so it takes effect even when the element is null or has no such
    // child.
    RemoveAll();
    const CLQArchiveElement* e = element ? element->GetChild("Property Ver.3") : nullptr;
    if (!e)
        return 1;
    // The enumeration is read through an int that starts with the current value, so that value
    // goes back if the reader changes nothing.
    int type = m_propertyType;
    LQF_ReadField(e, "Property Type", type);
    m_propertyType = static_cast<LQPropertyType>(type);
    LQF_ReadTypedAttribute(e, "Name", LQDT_TEXT, m_name);
    LQF_ReadTypedAttribute(e, "Comment", LQDT_TEXT, m_comment);
    GUID id = m_id.GetGUID();
    if (LQF_ReadTypedAttribute(e, "ID", LQDT_GUID, id))
        m_id = id;
    LQF_ReadField(e, "Show", m_show);
    LQF_ReadField(e, "Fixed", m_fixed);
    // The flags and colours go straight into the fields. SetLineColor would replace the saved
    // inverted and default line flags with ones worked out from the colour.
    LQF_ReadField(e, "Line XOR", m_lineXor);
    readColor(e, "Line Color", m_lineColor);
    LQF_ReadField(e, "Line Weight", m_lineWeight);
    LQF_ReadField(e, "Default Line", m_defaultLine);
    readColor(e, "Default Line Color", m_defaultLineColor);
    if (const CLQArchiveElement* s = e->GetChild("Selection Pen Ver.2")) {
        // The selection pen is reached through its accessors, so its values pass through locals
        // that start with the current state. Without the child element the pen is left alone.
        int use = m_selectionPen.IsUse(), style = m_selectionPen.GetStyle();
        float thickness = m_selectionPen.GetThickness();
        Gdiplus::Color color = m_selectionPen.GetColor();
        LQF_ReadField(s, "Use", use);
        LQF_ReadField(s, "Style", style);
        readColor(s, "Color", color);
        LQF_ReadField(s, "Thickness", thickness);
        m_selectionPen.SetUse(use);
        m_selectionPen.SetStyle(static_cast<CLQSelectionPenStyle::SPStyle>(style));
        m_selectionPen.SetColor(color);
        m_selectionPen.SetThickness(thickness);
    }
    return 1;
}

CLQGraphicObjectBaseProperty& CLQGraphicObjectBaseProperty::operator=(CLQGraphicObjectBaseProperty& o)
{
    if (this == &o)
        return *this;
    RemoveAll();
    // The type bits say which classes the object has; a source of another class does not change them.
    if (typeid(*this) == typeid(o))
        m_propertyType = o.m_propertyType;
    m_name = o.m_name;
    m_comment = o.m_comment;
    // The ID is copied too, so source and target share it afterwards. The owner is not copied: the
    // target stays with the object it belongs to.
    m_id = o.m_id;
    m_show = o.m_show;
    m_fixed = o.m_fixed;
    m_lineXor = o.m_lineXor;
    m_lineColor = o.m_lineColor;
    m_lineWeight = o.m_lineWeight;
    m_defaultLine = o.m_defaultLine;
    m_defaultLineColor = o.m_defaultLineColor;
    m_selectionPen = o.m_selectionPen;
    return *this;
}

CLQGraphicObjectBaseProperty* CLQGraphicObjectBaseProperty::GetClone()
{
    // The clone has no owner and belongs to the caller. A derived class needs its own version:
    // called on one, this makes a plain base property, and the class check in the assignment
    // leaves its type at LQPT_BASE.
    auto* clone = new CLQGraphicObjectBaseProperty;
    *clone = *this;
    return clone;
}
