/*
 * Shows the tangent of a circle at a chosen angle. Calculate stores just the centre and the
 * corners of the circle's square; the tangent itself is worked out by GetTangentLine each time
 * _Draw runs. A new angle therefore shows at the next drawing without a call to Calculate.
 */
#include <gaugeengine/CGEOptionObjectLineCircle.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryConstruct.h>

#include <gdi/GdiplusGraphics.h>

#include <cmath>

CGEOptionObjectLineCircle::CGEOptionObjectLineCircle(CLQGraphicObjectManager* manager)
    : CGEOptionObjectLineCircle(manager, GEID_OPTION_LINE_CIRCLE)
{
}

CGEOptionObjectLineCircle::CGEOptionObjectLineCircle(CLQGraphicObjectManager* manager, const CLQGUID& kind)
    : CGEOptionObjectShape(manager, kind)
{
    CGEOptionObjectLineCircle::Initialize();
}

CGEOptionObjectLineCircle::CGEOptionObjectLineCircle(CGEOptionObjectLineCircle& other)
    : CGEOptionObjectShape(other)
{
    CGEOptionObjectLineCircle::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectLineCircle::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_tangentAngle = 0.0f;
    CreateInputPath(1);
    // No result path is needed, since _Draw paints the tangent straight from its end points.
    CreateResultPath(0);
    return 1;
}

void CGEOptionObjectLineCircle::SetOption(unsigned long id, CLQDataCell& value)
{
    float angle = 0.0f;
    // The angle is taken if bit 0 of the id is set and the cell reads as a float; otherwise the
    // old one stays.
    if ((id & 0x1ul) && ReadFloat(value, angle))
        SetTangentAngle(angle);
}

void CGEOptionObjectLineCircle::SetTangentAngle(float angle)
{
    // Removes whole turns and keeps the sign: 725 becomes 5, -400 becomes -40 and 360 becomes 0.
    if (std::fabs(angle) >= 360.0f)
        angle -= std::trunc(angle / 360.0f) * 360.0f;
    m_tangentAngle = angle;
}

int CGEOptionObjectLineCircle::GetRadius(float& radius)
{
    radius = GetRadiusValue();
    return 1;
}

int CGEOptionObjectLineCircle::Calculate()
{
    SetCalculated(0);
    // Emptied before the point count is tested, so a failed call leaves no inputs from an earlier
    // circle.
    GetInputGroup(0)->RemoveAll();
    if (GetPointCount() < 1)
        return 0;
    const LQPointF m = ShapePoint(0);
    const float r = GetRadiusValue();
    // Input 0 is the centre, 1 and 2 are opposite corners of the square. GetTangentLine,
    // PrepareInputPath and the bounding box depend on this order.
    AddInput(m);
    AddInput(LQPointF(m.X - r, m.Y - r));
    AddInput(LQPointF(m.X + r, m.Y + r));
    return Succeed();
}

int CGEOptionObjectLineCircle::GetTangentLine(float scale, LQPointF& e1, LQPointF& e2)
{
    if (!IsInputComplete())
        return 0;
    // Centre and radius are scaled here, so the end points come out in display coordinates and
    // must not be scaled again.
    const LQPointF centre(In(0).X * scale, In(0).Y * scale);
    const float radius = GetRadiusValue() * scale;
    // Subtracting from 360 reverses the direction in which the angle counts: 90 is passed on as
    // 270.
    const LQPointF t = GetPointFromCircle(centre, radius, 360.0f - m_tangentAngle);
    return GetTangentLinesFromCircle(centre, radius, t, e1, e2) > 0 ? 1 : 0;
}

void CGEOptionObjectLineCircle::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    CirclePath(GetInputPaths(), 0, in[1], in[2]);
}

void CGEOptionObjectLineCircle::_Draw(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property)
{
    auto* style = dynamic_cast<CGEOptionObjectBaseProperty*>(property);
    if (!style)
        return;
    // The base drawing comes first, so the tangent is painted over the circle.
    CGEOptionObjectShape::_Draw(graphics, property);
    LQPointF e1, e2;
    if (IsResultComplete() && GetTangentLine(GetDisplayScale(), e1, e2))
        graphics.DrawLine(style->GetResultPen(), e1.X, e1.Y, e2.X, e2.Y);
}

int CGEOptionObjectLineCircle::GetInputBoundRect(LQRectF& rect)
{
    if (!IsInputComplete())
        return 0;
    const LQPointF m = In(0);
    // Measured from the centre to a corner, which is the radius times the square root of 2. A
    // radius of 10 gives a box reaching about 14.1 to each side.
    const float half = geoption::Distance(m, In(1));
    rect = LQRectF(LQPointF(m.X - half, m.Y - half), LQPointF(m.X + half, m.Y + half));
    return 1;
}

int CGEOptionObjectLineCircle::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Tangent Angle", m_tangentAngle);
    return 1;
}

void CGEOptionObjectLineCircle::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Tangent Angle", m_tangentAngle);
}

void CGEOptionObjectLineCircle::AssignFields(CGEOptionObjectShape& other)
{
    if (auto* o = dynamic_cast<CGEOptionObjectLineCircle*>(&other))
        m_tangentAngle = o->m_tangentAngle;
}

CLQGraphicObjectBase* CGEOptionObjectLineCircle::GetClone() { return new CGEOptionObjectLineCircle(*this); }
