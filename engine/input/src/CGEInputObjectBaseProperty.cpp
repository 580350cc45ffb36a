/*
 * Holds the style shared by input objects: text box settings plus a result colour, a measure ID
 * and execution settings. The result colour travels with a default colour and a flag telling
 * whether the two matched when it was last set. Reading, writing, comparing and assigning each
 * handle the text box part first and the fields added here afterwards, so a new field has to be
 * added to each of them as well as to Initialize.
 */
#include <gaugeengine/CGEInputObjectBaseProperty.h>

#include "GEInputPropertyArchive.h"

#include <gaugeengine/GEArchive.h>

#include <typeinfo>

namespace {
constexpr const char* kElement = "Input Object Base Property Ver.3";
}

CGEInputObjectBaseProperty::CGEInputObjectBaseProperty() { CGEInputObjectBaseProperty::Initialize(); }

CGEInputObjectBaseProperty::CGEInputObjectBaseProperty(CGEInputObjectBaseProperty& other)
    : CGEInputObjectBaseProperty()
{
    // Runs after the default constructor, so fields that the assignment does not reach still hold
    // their defaults.
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

void CGEInputObjectBaseProperty::Initialize()
{
    CLQGraphicObjectTextBoxProperty::Initialize();
    SetLineXOR(1);
    SetAlignStyle(static_cast<LQAlignStyle>(33));
    SetFontColor(Gdiplus::Color(255, 0, 0, 255));
    SetDefaultFont(1);
    SetDefaultFontColor(Gdiplus::Color(255, 0, 0, 255));
    SetFontSize(16);
    GetSelectionPenStyle().SetUse(0);
    // Result colour, default colour and flag are set together, so a new object starts with the
    // flag agreeing with the colours.
    m_resultColor = kDefaultResultColor;
    m_defaultResult = 1;
    m_defaultResultColor = kDefaultResultColor;
    // A zero GUID means that no measure has been chosen yet; derived styles can set one after this
    // call.
    m_measureId = CLQGUID(0);
    m_execution.Initialize();
}

void CGEInputObjectBaseProperty::SetResultColor(Gdiplus::Color color)
{
    m_resultColor = color;
    // The flag is worked out from the full colour including alpha, so the same red, green and blue
    // with another alpha does not count as the default.
    m_defaultResult = color == m_defaultResultColor ? 1 : 0;
}

void CGEInputObjectBaseProperty::SetResultColor(COLORREF color)
{
    // A COLORREF carries no alpha, so the alpha of the present colour is kept.
    SetResultColor(GEColorKeepingAlpha(m_resultColor, color));
}

void CGEInputObjectBaseProperty::SetDefaultResultColor(COLORREF color)
{
    m_defaultResultColor = GEColorKeepingAlpha(m_defaultResultColor, color);
}

int CGEInputObjectBaseProperty::IsSame_General(const CGEInputObjectBaseProperty& other) const
{
    return m_resultColor == other.m_resultColor && m_defaultResult == other.m_defaultResult &&
           m_defaultResultColor == other.m_defaultResultColor;
}

int CGEInputObjectBaseProperty::operator==(const CGEInputObjectBaseProperty& other) const
{
    // Comparing the dynamic types first makes the test symmetric: a derived style never equals a
    // base one, whichever side it stands on.
    return typeid(*this) == typeid(other) && CLQGraphicObjectTextBoxProperty::operator==(other) &&
           IsSame_General(other) && IsSame_Measure(other) && IsSame_ExAction(other) && IsSameLevels(other);
}

int CGEInputObjectBaseProperty::Read(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    CLQGraphicObjectTextBoxProperty::Read(element);
    // Data without this child element leaves the fields below at their present values, and the
    // call still returns 1. The keys must match those in Write.
    CLQArchiveElement* own = element->GetChild(kElement);
    if (!own)
        return 1;
    GEReadColorAttribute(own, "Result Color", m_resultColor);
    ReadArchiveAttribute(own, "Default Result", m_defaultResult);
    GEReadColorAttribute(own, "Default Result Color", m_defaultResultColor);
    ReadArchiveAttribute(own, "Measure ID", m_measureId);
    ReadArchiveChild(own, "Execution Property", m_execution);
    return 1;
}

int CGEInputObjectBaseProperty::Write(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    CLQGraphicObjectTextBoxProperty::Write(element);
    CLQArchiveElement* own = element->AddChild(kElement);
    if (!own)
        return 1;
    GEWriteColorAttribute(own, "Result Color", m_resultColor);
    WriteArchiveAttribute(own, "Default Result", m_defaultResult);
    GEWriteColorAttribute(own, "Default Result Color", m_defaultResultColor);
    WriteArchiveAttribute(own, "Measure ID", m_measureId);
    WriteArchiveChild(own, "Execution Property", m_execution);
    return 1;
}

CLQGraphicObjectBaseProperty& CGEInputObjectBaseProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectTextBoxProperty::operator=(other);
    // A source that is not an input style passes on its text box part only; the fields below then
    // keep their values.
    if (auto* input = dynamic_cast<CGEInputObjectBaseProperty*>(&other)) {
        m_resultColor = input->m_resultColor;
        m_defaultResult = input->m_defaultResult;
        m_defaultResultColor = input->m_defaultResultColor;
        m_measureId = input->m_measureId;
        m_execution = input->m_execution;
    }
    return *this;
}

CGEInputObjectBaseProperty& CGEInputObjectBaseProperty::operator=(CGEInputObjectBaseProperty& other)
{
    // The cast is needed to reach the other overload; without it this operator would call itself
    // without end.
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
    return *this;
}

CLQGraphicObjectBaseProperty* CGEInputObjectBaseProperty::GetClone()
{
    return new CGEInputObjectBaseProperty(*this);
}

// Creates a new pen, one unit wide, at each call; the caller has to release it.
Gdiplus::Pen* CGEInputObjectBaseProperty::GetResultPen() { return new Gdiplus::Pen(ResultPenColor(), 1.0f); }
