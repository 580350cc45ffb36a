/*
 * Draws a box that carries a string, with the box outline in one path and the glyph outlines in a
 * second, m_textPath. PrepareDrawPath builds both from the corner points, the text and the text
 * box property, and Draw then paints the finished text path over what the base class draws. The
 * string is a member of the object, while its font comes from the property. Typing by hand starts
 * from the point that finishes the box or from a double click, and the paths are rebuilt when the
 * input reports a result.
 */
#include <lqdisplay/CLQGraphicObjectTextBox.h>

#include "support/LQArchiveFields.h"
#include "LQGraphicObjectSupport.h"
#include "LQShapeSupport.h"

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqmath/CLQGeometryObject.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

CLQGraphicObjectTextBox::CLQGraphicObjectTextBox()
{
    CLQGraphicObjectTextBox::Initialize();
    SetShape(LQGUID_GRAPHIC_TEXTBOX);
}

CLQGraphicObjectTextBox::CLQGraphicObjectTextBox(CLQGraphicObjectTextBox& other) : CLQGraphicObjectBox()
{
    CLQGraphicObjectTextBox::Initialize();
    SetShape(LQGUID_GRAPHIC_TEXTBOX);
    // The cast selects the operator that takes a base reference; with a text box on both sides, an
    // assignment operator taking a text box would be the closer match.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQGraphicObjectTextBox::CLQGraphicObjectTextBox(CLQGraphicObjectManager* manager)
    : CLQGraphicObjectBox(manager)
{
    CLQGraphicObjectTextBox::Initialize();
    SetShape(LQGUID_GRAPHIC_TEXTBOX);
}

CLQGraphicObjectBase* CLQGraphicObjectTextBox::GetClone() { return CloneAs<CLQGraphicObjectTextBox>(); }

int CLQGraphicObjectTextBox::Initialize()
{
    // GetTextBound and PrepareDrawPath look for a property of this class. With another one the
    // bound is an empty size and no glyphs are laid out.
    CLQGraphicObjectTextBoxProperty text;
    SetObjectProperty(&text);
    CreateTextPath();
    return 1;
}

void CLQGraphicObjectTextBox::SetText(CString& text)
{
    // Only the string changes here; laying out the glyphs again is the work of PrepareDrawPath.
    m_text = text;
    if (m_manager)
        m_manager->RepaintCanvas();
}

LQSizeF CLQGraphicObjectTextBox::GetTextBound()
{
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m_property);
    return style ? CLQGraphicObjectDrawUtil::GetStringBound(m_text, style->GetLogFont()) : LQSizeF();
}

void CLQGraphicObjectTextBox::AddPoint(const LQPointF& point)
{
    // Taken before the point is added, so that only the point that completes the box opens the
    // input and further points on a finished box do not.
    const int wasFinished = IsFinished();
    CLQGraphicObjectBox::AddPoint(point);
    // A pasted text box brings its text; only one drawn by hand asks for it.
    if (!wasFinished && IsFinished() && !CLQGraphicObjectManager::IsClipboardPasteMode() &&
        ShowInputTextControl())
        PrepareDrawPath();
}

void CLQGraphicObjectTextBox::PrepareDrawPath()
{
    // Leaves before any reset, so with fewer than three points both paths stay as they were.
    if (GetPointCount() < 3)
        return;
    Gdiplus::GraphicsPath& path = ResetFigurePath();
    // Emptied before the checks below, so that a missing style or a failed layout leaves no old
    // text behind.
    if (m_textPath)
        m_textPath->Reset();
    else
        CreateTextPath();
    const float scale = GetDisplayScale();
    LQPointFArray points;
    if (PrepareDrawPoints(points, scale) > 3)
        CLQGeometryObject::GetRectPath(path, points.GetData(), 4, 0.0f, 1.0f);
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m_property);
    // The outline used corners that were already scaled. The text takes them at scale 1, because
    // GetStringPath receives the scale as an argument of its own.
    LQPointFArray corners;
    if (!style || !m_textPath || PrepareDrawPoints(corners, 1.0f) < 4)
        return;
    // The text is laid out in the box as if unrotated, then turned with it.
    LQRectF rect;
    LQPointF centre;
    float angle = 0;
    if (CLQGeometryObject::GetHorizonRect(corners.GetData(), rect, centre, angle))
        CLQGraphicObjectDrawUtil::GetStringPath(*m_textPath, m_text, rect, style, scale, angle, centre);
}

void CLQGraphicObjectTextBox::Draw(Gdiplus::Graphics& g, float scale)
{
    CLQGraphicObjectBase::Draw(g, scale);
    if (!m_text.IsEmpty() && m_textPath)
        DrawText(g, scale, *m_textPath);
}

int CLQGraphicObjectTextBox::Read(CLQArchiveElement* element)
{
    // The box part is read first and stays read even when the "Text Box" child is missing and the
    // result is 0. A child without a readable "String" still counts as success and keeps the
    // present text.
    const int result = CLQGraphicObjectBox::Read(element);
    CLQArchiveElement* child = element ? element->GetChild("Text Box") : nullptr;
    if (!result || !child)
        return 0;
    CString text;
    if (LQF_ReadTypedAttribute(child, "String", LQDT_TEXT, text))
        m_text = text;
    return 1;
}

int CLQGraphicObjectTextBox::Write(CLQArchiveElement* element)
{
    if (!CLQGraphicObjectBox::Write(element))
        return 0;
    // Read looks up these same two names, so they have to change together.
    CLQArchiveElement* child = element->AddChild("Text Box");
    if (!child)
        return 0;
    child->AddAttribute(CLQDataCell(m_text), "String");
    return 1;
}

CLQGraphicObjectBase& CLQGraphicObjectTextBox::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBase::operator=(other);
    // The source may be any graphic object; one that is no text box leaves the text of this object
    // alone.
    if (auto* text = dynamic_cast<CLQGraphicObjectTextBox*>(&other))
        m_text = text->m_text;
    return *this;
}

int CLQGraphicObjectTextBox::OnSetCursor(const LQPointF& point)
{
    return SetBoxCursor(point, IDC_LQ_CREATE_TEXTBOX);
}

int CLQGraphicObjectTextBox::OnLButtonDblClk(UINT, LQPointF)
{
    if (ShowInputTextControl())
        PrepareDrawPath();
    return 1;
}
