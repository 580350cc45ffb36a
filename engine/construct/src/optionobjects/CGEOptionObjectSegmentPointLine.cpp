/*
 * Marks points along a segment, either one at a set ratio or several evenly spaced. Setters and
 * ReadKeys store the option and its values, and UpdateHandleCount derives the number of dots from
 * them. Calculate takes the two ends as inputs; Draw paints the segment and then asks
 * GetControlHandlePoint for the place of each dot. The circle version overrides the value reading
 * and the dot position, so the shared steps here must not assume a straight segment.
 */
#include <gaugeengine/CGEOptionObjectSegmentPointLine.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

#include <lqdata/CLQDataCell.h>

#include <gdi/GdiplusGraphics.h>

#include <algorithm>
#include <cmath>

CGEOptionObjectSegmentPointLine::CGEOptionObjectSegmentPointLine(CLQGraphicObjectManager* manager)
    : CGEOptionObjectSegmentPointLine(manager, GEID_OPTION_SEGMENT_POINT_LINE)
{
}

CGEOptionObjectSegmentPointLine::CGEOptionObjectSegmentPointLine(CLQGraphicObjectManager* manager,
                                                                 const CLQGUID& kind)
    : CGEOptionObjectShape(manager, kind)
{
    CGEOptionObjectSegmentPointLine::Initialize();
}

CGEOptionObjectSegmentPointLine::CGEOptionObjectSegmentPointLine(CGEOptionObjectSegmentPointLine& other)
    : CGEOptionObjectSegmentPointLine(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectSegmentPointLine::Initialize()
{
    // The base sets the handle count to 0, and it stays there until a setter or ReadKeys calls
    // UpdateHandleCount.
    CGEOptionObjectShape::Initialize();
    m_segmentOption = kSegment;
    m_segmentRatio = 500;
    m_uniformRatio = kMinUniform;
    CreateInputPath(1);
    return 1;
}

int CGEOptionObjectSegmentPointLine::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    // An empty selection is refused first, since otherwise the check would be asked for zero
    // items.
    return selected.GetSize() > 0 &&
           geoption::AllLinesOrDistances(selected, static_cast<int>(selected.GetSize()));
}

// Bit 0x1 replaces the whole option mask, 0x10 and 0x100 carry a value, and other ids are ignored.
// If 0x1 is set together with a value bit, the value is not read.
void CGEOptionObjectSegmentPointLine::SetOption(unsigned long id, CLQDataCell& value)
{
    if (id & 0x1ul) {
        unsigned long bits = 0;
        if (ReadBits(value, bits))
            SetSegmentOption(bits);
    } else if (id & (0x10ul | 0x100ul)) {
        SetValue(id, value);
    }
}

void CGEOptionObjectSegmentPointLine::SetValue(unsigned long id, CLQDataCell& value)
{
    int v = 0;
    if (!value.GetData(v))
        return;
    if (id & 0x10ul)
        SetSegmentRatio(v);
    else
        SetUniformRatio(v);
}

void CGEOptionObjectSegmentPointLine::SetSegmentOption(unsigned long bits)
{
    m_segmentOption = bits;
    UpdateHandleCount();
}

// No recount is needed, because the single dot stays one dot at any ratio.
void CGEOptionObjectSegmentPointLine::SetSegmentRatio(int ratio) { m_segmentRatio = ratio; }

void CGEOptionObjectSegmentPointLine::SetUniformRatio(int count)
{
    // Fewer than two points would divide by zero when they are spaced.
    m_uniformRatio = std::clamp(count, kMinUniform, kMaxUniform);
    UpdateHandleCount();
}

// Must follow each change of the option or the count, as the handle count bounds both the drawing
// loop and the index test. The single-dot bit wins over the uniform bit, and with neither there
// are no dots.
void CGEOptionObjectSegmentPointLine::UpdateHandleCount()
{
    if (m_segmentOption & kSegment)
        SetControlHandleCount(1);
    else if (m_segmentOption & kUniform)
        SetControlHandleCount(GetUniformCount());
    else
        SetControlHandleCount(0);
}

