/*
 * Previews the two bisectors of a pair of crossing lines given as four points. Calculate turns
 * those points into input, guide and result points; the Prepare methods then build paths from them
 * at a given scale, and the Draw methods paint the paths. m_option chooses which bisectors are
 * shown and bounded, while Calculate stores both whatever the option says.
 */
#include <gaugeengine/CGEOptionObjectBisectorLine.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

CGEOptionObjectBisectorLine::CGEOptionObjectBisectorLine(CLQGraphicObjectManager* manager)
    : CGEOptionObjectShape(manager, GEID_OPTION_BISECTOR_LINE)
{
    CGEOptionObjectBisectorLine::Initialize();
}

CGEOptionObjectBisectorLine::CGEOptionObjectBisectorLine(CGEOptionObjectBisectorLine& other)
    : CGEOptionObjectShape(other)
{
    // Initialize has to come before the assignment: it sets m_option back to kLine1 and
    // m_drawGuide to 0, so running it afterwards would wipe copied values.
    CGEOptionObjectBisectorLine::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectBisectorLine::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_drawGuide = 0;
    m_option = kLine1;
    CreateGuidePath(2);
    CreateInputPath(2);
    CreateResultPath(2);
    return 1;
}

int CGEOptionObjectBisectorLine::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    return geoption::AllLinesOrDistances(selected, 2);
}

void CGEOptionObjectBisectorLine::SetOption(unsigned long, CLQDataCell& value) { ReadBits(value, m_option); }

int CGEOptionObjectBisectorLine::Calculate()
{
    BeginCalculate(1);
    // Two points per line are needed; with fewer the method stops at 0 before any input point is
    // added.
    if (GetPointCount() < 4)
        return 0;
    LQPointF i0 = ShapePoint(0), i1 = ShapePoint(1), i2 = ShapePoint(2), i3 = ShapePoint(3);
    for (const LQPointF& p : {i0, i1, i2, i3})
        AddInput(p);
    LQPointF x, u0, u1;
    // The four inputs are already stored here, so lines that do not cross still leave their input
    // points behind although the result is 0.
    if (GetAngleBisectorLineType(i0, i1, i2, i3, x) != LQBLT_CROSSING)
        return 0;
    AlignLinePoints(x, i0, i1, i2, i3);
    AddGuide(i0);
    AddGuide(i2);
    // Lines the library will not bisect leave nothing to show, which is no error of the selection.
    if (GetAngleBisectorLine(i0, i1, i2, i3, x, u0, u1) <= 0)
        return 1;
    // Putting the crossing in front gives the order x, i0, i2, which PrepareGuidePath relies on
    // when it draws both legs from g[0].
    GetGuidePoints().InsertAt(0, x);

    LQPointF p, q;
    // The answer is mapped, not copied, into m_drawGuide: 1 becomes 2, 2 becomes 0 and 3 becomes
    // 1. Another answer abandons the calculation before any result point is added.
    switch (SelectAngleBisectorLine1(i0, i1, i2, i3, x, u0, u1, p, q)) {
    case 1:
        m_drawGuide = 2;
        break;
    case 2:
        m_drawGuide = 0;
        break;
    case 3:
        m_drawGuide = 1;
        break;
    default:
        return 0;
    }
    // The first bisector's ends go in before the second's, so the result order is two points for
    // kLine1 and then two for kLine2.
    AddResult(p);
    AddResult(q);
    if (SelectAngleBisectorLine2(i0, i1, i2, i3, x, u0, u1, p, q) < 1)
        return 0;
    AddResult(p);
    AddResult(q);
    return Succeed();
}

void CGEOptionObjectBisectorLine::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    if (!ShowsGuide())
        return;
    LQPointFArray g;
    PrepareGuidePoints(g, scale);
    LinePath(GetGuidePaths(), 0, g[0], g[1]);
    LinePath(GetGuidePaths(), 1, g[0], g[2]);
}

void CGEOptionObjectBisectorLine::PrepareInputPath(float scale) { PrepareLinePairInput(scale); }

void CGEOptionObjectBisectorLine::PrepareResultPath(float scale)
{
    // The options are separate bits, so one, both or neither bisector can be asked for.
    PrepareLinePairResult(scale, (m_option & kLine1) != 0, (m_option & kLine2) != 0);
}

void CGEOptionObjectBisectorLine::DrawGuide(Gdiplus::Graphics& graphics,
                                            CGEOptionObjectBaseProperty* property)
{
    if (ShowsGuide())
        CGEOptionObjectShape::DrawGuide(graphics, property);
}

void CGEOptionObjectBisectorLine::DrawResult(Gdiplus::Graphics& graphics,
                                             CGEOptionObjectBaseProperty* property)
{
    if (m_option & (kLine1 | kLine2))
        CGEOptionObjectShape::DrawResult(graphics, property);
}

int CGEOptionObjectBisectorLine::GetInputBoundRect(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, 4) : 0;
}

int CGEOptionObjectBisectorLine::GetResultBoundRect(LQRectF& rect)
{
    return GetLinePairResultBound(rect, (m_option & kLine1) != 0, (m_option & kLine2) != 0);
}

int CGEOptionObjectBisectorLine::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Bisector Line Option", m_option);
    ReadArchiveAttribute(element, "Draw Guide", m_drawGuide);
    return 1;
}

void CGEOptionObjectBisectorLine::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Bisector Line Option", m_option);
    WriteArchiveAttribute(element, "Draw Guide", m_drawGuide);
}

void CGEOptionObjectBisectorLine::AssignFields(CGEOptionObjectShape& other)
{
    // A shape of another class fails the cast and leaves both fields as they were.
    if (auto* o = dynamic_cast<CGEOptionObjectBisectorLine*>(&other)) {
        m_drawGuide = o->m_drawGuide;
        m_option = o->m_option;
    }
}

CLQGraphicObjectBase* CGEOptionObjectBisectorLine::GetClone()
{
    return new CGEOptionObjectBisectorLine(*this);
}
