#include <gaugeengine/CGEOptionObjectCrossingLines.h>

#include <gaugeengine/GEArchive.h>

#include <lqmath/GeometryConstruct.h>

CGEOptionObjectCrossingLines::CGEOptionObjectCrossingLines(CLQGraphicObjectManager* manager,
                                                           const CLQGUID& kind, const char* optionKey,
                                                           unsigned long first, unsigned long second)
    : CGEOptionObjectShape(manager, kind), m_optionKey(optionKey), m_first(first), m_second(second)
{
    CGEOptionObjectCrossingLines::Initialize();
}

int CGEOptionObjectCrossingLines::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_drawGuide = 0;
    m_option = m_first;
    CreateGuidePath(2);
    CreateInputPath(2);
    CreateResultPath(2);
    return 1;
}

void CGEOptionObjectCrossingLines::SetOption(unsigned long, CLQDataCell& value) { ReadBits(value, m_option); }

int CGEOptionObjectCrossingLines::PrepareCrossing(LQPointF points[4], LQPointF& crossing, LQPointF& u0,
                                                  LQPointF& u1)
{
    BeginCalculate(1);
    if (GetPointCount() < 4)
        return 0;
    for (int i = 0; i < 4; ++i) {
        points[i] = ShapePoint(i);
        AddInput(points[i]);
    }
    if (GetAngleBisectorLineType(points[0], points[1], points[2], points[3], crossing) != LQBLT_CROSSING)
        return 0;
    AlignLinePoints(crossing, points[0], points[1], points[2], points[3]);
    AddGuide(points[0]);
    AddGuide(points[2]);
    // Lines the library will not bisect leave nothing to show, which is no error of the selection.
    if (GetAngleBisectorLine(points[0], points[1], points[2], points[3], crossing, u0, u1) <= 0)
        return 1;
    GetGuidePoints().InsertAt(0, crossing);
    return 2;
}

void CGEOptionObjectCrossingLines::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    LQPointFArray g;
    if (PrepareGuidePoints(g, scale) < 3)
        return;
    LinePath(GetGuidePaths(), 0, g[0], g[1]);
    LinePath(GetGuidePaths(), 1, g[0], g[2]);
}

void CGEOptionObjectCrossingLines::PrepareResultPath(float scale)
{
    PrepareLinePairResult(scale, (m_option & m_first) != 0, (m_option & m_second) != 0);
}

void CGEOptionObjectCrossingLines::DrawResult(Gdiplus::Graphics& graphics,
                                              CGEOptionObjectBaseProperty* property)
{
    if (m_option & (m_first | m_second))
        CGEOptionObjectShape::DrawResult(graphics, property);
}

int CGEOptionObjectCrossingLines::GetInputBoundRect(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, 4) : 0;
}

int CGEOptionObjectCrossingLines::GetResultBoundRect(LQRectF& rect)
{
    return GetLinePairResultBound(rect, (m_option & m_first) != 0, (m_option & m_second) != 0);
}

int CGEOptionObjectCrossingLines::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, m_optionKey, m_option);
    ReadArchiveAttribute(element, "Draw Guide", m_drawGuide);
    return 1;
}

void CGEOptionObjectCrossingLines::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, m_optionKey, m_option);
    WriteArchiveAttribute(element, "Draw Guide", m_drawGuide);
}

void CGEOptionObjectCrossingLines::AssignFields(CGEOptionObjectShape& other)
{
    if (auto* o = dynamic_cast<CGEOptionObjectCrossingLines*>(&other)) {
        m_drawGuide = o->m_drawGuide;
        m_option = o->m_option;
    }
}
