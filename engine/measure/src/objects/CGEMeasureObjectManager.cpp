/*
 * Creates, finds and updates the measuring shapes among the objects a graphic object manager
 * holds. Creation asks the kind table first and falls back to the base class, while GetMeasure is
 * the filter by which the other methods tell measures from plain shapes. UpdateAlign and
 * UpdateUnit push a change into the measures and then ask the window to repaint. annotate turns
 * finished measures into plain graphic copies for another manager, in pixel coordinates when a
 * calibration is given. GetGEMeasureObjectManager hands out one shared instance.
 */
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEMeasureKindTable.h>
#include <gaugeengine/CGEMeasurePtrArray.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>
#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdata/CLQGUIDArray.h>

#include <algorithm>
#include <new>

CLQGraphicObjectBaseProperty* CGEMeasureObjectManager::GetObjectDefaultProperty(const CLQGUID& kind)
{
    return CGEConfig::MeasureObjectProperty.GetDefaultProperty(kind);
}

CLQGraphicObjectBase* CGEMeasureObjectManager::CreateObject(const CLQGUID& kind)
{
    const int row = CGEMeasureKindTable::FindRow(kind);
    if (GEMeasureCreator create = CGEMeasureKindTable::GetCreator(row)) {
        // Only running out of memory becomes a null result; any other exception thrown by a
        // measure's constructor still reaches the caller.
        try {
            return create(this);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return CLQGraphicObjectManager::CreateObject(kind);
}

CGEMeasureBase* CGEMeasureObjectManager::CreateMeasure(const CLQGUID& kind)
{
    CLQGraphicObjectBase* shape = CreateObject(kind);
    if (!shape)
        return nullptr;
    CGEMeasureBase* measure = GetMeasure(shape);
    // Nobody else holds a shape that is no measure: it would be lost.
    if (!measure)
        delete shape;
    return measure;
}

// A shape counts as a measure only if its kind has a row in the table and it really derives from
// CGEMeasureBase. The table is asked first, so a shape of an unlisted kind yields null even where
// the cast would succeed.
CGEMeasureBase* CGEMeasureObjectManager::GetMeasure(CLQGraphicObjectBase* shape) const
{
    if (!shape || CGEMeasureKindTable::FindRow(shape->GetShape()) < 0)
        return nullptr;
    return dynamic_cast<CGEMeasureBase*>(shape);
}

int CGEMeasureObjectManager::GetMeasures(CGEMeasurePtrArray& measures)
{
    // Every finished object, wherever it stands: an armed tool's unfinished object may sit before measures
    // finished after it was made.
    for (INT_PTR i = 0; i < m_objects.GetSize(); ++i) {
        CLQGraphicObjectBase* shape = m_objects.GetAt(i);
        // A null entry ends the walk with 0, but the measures added before it stay in the caller's
        // array.
        if (!shape)
            return 0;
        if (!shape->IsFinished())
            continue;
        if (CGEMeasureBase* measure = GetMeasure(shape))
            measures.Add(measure);
    }
    return 1;
}

int CGEMeasureObjectManager::GetSelectedMeasures(CGEMeasurePtrArray& measures)
{
    // Unlike GetMeasures, this walk does not test IsFinished, so a selected object that is still
    // being made can be returned too.
    for (int i = 0; i < GetSelectedObjectCount(); ++i) {
        CLQGraphicObjectBase* shape = GetSelectedObject(i);
        if (!shape)
            return 0;
        if (CGEMeasureBase* measure = GetMeasure(shape))
            measures.Add(measure);
    }
    return 1;
}

int CGEMeasureObjectManager::GetBoundOfAllMeasures(LQRectF& rect)
{
    // While the objects are hidden the answer is 1 and rect stays as the caller passed it.
    if (!IsShow())
        return 1;
    if (GetObjectCount(1) < 1)
        return 0;
    int found = 0;
    for (CLQGraphicObjectBase* shape : m_objects) {
        if (!shape || !GetMeasure(shape))
            continue;
        LQRectF bound;
        if (!shape->GetBoundRect(bound, 0))
            continue;
        // The first bound replaces rect instead of joining it, so whatever the caller left in
        // there does not widen the extent.
        if (found)
            rect.UnionRect(bound);
        else
            rect = bound;
        found = 1;
    }

    // The positions a cross-hair input has stacked so far belong to the extent too.
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    if (input && m_upp != 0.0 && CGEHelper::IsCrossHairTool(input->GetInputID())) {
        const LQPoint3DArray& stack = input->GetResultStackArray();
        if (stack.GetCount() > 0) {
            LQPointF low, high;
            for (INT_PTR i = 0; i < stack.GetCount(); ++i) {
                LQPointF canvas;
                CGEHelper::ConvertToGraphicPoint(stack[i], canvas, this, 1);
                // The first position seeds both corners, so the extent never includes a freshly
                // made LQPointF. Canvas positions (10, 40) and (30, 20) give low (10, 20) and high
                // (30, 40), hence a rectangle at (10, 20) that is 20 wide and 20 high.
                if (i == 0) {
                    low = high = canvas;
                    continue;
                }
                low = LQPointF(std::min(low.X, canvas.X), std::min(low.Y, canvas.Y));
                high = LQPointF(std::max(high.X, canvas.X), std::max(high.Y, canvas.Y));
            }
            const LQRectF stacked(low.X, low.Y, high.X - low.X, high.Y - low.Y);
            if (found)
                rect.UnionRect(stacked);
            else
                rect = stacked;
        }
    }
    return found;
}

int CGEMeasureObjectManager::GetAnnotationObjects(CLQGraphicObjectPtrArray& clones,
                                                  CLQGraphicObjectManager* target,
                                                  CLQImageCalibrationInfo* calibration, int selectedOnly)
{
    return annotate(nullptr, clones, nullptr, target, calibration, selectedOnly);
}

int CGEMeasureObjectManager::GetAnnotationObjects(CLQGraphicObjectPtrArray& sources,
                                                  CLQGraphicObjectPtrArray& clones, CLQGUIDArray& excluded,
                                                  CLQGraphicObjectManager* target,
                                                  CLQImageCalibrationInfo* calibration, int selectedOnly)
{
    return annotate(&sources, clones, &excluded, target, calibration, selectedOnly);
}

int CGEMeasureObjectManager::annotate(CLQGraphicObjectPtrArray* sources, CLQGraphicObjectPtrArray& clones,
                                      const CLQGUIDArray* excluded, CLQGraphicObjectManager* target,
                                      CLQImageCalibrationInfo* calibration, int selectedOnly)
{
    // Clones are owned by the manager they are added to: without one they would have no owner.
    if (target) {
        const LQCalibrationUnit unit = LQF_GetStageManager().GetActiveOutputFormat();
        const CLQGraphicObjectPtrArray& list = selectedOnly ? m_selectedObjects : m_objects;
        for (CLQGraphicObjectBase* shape : list) {
            CGEMeasureBase* measure = shape && shape->IsFinished() ? GetMeasure(shape) : nullptr;
            if (!measure)
                continue;
            if (excluded && excluded->Find(measure->GetID()) >= 0)
                continue;
            CLQGraphicObjectBase* clone = measure->GetGraphicClone(target);
            if (!clone)
                continue;
            clone->SetObjectProperty(shape->GetObjectProperty());
            // Without a calibration the clone keeps the coordinates GetGraphicClone gave it.
            if (calibration) {
                const CLQCalibration& cal = calibration->m_calibration;
                for (int i = 0; i < clone->GetPointCount(); ++i) {
                    const LQPointF p = clone->GetPoint(i);
                    const LQPointD pixel = cal.GetPixelPoint(LQPointD(p.X, p.Y), calibration->m_pixelBase,
                                                             calibration->m_unitBase, unit);
                    clone->SetPoint(LQPointF(static_cast<float>(pixel.X), static_cast<float>(pixel.Y)), i);
                }
                // Dimension values are lengths, not positions, so they are converted without the
                // two base points used above. MoveNestedObjects comes last, when both the points
                // and these values are final.
                for (CLQGraphicObjectBase* nested : clone->GetNestedObjects())
                    if (auto* dim = dynamic_cast<CLQDIMObjectBase*>(nested))
                        for (int i = 0; i < dim->GetDIMData_NeedChangeCount(); ++i)
                            dim->SetDIMData_NeedChange(
                                static_cast<float>(cal.GetPixelLength(dim->GetDIMData_NeedChange(i), unit)),
                                i);
                clone->MoveNestedObjects();
            }
            // Source and clone are added together, and only once the clone exists, so two arrays
            // that start out empty match index by index: sources[2] is the shape behind clones[2].
            if (sources)
                sources->Add(shape);
            clones.Add(clone);
        }
    }
    // This looks at what the array holds, not at what this call added: an array passed in with
    // entries gives 1 even if nothing was cloned.
    return clones.GetCount() > 0 ? 1 : 0;
}

void CGEMeasureObjectManager::UpdateAlign(GEMeasureCalculate flags)
{
    for (CLQGraphicObjectBase* shape : m_objects)
        if (CGEMeasureBase* measure = shape && shape->IsFinished() ? GetMeasure(shape) : nullptr)
            measure->Calculate(flags);
    invalidateView();
}

void CGEMeasureObjectManager::UpdateUnit(LQCalibrationUnit from, LQCalibrationUnit to)
{
    for (CLQGraphicObjectBase* shape : m_objects) {
        CGEMeasureBase* measure = GetMeasure(shape);
        if (!measure)
            continue;
        // Unfinished measures are converted as well, so that points already taken do not stay in
        // the old unit. Only finished ones are recalculated afterwards.
        for (int group = 0; group < measure->GetMeasureStep(); ++group)
            if (LQPoint3DArray* points = measure->GetDevicePointArray(group))
                for (INT_PTR i = 0; i < points->GetCount(); ++i) {
                    LQPoint3D& p = (*points)[i];
                    CLQCalibrationManager::ChangeUnit(p.X, from, to);
                    CLQCalibrationManager::ChangeUnit(p.Y, from, to);
                    CLQCalibrationManager::ChangeUnit(p.Z, from, to);
                }
        if (shape->IsFinished())
            measure->Calculate(GEMCALC_ALL);
    }
    invalidateView();
}

int CGEMeasureObjectManager::WriteDXF(CString path, double degrees)
{
    // Must be stored before the base class runs the export; the angle stays set after the call.
    m_dxfTheta = degrees;
    return CLQGraphicObjectManager::WriteDXF(path);
}

void CGEMeasureObjectManager::invalidateView()
{
    // Marks the whole client area for repainting without erasing the background first. A window
    // object whose window does not exist yet, or no longer does, is skipped.
    if (CLQDisplayWnd* wnd = GetDisplayWnd(); wnd && wnd->GetSafeHwnd())
        wnd->InvalidateRect(nullptr, FALSE);
}

CLQGraphicObjectManager& CGEMeasureObjectManager::operator=(CLQGraphicObjectManager& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectManager::operator=(other);
    // Only a manager of this type has these fields; after assignment from any other manager they
    // keep their present values.
    if (auto* measures = dynamic_cast<CGEMeasureObjectManager*>(&other)) {
        m_upp = measures->m_upp;
        m_measuresMBR = measures->m_measuresMBR;
        m_dxfTheta = measures->m_dxfTheta;
    }
    return *this;
}

CGEMeasureObjectManager& GetGEMeasureObjectManager()
{
    // Constructed on the first call and kept until the program ends.
    static CGEMeasureObjectManager manager;
    return manager;
}
