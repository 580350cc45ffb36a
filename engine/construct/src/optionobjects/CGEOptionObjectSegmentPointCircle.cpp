/*
 * Places dots on a circle, either one at a chosen angle or several at an even step. It reuses the
 * line version's option handling and dot drawing but replaces the ratios with angles. Calculate
 * stores the two corners of the circle's square as inputs, and the inherited drawing code takes
 * their middle as the centre for GetControlHandlePoint.
 */
#include <gaugeengine/CGEOptionObjectSegmentPointCircle.h>

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/Geometry2D.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kCircleChild = "Option Object Segment Point Circle";

} // namespace

CGEOptionObjectSegmentPointCircle::CGEOptionObjectSegmentPointCircle(CLQGraphicObjectManager* manager)
    : CGEOptionObjectSegmentPointCircle(manager, GEID_OPTION_SEGMENT_POINT_CIRCLE)
{
}

CGEOptionObjectSegmentPointCircle::CGEOptionObjectSegmentPointCircle(CLQGraphicObjectManager* manager,
                                                                     const CLQGUID& kind)
    : CGEOptionObjectSegmentPointLine(manager, kind)
{
    CGEOptionObjectSegmentPointCircle::Initialize();
}

CGEOptionObjectSegmentPointCircle::CGEOptionObjectSegmentPointCircle(CGEOptionObjectSegmentPointCircle& other)
    : CGEOptionObjectSegmentPointCircle(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectSegmentPointCircle::Initialize()
{
    CGEOptionObjectSegmentPointLine::Initialize();
    // The step must be non-zero before GetUniformCount divides by it; the default of 90 gives 4
    // dots.
    m_segmentAngle = 180.0f;
    m_uniformAngle = 90.0f;
    return 1;
}

// Reached through the inherited SetOption, which lets only the 0x10 and 0x100 ids through. The
// cell is read as a float here, not as an int.
void CGEOptionObjectSegmentPointCircle::SetValue(unsigned long id, CLQDataCell& value)
{
    float v = 0.0f;
    if (!ReadFloat(value, v))
        return;
    if (id & 0x10ul)
        SetSegmentAngle(v);
    else
        SetUniformAngle(v);
}

// Only exactly 360 is folded to 0; other finite angles are kept as given, and a non-finite one
// leaves the old value.
void CGEOptionObjectSegmentPointCircle::SetSegmentAngle(float angle)
{
    if (std::isfinite(angle))
        m_segmentAngle = angle == 360.0f ? 0.0f : angle;
}

void CGEOptionObjectSegmentPointCircle::SetUniformAngle(float step)
{
    // NaN compares false with both limits, so clamp would let it through.
    if (!std::isfinite(step))
        return;
    // A step of 0 or less would give endless dots, one above 180 fewer than two.
    m_uniformAngle = std::clamp(step, kMinStep, kMaxStep);
    UpdateHandleCount();
}

// Rounds to the nearest whole number: a step of 100 gives 3.6 and so 4 dots, at 0, 100, 200 and
// 300 degrees.
int CGEOptionObjectSegmentPointCircle::GetUniformCount() const
{
    return static_cast<int>(std::lround(360.0f / m_uniformAngle));
}

int CGEOptionObjectSegmentPointCircle::GetRadius(float& radius)
{
    radius = GetRadiusValue();
    return 1;
}

int CGEOptionObjectSegmentPointCircle::Calculate()
{
    BeginCalculate(1);
    LQPointF topLeft, bottomRight;
    // The negated comparison also turns away a NaN radius. Both tests precede AddInput, so a
    // failed run leaves the input group empty.
    if (GetPointCount() < 1 || !(GetRadiusValue() > 0.0f) ||
        !CircleSquare(ShapePoint(0), GetRadiusValue(), topLeft, bottomRight))
        return 0;
    AddInput(topLeft);
    AddInput(bottomRight);
    return Succeed();
}

int CGEOptionObjectSegmentPointCircle::GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre)
{
    if (!centre || !IsCreatingComplete() || index < 0 || index >= GetControlHandleCount())
        return 0;
    float angle = 0.0f;
    // Subtracting from 360 reverses the direction of turn: with a step of 90, dots 0 to 3 use 360,
    // 270, 180 and 90. The single-dot option wins if both bits are set.
    if (GetSegmentOption() & kSegment)
        angle = 360.0f - m_segmentAngle;
    else if (GetSegmentOption() & kUniform)
        angle = 360.0f - static_cast<float>(index) * m_uniformAngle;
    else
        return 0;
    const LQPointF p = GetPointFromCircle(*centre, GetRadiusValue(), angle);
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        return 0;
    point = p;
    return 1;
}

void CGEOptionObjectSegmentPointCircle::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    if (PrepareInputPoints(in, scale, 0) >= 2)
        CirclePath(GetInputPaths(), 0, in[0], in[1]);
}

// The angles have their own child beside the line data, so a missing child returns 0 although the
// line part is already loaded. A missing attribute keeps the current angle, and SetUniformAngle
// recounts the dots from the step just read.
int CGEOptionObjectSegmentPointCircle::Read(CLQArchiveElement* element)
{
    const int line = CGEOptionObjectSegmentPointLine::Read(element);
    CLQArchiveElement* child = element ? element->GetChild(kCircleChild) : nullptr;
    if (!child)
        return 0;
    float segment = m_segmentAngle, step = m_uniformAngle;
    ReadArchiveAttribute(child, "Segment Angle", segment);
    ReadArchiveAttribute(child, "Uniform Angle", step);
    SetSegmentAngle(segment);
    SetUniformAngle(step);
    return line;
}

int CGEOptionObjectSegmentPointCircle::Write(CLQArchiveElement* element)
{
    const int line = CGEOptionObjectSegmentPointLine::Write(element);
    CLQArchiveElement* child = element ? element->AddChild(kCircleChild) : nullptr;
    if (!child)
        return 0;
    WriteArchiveAttribute(child, "Segment Angle", m_segmentAngle);
    WriteArchiveAttribute(child, "Uniform Angle", m_uniformAngle);
    return line;
}

void CGEOptionObjectSegmentPointCircle::AssignFields(CGEOptionObjectShape& other)
{
    CGEOptionObjectSegmentPointLine::AssignFields(other);
    if (auto* o = dynamic_cast<CGEOptionObjectSegmentPointCircle*>(&other)) {
        m_segmentAngle = o->m_segmentAngle;
        m_uniformAngle = o->m_uniformAngle;
    }
}

CLQGraphicObjectBase* CGEOptionObjectSegmentPointCircle::GetClone()
{
    return new CGEOptionObjectSegmentPointCircle(*this);
}
