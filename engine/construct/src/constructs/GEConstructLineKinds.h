#pragma once
// What the constructs drawn as a plain measuring line (distances, the Z difference) share beside their
// own calculation: their shape's style, draw points, display copy, device-point exchange and DXF block.

#include <gaugeengine/CGEMeasureDIMGroups.h>
#include <gaugeengine/CGEMeasureResults.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMeasureStringIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/LQPoint3DArray.h>
#include <lqdisplay/LQDIMStyle.h>

#include <vector>

class CGEMeasureBase;
class CLQGraphicObjectBase;
class CLQGraphicObjectManager;

namespace GEConstructLineKinds {

// No handles, the measure selection style; `dashed`: dash style 1, `arrows` also arrow style 4194368.
void InitializeShape(CLQGraphicObjectBase& shape, bool dashed, bool arrows);
// The shape's points: the first `count` result points on the canvas; path prepared, nested objects moved.
void ResetDrawPoints(CGEMeasureBase& measure, int count);
// The clone (taking ownership) with the first `count` result points, finished, added to the target, with
// the measure's dimensions; null (clone deleted) without target or enough result points.
CLQGraphicObjectBase* GraphicClone(CGEMeasureBase& measure, CLQGraphicObjectBase* clone, int count,
                                   CLQGraphicObjectManager* target);
// Point i becomes the only point of group i.
void SetGroupPoints(CGEMeasureBase& measure, const LQPoint3DArray& points);
// The colour of an entity drawn in its layer's colour.
inline constexpr int kDXFByLayer = 256;
// A block `name` + handle with one LINE from result point 0 to 1 on the layer in the colour, converted for
// the drawing; z kept when keepZ. Null without model, layer or two result points.
void* WriteLineDXF(CGEMeasureBase& measure, void* model, void* layer, const char* name, int colour,
                   bool keepZ);
// The first `count` result points through single precision, z 0, appended.
void FlatResultPoints(CGEMeasureBase& measure, int count, LQPoint3DArray& points);
// What follows the base calculation of the distance kinds: with bit 2 the difference of result points 0
// and 1 in the measure's coordinate system (z 0 when flat), with bit 1 the draw points again.
void FinishDistanceCalculate(CGEMeasureBase& measure, int flags, bool flat);

// The result indexes of the distance kinds.
enum DistanceResult
{
    kDistanceResult,
    kDifferenceResult,
};

// The distance kinds' dimensions: the distance, its X and its Y difference, each a length dimension.
template <class Kind> std::vector<GEMeasureDIMGroup<Kind>> DistanceDIMGroups()
{
    auto row = [](const GUID& element, void (Kind::*build)(CLQGraphicObjectBase*), int style, UINT caption) {
        return GEMeasureDIMGroup<Kind>{
            {CLQGUID(element)}, build, 0, GEID_DIM_LENGTH, style, 20.0f, 0.0f, 0, caption};
    };
    return {row(GEID_RESULT_DISTANCE, &Kind::AddDIMDistance, LQDIM_LENGTH_ALIGNED, IDS_GE_DIM_DISTANCE),
            row(GEID_RESULT_DISTANCE_DIFFERENCE_X, &Kind::AddDIMDiffX, LQDIM_LENGTH_X,
                IDS_GE_DIM_DISTANCE_DIFF_X),
            row(GEID_RESULT_DISTANCE_DIFFERENCE_Y, &Kind::AddDIMDiffY, LQDIM_LENGTH_Y,
                IDS_GE_DIM_DISTANCE_DIFF_Y)};
}

} // namespace GEConstructLineKinds

// A distance kind's dimension table, its three dimension builders and hooks, and the accessors of its
// distance and difference results.
#define GE_DEFINE_DISTANCE_KIND_RESULTS(Class)                                                               \
    const std::vector<GEMeasureDIMGroup<Class>>& Class::DIMGroups()                                          \
    {                                                                                                        \
        static const std::vector<GEMeasureDIMGroup<Class>> groups =                                          \
            GEConstructLineKinds::DistanceDIMGroups<Class>();                                                \
        return groups;                                                                                       \
    }                                                                                                        \
    GE_DEFINE_DIM_ROW(Class, Distance, 0)                                                                    \
    GE_DEFINE_DIM_ROW(Class, DiffX, 1)                                                                       \
    GE_DEFINE_DIM_ROW(Class, DiffY, 2)                                                                       \
    GE_DEFINE_DIM_GROUP_HOOKS(Class)                                                                         \
    void Class::SetResultDistance(const double& value)                                                       \
    {                                                                                                        \
        CGEMeasureResults::SetLength(*this, GEConstructLineKinds::kDistanceResult, value);                   \
    }                                                                                                        \
    double Class::GetResultDistance()                                                                        \
    {                                                                                                        \
        return CGEMeasureResults::GetLength(*this, GEConstructLineKinds::kDistanceResult);                   \
    }                                                                                                        \
    void Class::SetResultDistanceDiff(const LQSize3D& diff)                                                  \
    {                                                                                                        \
        CGEMeasureResults::SetDiff(*this, GEConstructLineKinds::kDifferenceResult, diff);                    \
    }                                                                                                        \
    LQSize3D Class::GetResultDistanceDiff()                                                                  \
    {                                                                                                        \
        return CGEMeasureResults::GetDiff(*this, GEConstructLineKinds::kDifferenceResult);                   \
    }
