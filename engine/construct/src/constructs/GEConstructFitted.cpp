#include "GEConstructFitted.h"

#include "GEConstructFrame.h"

#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/CLQIntArray.h>
#include <lqdata/LQPoint3DArray.h>

namespace GEConstructFitted {

void AddConstructPoints(CGEMeasureBase& construct, const CGEMeasurePtrArray& measures)
{
    for (CGEMeasureBase* m : measures) {
        LQPoint3D p;
        if (m && m->GetConstructPoint(&p))
            GEConstructFrame::AddPoint(construct, p);
    }
}

void AddPolyPoints(CGEMeasureBase& construct, CGEMeasureBase* measure)
{
    LQPoint3DArray points;
    if (measure && measure->GetConstructPolyPoints(&points))
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            GEConstructFrame::AddPoint(construct, points[i]);
}

void AddPolyMeasures(CGEMeasureBase& construct, const CGEMeasurePtrArray& measures)
{
    CGEOptionDataBase* option = construct.GetOptionData();
    if (option) {
        AddConstructPoints(construct, measures);
        if (option->IsMultiModes())
            construct.FinishMultiMode();
    }
    if (!construct.GetGraphicObject() || !construct.GetGraphicObject()->IsFinished())
        GEConstructFrame::Fail(construct);
}

int IsInSelection(const CLQIntArray& order, const CGEMeasurePtrArray& measures)
{
    for (INT_PTR i = 0; i < order.GetSize(); ++i)
        if (order[i] < 0 || order[i] >= measures.GetSize())
            return 0;
    return 1;
}

int AddByPointOrder(CGEMeasureBase& construct, const CGEMeasurePtrArray& measures, const CGEInt2DArray& order,
                    int lineFirst)
{
    if (order.GetSize() > construct.GetMeasureStep() ||
        (lineFirst && (order.IsEmpty() || order[0].IsEmpty())))
        return 0;
    for (INT_PTR g = 0; g < order.GetSize(); ++g)
        if (!IsInSelection(order[g], measures))
            return 0;
    CGEOptionDataBase* record = construct.GetOptionData();
    for (INT_PTR g = 0; g < order.GetSize(); ++g) {
        const CLQIntArray& row = order[g];
        if (g == 0 && lineFirst) {
            LQPoint3DArray ends;
            CGEMeasureBase* line = measures[row[0]];
            if (line && line->GetConstructLine(&ends) && ends.GetSize() >= 2) {
                GEConstructFrame::AddPoint(construct, ends[0]);
                GEConstructFrame::AddPoint(construct, ends[1]);
            }
            continue;
        }
        for (INT_PTR i = 0; i < row.GetSize(); ++i) {
            LQPoint3D p;
            CGEMeasureBase* m = measures[row[i]];
            if (m && m->GetConstructPoint(&p))
                GEConstructFrame::AddPoint(construct, p);
        }
        if (record && record->IsMultiMode(static_cast<int>(g)))
            construct.FinishMultiMode();
    }
    return 1;
}

} // namespace GEConstructFitted
