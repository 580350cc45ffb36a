#include "GEConstructFrame.h"

#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEToolType.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdisplay/CLQGraphicObjectBase.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace GEConstructFrame {

void Initialize(CGEMeasureBase& construct, const GUID& kind, bool keepNames)
{
    std::vector<CString> names;
    if (keepNames && construct.GetMeasureTool()) {
        names.resize(static_cast<size_t>(std::max(0, construct.GetMeasureTool()->GetLanguageCount())));
        if (!names.empty())
            construct.GetMeasureTool()->GetName(names.data());
    }
    construct.SetMeasureTool(GetGEConstructToolManager().FindTool(CLQGUID(kind)));
    if (CGETool* tool = construct.GetMeasureTool()) {
        tool->SetToolType(GETOOL_MEASURE);
        if (!names.empty() && static_cast<int>(names.size()) == tool->GetLanguageCount())
            tool->SetName(names.data());
    }
    construct.SetDXFColor(kDXFColor);
}

int Fail(CGEMeasureBase& construct)
{
    construct.SetCalcFailed(1);
    return 0;
}

int PlanePoints(CGEMeasureBase& construct, int group, int minimum, LQPoint3DArray& points)
{
    LQPoint3DArray* source = construct.GetDevicePointArray(group);
    if (!source || source->GetSize() < minimum)
        return 0;
    points.Copy(*source);
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        if (!std::isfinite(points[i].X) || !std::isfinite(points[i].Y) || !std::isfinite(points[i].Z))
            return 0;
    CGEHelper::Prepare2DPoints(points);
    return 1;
}

void AddPoint(CGEMeasureBase& construct, const LQPoint3D& point) { construct.AddDevicePoint(point, -1); }

CGEMeasureBase* FirstMeasure(const CGEMeasurePtrArray& measures)
{
    for (CGEMeasureBase* m : measures)
        if (m)
            return m;
    return nullptr;
}

} // namespace GEConstructFrame

namespace GEConstructFrame {

int IsTwoLines(const CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() != 2)
        return 0;
    for (CGEMeasureBase* m : measures) {
        const GEObjectType type = m ? CGEHelper::GetObjectType(m) : GEOBJECT_NONE;
        if (type != GEOBJECT_LINE && type != GEOBJECT_DISTANCE)
            return 0;
    }
    return 1;
}

void AddLinePoints(CGEMeasureBase& construct, const CGEMeasurePtrArray& measures)
{
    for (CGEMeasureBase* m : measures) {
        LQPoint3DArray ends;
        if (m && m->GetConstructLine(&ends))
            for (INT_PTR i = 0; i < ends.GetSize(); ++i)
                AddPoint(construct, ends[i]);
    }
}

} // namespace GEConstructFrame

namespace GEConstructFrame {

int ReadRadius(CLQArchiveElement* element, CLQArchiveElement* measurePart, const char* name, double& radius)
{
    CLQArchiveElement* own = measurePart && element ? element->GetChild(name) : nullptr;
    double value = 0.0;
    if (!own || !ReadArchiveAttribute(own, "Radius", value) || !std::isfinite(value))
        return 0;
    radius = value;
    return 1;
}

int WriteRadius(CLQArchiveElement* element, CLQArchiveElement* measurePart, const char* name, double radius)
{
    CLQArchiveElement* own = measurePart && element ? element->AddChild(name) : nullptr;
    return own && WriteArchiveAttribute(own, "Radius", radius) ? 1 : 0;
}

} // namespace GEConstructFrame

namespace GEConstructFrame {

int ReadValues(CLQArchiveElement* element, CLQArchiveElement* measurePart, const char* name,
               const char* const* keys, double* values, int count)
{
    CLQArchiveElement* own = measurePart && element ? element->GetChild(name) : nullptr;
    if (!own)
        return 0;
    std::vector<double> read(static_cast<std::size_t>(count), 0.0);
    for (int i = 0; i < count; ++i)
        if (!ReadArchiveAttribute(own, keys[i], read[static_cast<std::size_t>(i)]))
            return 0;
    std::copy(read.begin(), read.end(), values);
    return 1;
}

int WriteValues(CLQArchiveElement* element, CLQArchiveElement* measurePart, const char* name,
                const char* const* keys, const double* values, int count)
{
    CLQArchiveElement* own = measurePart && element ? element->AddChild(name) : nullptr;
    if (!own)
        return 0;
    for (int i = 0; i < count; ++i)
        if (!WriteArchiveAttribute(own, keys[i], values[i]))
            return 0;
    return 1;
}

void TakeGroups(CGEMeasureBase& construct, LQPoint3DArray* groups, int count)
{
    // The record carries the group count a stored construct is read back with.
    if (CGEOptionDataBase* option = construct.GetOptionData())
        option->SetMeasureStep(count);
    for (int g = 0; g < count; ++g) {
        LQPoint3DArray* group = construct.GetDevicePointArray(g);
        if (!group) {
            Fail(construct);
            return;
        }
        group->Copy(groups[g]);
    }
    construct.SetCurrentStep(count - 1);
    construct.Calculate(GEMCALC_ALL);
    if (CLQGraphicObjectBase* shape = construct.GetGraphicObject())
        shape->SetFinished(1);
}

} // namespace GEConstructFrame
