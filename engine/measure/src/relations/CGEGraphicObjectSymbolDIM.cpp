/*
 * Draws a line dimension with a geometry symbol in a box: points 0 and 1 are the line's ends and
 * point 2 is the box centre. The figure path holds the line work and a second path the symbol,
 * since Draw strokes them with different pens. Drawing and hit testing get their scaled points and
 * box from the same helper, so they agree. Derived classes pass in the archive child name and the
 * default symbol.
 */
#include <gaugeengine/CGEGraphicObjectSymbolDIM.h>

#include <gaugeengine/CGESymbol.h>
#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqmath/CLQGeometryHitTest.h>

#include <lqdata/CLQArchiveElement.h>

CGEGraphicObjectSymbolDIM::CGEGraphicObjectSymbolDIM(CLQGraphicObjectManager* manager,
                                                     const char* archiveName, GEGeometrySymbol defaultSymbol)
    : CLQGraphicObjectLine(manager), m_archiveName(archiveName), m_defaultSymbol(defaultSymbol),
      m_symbol(defaultSymbol)
{
    CGEGraphicObjectSymbolDIM::Initialize();
}

int CGEGraphicObjectSymbolDIM::Initialize()
{
    CLQGraphicObjectTextBoxProperty style;
    style.SetDashStyle(LQDS_DASH);
    SetObjectProperty(&style);
    CreateTextPath();
    // Initialising again puts the default back in place of a symbol that was read or assigned.
    m_symbol = m_defaultSymbol;
    return 1;
}

bool CGEGraphicObjectSymbolDIM::canvasPoints(LQPointFArray& points, LQRectF& box)
{
    if (PrepareDrawPoints(points, GetDisplayScale()) <= 2)
        return false;
    // The box is added after the points are scaled, so its size does not follow the display scale.
    // A side of 20 round (100, 50) would start at (90, 40).
    const float half = kSymbolBox / 2;
    box = LQRectF(points[2].X - half, points[2].Y - half, kSymbolBox, kSymbolBox);
    return true;
}

void CGEGraphicObjectSymbolDIM::PrepareDrawPath()
{
    if (GetPointCount() < 3)
        return;
    Gdiplus::GraphicsPath& figure = ResetFigurePath();
    if (!m_textPath)
        CreateTextPath();
    // Both paths are emptied before the points are checked, so a failed check leaves nothing stale
    // to draw.
    m_textPath->Reset();
    LQPointFArray points;
    LQRectF box;
    if (!canvasPoints(points, box))
        return;
    CGESymbol::GetSymbolDIMPath(figure, box, points[0], points[1], 1.0f);
    CGESymbol::GetSymbolPath(*m_textPath, box, m_symbol, 1.0f);
}

void CGEGraphicObjectSymbolDIM::Draw(Gdiplus::Graphics& g, float scale)
{
    CLQGraphicObjectBase::Draw(g, scale);
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m_property);
    if (!style || !m_textPath)
        return;
    Gdiplus::Pen* pen = style->GetFontPen();
    if (pen)
        g.DrawPath(pen, m_textPath);
    style->DeletePen(pen);
}

int CGEGraphicObjectSymbolDIM::HitTest(LQRectF rect)
{
    LQPointFArray points;
    LQRectF box;
    if (!IsCreatingComplete() || !canvasPoints(points, box))
        return 0;
    const float w = m_property ? m_property->GetLineWeight() : 1.0f;
    if (CLQGeometryHitTest::HitTestLine(rect, points[0], points[1], w))
        return 1;
    return CLQGeometryHitTest::HitTestRect(rect, box, w, 1) ? 1 : 0;
}

int CGEGraphicObjectSymbolDIM::Read(CLQArchiveElement* element)
{
    CLQGraphicObjectBase::Read(element);
    CLQArchiveElement* child = element ? element->GetChild(m_archiveName) : nullptr;
    if (!child)
        return 0;
    // Starts from the current symbol, which stays in force when the attribute cannot be read; the
    // read still counts as done.
    int symbol = m_symbol;
    if (ReadArchiveAttribute(child, "Geometry Symbol", symbol))
        m_symbol = static_cast<GEGeometrySymbol>(symbol);
    return 1;
}

int CGEGraphicObjectSymbolDIM::Write(CLQArchiveElement* element)
{
    CLQGraphicObjectBase::Write(element);
    CLQArchiveElement* child = element ? element->AddChild(m_archiveName) : nullptr;
    if (!child)
        return 0;
    WriteArchiveAttribute(child, "Geometry Symbol", static_cast<int>(m_symbol));
    return 1;
}

CLQGraphicObjectBase& CGEGraphicObjectSymbolDIM::operator=(CLQGraphicObjectBase& other)
{
    RemoveAll();
    CLQGraphicObjectBase::operator=(other);
    // Another kind of graphic carries no symbol, and the present one is then kept.
    if (auto* source = dynamic_cast<CGEGraphicObjectSymbolDIM*>(&other))
        m_symbol = source->m_symbol;
    return *this;
}