int CGEOptionObjectSegmentPointLine::Calculate()
{
    LQPointF ends[2];
    if (!BeginWithInputs(ends, 2))
        return 0;
    return Succeed();
}

// Writes point only on success. The index test keeps t within 0 to 1 for evenly spaced dots.
int CGEOptionObjectSegmentPointLine::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (!IsCreatingComplete() || index < 0 || index >= GetControlHandleCount())
        return 0;
    float t = 0.0f;
    if (m_segmentOption & kSegment)
        t = static_cast<float>(m_segmentRatio) * 0.01f;
    else if (m_segmentOption & kUniform)
        t = static_cast<float>(index) / static_cast<float>(m_uniformRatio - 1);
    else
        return 0;
    const LQPointF p = GetSegmentPoint(In(0), In(1), t);
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        return 0;
    point = p;
    return 1;
}

void CGEOptionObjectSegmentPointLine::DrawControlHandle(Gdiplus::Graphics& graphics, float scale)
{
    auto* property = dynamic_cast<CGEOptionObjectBaseProperty*>(GetObjectProperty());
    if (!property || !IsCreatingComplete())
        return;
    const Gdiplus::Brush* brush = property->GetResultBrush();
    if (!brush)
        return;
    // The circle previews' dots turn about the middle of their square.
    LQPointF centre((In(0).X + In(1).X) * 0.5f, (In(0).Y + In(1).Y) * 0.5f);
    constexpr float half = kDotSize * 0.5f;
    for (int i = 0; i < GetControlHandleCount(); ++i) {
        LQPointF p;
        if (!GetControlHandlePoint(i, p, &centre))
            continue;
        // Only the position is scaled; the dot keeps its size at every scale, and subtracting half
        // centres it on the point.
        graphics.FillEllipse(brush,
                             Gdiplus::RectF(p.X * scale - half, p.Y * scale - half, kDotSize, kDotSize));
    }
}

// The dots come last so that the segment does not cover them.
void CGEOptionObjectSegmentPointLine::Draw(Gdiplus::Graphics& graphics, float scale)
{
    CGEOptionObjectShape::Draw(graphics, scale);
    DrawControlHandle(graphics, scale);
}

void CGEOptionObjectSegmentPointLine::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    if (PrepareInputPoints(in, scale, 0) >= 2)
        LinePath(GetInputPaths(), 0, in[0], in[1]);
}

int CGEOptionObjectSegmentPointLine::GetInputBoundRect(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, {In(0), In(1)}) : 0;
}

int CGEOptionObjectSegmentPointLine::ReadKeys(CLQArchiveElement* element)
{
    // Starting from the current values means a missing attribute changes nothing.
    unsigned long option = m_segmentOption;
    int ratio = m_segmentRatio, uniform = m_uniformRatio;
    ReadArchiveAttribute(element, "Segment Option", option);
    ReadArchiveAttribute(element, "Segment Ratio", ratio);
    ReadArchiveAttribute(element, "Uniform Ratio", uniform);
    // Through the setters: a stored count is kept in range, and the dots follow the option.
    m_segmentOption = option;
    SetSegmentRatio(ratio);
    // This call recounts the dots, so the option has to be stored before it.
    SetUniformRatio(uniform);
    return 1;
}

void CGEOptionObjectSegmentPointLine::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Segment Option", m_segmentOption);
    WriteArchiveAttribute(element, "Segment Ratio", m_segmentRatio);
    WriteArchiveAttribute(element, "Uniform Ratio", m_uniformRatio);
}

void CGEOptionObjectSegmentPointLine::AssignFields(CGEOptionObjectShape& other)
{
    if (auto* o = dynamic_cast<CGEOptionObjectSegmentPointLine*>(&other)) {
        m_segmentOption = o->m_segmentOption;
        m_segmentRatio = o->m_segmentRatio;
        m_uniformRatio = o->m_uniformRatio;
        // Copied rather than recounted, because the circle version runs this before it has taken
        // over its own step, and a recount would use the old one.
        SetControlHandleCount(o->GetControlHandleCount());
    }
}

CLQGraphicObjectBase* CGEOptionObjectSegmentPointLine::GetClone()
{
    return new CGEOptionObjectSegmentPointLine(*this);
}
