/*
 * Manages dimension objects that stand for a whole group of result rows of a measure. Each row
 * stores a dimension id; as long as one row of the group leads to an existing object, Show and
 * Hide refresh that object instead of building or deleting one. The measure supplies the actual
 * work through the build and refresh callbacks. Lookups go through the manager of the measure's
 * graphic object.
 */
#include <gaugeengine/CGEMeasureDIMGroups.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEResources.h>

#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

namespace {

CLQGraphicObjectManager* managerOf(CGEMeasureBase& measure)
{
    CLQGraphicObjectBase* shape = measure.GetGraphicObject();
    return shape ? shape->GetGraphicManager() : nullptr;
}

// The rows of the group, or an empty list when one is missing.
std::vector<CGEResultElement*> rowsOf(CGEMeasureBase& measure, CLQGUIDArray& group)
{
    std::vector<CGEResultElement*> rows;
    for (INT_PTR i = 0; i < group.GetSize(); ++i) {
        // One missing row voids the group, so Show and Hide return 0 before they change anything.
        CGEResultElement* row = measure.GetMeasureResultElement(group[i]);
        if (!row)
            return {};
        rows.push_back(row);
    }
    return rows;
}

} // namespace

CLQDIMBaseData CGEMeasureDIMGroups::MakeData(int style, float length, float angle, int pivotShown)
{
    CLQDIMBaseData data(static_cast<LQDIMStyle>(style), length, angle);
    data.SetPivotShow(pivotShown);
    return data;
}

// Leaves data as the caller filled it when the id is null or no nested dimension carries it, so
// defaults have to be set beforehand.
void CGEMeasureDIMGroups::CopyNestedData(CLQGraphicObjectBase& shape, CLQDIMBaseData& data,
                                         const CLQGUID& dim)
{
    if (dim == CLQGUID())
        return;
    CLQGraphicObjectPtrArray& nested = shape.GetNestedObjects();
    for (INT_PTR i = 0; i < nested.GetSize(); ++i)
        if (auto* own = dynamic_cast<CLQDIMObjectBase*>(nested[i]); own && own->GetID() == dim) {
            data = own->GetDIMData();
            return;
        }
}

void CGEMeasureDIMGroups::AddRow(CGEMeasureBase& measure, GEDIMAdd add, CLQGUIDArray& group, const GUID& kind,
                                 CLQDIMBaseData& data, CLQGraphicObjectBase* target, UINT caption)
{
    (measure.*add)(group, CLQGUID(kind), data, target, GELoadString(caption));
}

// Null for a null id, for a measure without graphic object or manager, and for an id that no
// longer leads to a dimension.
CLQDIMObjectBase* CGEMeasureDIMGroups::FindDIMObject(CGEMeasureBase& measure, const CLQGUID& dim)
{
    CLQGraphicObjectManager* manager = managerOf(measure);
    if (!manager || dim == CLQGUID())
        return nullptr;
    return manager->GetDIMObject(manager->FindObject(dim));
}

int CGEMeasureDIMGroups::Show(CGEMeasureBase& measure, CLQGUIDArray& group, const Build& build,
                              const Refresh& refresh)
{
    const std::vector<CGEResultElement*> rows = rowsOf(measure, group);
    if (rows.empty())
        return 0;
    for (CGEResultElement* row : rows) {
        // A stale id (its dimension deleted elsewhere) counts as none, so the group gets a new one.
        if (CLQDIMObjectBase* dim = FindDIMObject(measure, row->GetDIMID())) {
            // The first row with a living dimension is enough; build is not called, so the group
            // does not get a second object.
            refresh(group, dim);
            return 1;
        }
    }
    build();
    RepaintCanvas(measure);
    return 1;
}

// Takes one row out of the group's dimension. For a group of A and B, hiding A while B still leads
// to an object only refreshes that object; if B leads to none, the object is deleted and the id of
// A is cleared.
int CGEMeasureDIMGroups::Hide(CGEMeasureBase& measure, CLQGUIDArray& group, const CLQGUID& element,
                              const CLQGUID& dim, const Refresh& refresh, int preparePath)
{
    const std::vector<CGEResultElement*> rows = rowsOf(measure, group);
    if (rows.empty())
        return 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The index fits both lists because rowsOf returns one row per group id, in the same
        // order. The element being hidden must not keep the dimension alive itself.
        if (group[static_cast<INT_PTR>(i)] == element)
            continue;
        if (CLQDIMObjectBase* shown = FindDIMObject(measure, rows[i]->GetDIMID())) {
            refresh(group, shown);
            return 1;
        }
    }
    if (CLQGraphicObjectManager* manager = managerOf(measure))
        manager->DeleteObject(dim);
    if (CGEResultElement* row = measure.GetMeasureResultElement(element))
        row->SetDIMID(CLQGUID());
    // Comes after the deletion and the cleared id, so that the rebuilt path reflects the state
    // without the dimension.
    if (preparePath && measure.GetGraphicObject())
        measure.GetGraphicObject()->PrepareDrawPath();
    return 1;
}

void CGEMeasureDIMGroups::RepaintCanvas(CGEMeasureBase& measure)
{
    if (CLQGraphicObjectManager* manager = managerOf(measure))
        manager->RepaintCanvas();
}

// Completes a clone for the target manager: points first, then the finished mark, then
// registration, and the dimensions last, when the clone already belongs to the target. Z is
// dropped and X and Y are narrowed to float. Neither clone nor target may be null.
CLQGraphicObjectBase* CGEMeasureDIMGroups::FinishGraphicClone(CGEMeasureBase& measure,
                                                              CLQGraphicObjectBase* clone,
                                                              const LQPoint3DArray& points,
                                                              CLQGraphicObjectManager* target)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        clone->AddPoint_Manual(LQPointF(static_cast<float>(points[i].X), static_cast<float>(points[i].Y)));
    clone->SetFinished(1);
    target->AddObject(clone);
    measure.AddDIMObjects(clone);
    return clone;
}
