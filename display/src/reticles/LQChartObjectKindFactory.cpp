/*
 * Maps reticle kind GUIDs to their classes through one table, which both functions search from the
 * top. Creation and the kind test therefore agree on which kinds exist, and a new kind needs just
 * a row here.
 */
#include "LQChartObjectKindFactory.h"

#include <lqdisplay/CLQChartObjectAngle.h>
#include <lqdisplay/CLQChartObjectCircle.h>
#include <lqdisplay/CLQChartObjectCrossHair.h>
#include <lqdisplay/CLQChartObjectGrid.h>
#include <lqdisplay/CLQChartObjectRadius.h>
#include <lqdisplay/CLQChartObjectRadiusAngle.h>
#include <lqdisplay/CLQChartObjectRadiusAngleEx.h>
#include <lqdisplay/CLQChartObjectRadiusGrid.h>
#include <lqdisplay/CLQChartObjectRect.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

namespace {

using Creator = CLQChartObjectBase* (*)(CLQGraphicObjectManager*);

// Gives each class a creator with the same signature, so that all fit into one table; the class
// needs a constructor that takes a manager.
template <class Kind> CLQChartObjectBase* make(CLQGraphicObjectManager* manager) { return new Kind(manager); }

struct ChartKind
{
    GUID kind;
    Creator create;
};

const ChartKind kCharts[] = {
    {LQGUID_CHART_CROSSHAIR, make<CLQChartObjectCrossHair>},
    {LQGUID_CHART_ANGLE, make<CLQChartObjectAngle>},
    {LQGUID_CHART_CIRCLE, make<CLQChartObjectCircle>},
    {LQGUID_CHART_RECT, make<CLQChartObjectRect>},
    {LQGUID_CHART_RADIUS, make<CLQChartObjectRadius>},
    {LQGUID_CHART_GRID, make<CLQChartObjectGrid>},
    {LQGUID_CHART_RADIUSANGLE, make<CLQChartObjectRadiusAngle>},
    {LQGUID_CHART_RADIUSGRID, make<CLQChartObjectRadiusGrid>},
    {LQGUID_CHART_RADIUSANGLEEX, make<CLQChartObjectRadiusAngleEx>},
};

} // namespace

CLQChartObjectBase* LQF_CreateChartObject(const CLQGUID& kind, CLQGraphicObjectManager* manager)
{
    for (const ChartKind& chart : kCharts)
        if (kind == CLQGUID(chart.kind))
            return chart.create(manager);
    return nullptr;
}

bool LQF_IsChartKind(const CLQGUID& kind)
{
    for (const ChartKind& chart : kCharts)
        if (kind == CLQGUID(chart.kind))
            return true;
    return false;
}
