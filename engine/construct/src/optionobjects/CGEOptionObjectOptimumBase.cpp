/*
 * Common part of the previews that fit one shape to many points by several methods. A derived
 * Calculate clears the old fits and reports each success with its texts through SetFit; drawing
 * then shows the one method picked by the option bits, with the text lines picked by the display
 * bits. The found flags and texts are parallel vectors indexed by method, and their length is
 * fixed at construction.
 */
#include <gaugeengine/CGEOptionObjectOptimumBase.h>

#include "GEOptimumPreview.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

#include <utility>

CGEOptionObjectOptimumBase::CGEOptionObjectOptimumBase(CLQGraphicObjectManager* manager, const CLQGUID& kind,
                                                       int methods)
    : CGEOptionObjectShape(manager, kind), m_found(static_cast<size_t>(methods), 0),
      m_texts(static_cast<size_t>(methods))
{
}

// Takes over the sizes, not the contents. AssignFields copies contents between vectors of equal
// length, so the sizes have to be right beforehand.
CGEOptionObjectOptimumBase::CGEOptionObjectOptimumBase(CGEOptionObjectOptimumBase& other)
    : CGEOptionObjectShape(other), m_found(other.m_found.size(), 0), m_texts(other.m_texts.size())
{
}

int CGEOptionObjectOptimumBase::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_methods = 0x1;
    m_display = 0;
    ResetFits();
    return 1;
}

void CGEOptionObjectOptimumBase::ResetFits()
{
    for (size_t k = 0; k < m_found.size(); ++k) {
        m_found[k] = 0;
        m_texts[k].clear();
    }
}

void CGEOptionObjectOptimumBase::SetFit(int method, std::vector<CString> texts)
{
    if (method < 0 || method >= MethodCount())
        return;
    m_found[static_cast<size_t>(method)] = 1;
    m_texts[static_cast<size_t>(method)] = std::move(texts);
}

// Sets the flag without touching the texts, so after loading a method can count as fitted while
// its texts are empty.
void CGEOptionObjectOptimumBase::SetFound(int method, int found)
{
    if (method >= 0 && method < MethodCount())
        m_found[static_cast<size_t>(method)] = found ? 1 : 0;
}

void CGEOptionObjectOptimumBase::SetOption(unsigned long kind, CLQDataCell& value)
{
    // The 0x1000 bit is tested first: a kind that also carries one of the 0x111 bits changes the
    // methods and leaves the display alone.
    if (kind & 0x1000)
        ReadBits(value, m_methods);
    else if (kind & 0x111)
        ReadBits(value, m_display);
}

int CGEOptionObjectOptimumBase::HasFit(int method) const
{
    return method >= 0 && method < MethodCount() ? m_found[static_cast<size_t>(method)] : 0;
}

std::vector<CString> CGEOptionObjectOptimumBase::GetTexts(int method) const
{
    return HasFit(method) ? m_texts[static_cast<size_t>(method)] : std::vector<CString>();
}

// Each method owns one hex digit of m_methods, and the lowest bit of that digit selects it: 0x1
// gives 0, 0x100 gives 2. With several set the lowest method wins, so 0x110 gives 1. With none set
// the result is -1, which HasFit turns down.
int CGEOptionObjectOptimumBase::GetChosenMethod() const
{
    for (int k = 0; k < MethodCount(); ++k)
        if (m_methods & (1ul << (4 * k)))
            return k;
    return -1;
}

std::vector<CString> CGEOptionObjectOptimumBase::GetPrintedLines() const
{
    return GEOptimumPreview::PrintedLines(GetTexts(GetChosenMethod()), m_display);
}

void CGEOptionObjectOptimumBase::PrepareTextPath()
{
    // Must come first, because m_textPath is dereferenced below.
    CreateTextPath();
    if (GetChosenMethod() >= 0 && m_display)
        GEOptimumPreview::BuildTextPath(*this, GetPrintedLines(), GetTextAlign(), *m_textPath);
}

void CGEOptionObjectOptimumBase::PrepareDrawPath()
{
    CGEOptionObjectShape::PrepareDrawPath();
    PrepareTextPath();
}

void CGEOptionObjectOptimumBase::Draw(Gdiplus::Graphics& graphics, float scale)
{
    CGEOptionObjectShape::Draw(graphics, scale);
    if (m_display && m_textPath)
        DrawText(graphics, scale, *m_textPath);
}

void CGEOptionObjectOptimumBase::DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (property)
        DrawPath(graphics, property->GetGuidePen(), GetGuidePaths());
}

void CGEOptionObjectOptimumBase::DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (property)
        DrawPath(graphics, property->GetInputPen3(), GetInputPaths());
}

void CGEOptionObjectOptimumBase::DrawResult(Gdiplus::Graphics& graphics,
                                            CGEOptionObjectBaseProperty* property)
{
    if (!property)
        return;
    // Group 0, the fitted shape, is drawn before group 1, so the filled markers with their
    // outlines lie on top of it.
    DrawOne(graphics, property->GetResultPen(), GetResultPaths(), 0);
    FillOne(graphics, property->GetSelectedBrush(), GetResultPaths(), 1);
    DrawOne(graphics, property->GetResultPen(), GetResultPaths(), 1);
}

void CGEOptionObjectOptimumBase::AssignFields(CGEOptionObjectShape& other)
{
    // A source of another kind, or with another number of methods, changes nothing; otherwise the
    // vectors would lose the length this object was built with.
    if (auto* o = dynamic_cast<CGEOptionObjectOptimumBase*>(&other);
        o && o->m_found.size() == m_found.size()) {
        m_methods = o->m_methods;
        m_display = o->m_display;
        m_found = o->m_found;
        m_texts = o->m_texts;
    }
}
