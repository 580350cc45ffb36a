/*
 * Puts the texts of chosen result rows into an annotation and ties the rows to it by ID. Both
 * methods first collect the texts with GetDIMInfos and change nothing when that fails.
 * AddDIMObject then has a graphic manager create the annotation, while ResetDIMObject refills an
 * existing one, links the rows again and repaints.
 */
#include <gaugeengine/CGEMeasureBase.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEResultElement.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQStringArray.h>

namespace {

// Every listed row the measure has gets the annotation as its DIM id while it is shown in the diagram.
void bindRows(const CGEMeasureBase& measure, CLQGUIDArray& resultIds, const CLQGUID& dimId)
{
    // An ID for which the measure has no row is passed over, so the list may hold unknown IDs.
    for (INT_PTR i = 0; i < resultIds.GetSize(); ++i)
        if (CGEResultElement* row = measure.GetMeasureResultElement(resultIds[i]))
            row->SetDIMID(row->IsShowDiagram() ? dimId : CLQGUID());
}

} // namespace

void CGEMeasureBase::AddDIMObject(CLQGUIDArray& resultIds, const CLQGUID& dimKind, CLQDIMBaseData& data,
                                  CLQGraphicObjectBase* target, CString name)
{
    CLQStringArray texts;
    if (!GetDIMInfos(resultIds, texts))
        return;
    data.SetInfos(texts);
    // With a target the annotation is created on that shape, and neither the rows' DIM ids nor the
    // name are set.
    if (target) {
        CLQGraphicObjectManager* manager = target->GetGraphicManager();
        CLQDIMObjectBase* dim = manager ? manager->CreateDIMObject(target, dimKind, data) : nullptr;
        if (!dim || !m_shape)
            return;
        // It looks like the measure's own annotation of the same kind and style.
        for (CLQGraphicObjectBase* nested : m_shape->GetNestedObjects()) {
            auto* own = dynamic_cast<CLQDIMObjectBase*>(nested);
            if (own && own->GetShape() == dimKind && own->GetDIMData().GetStyle() == data.GetStyle()) {
                dim->SetObjectProperty(own->GetObjectProperty());
                break;
            }
        }
        return;
    }
    CLQGraphicObjectManager* manager = m_shape ? m_shape->GetGraphicManager() : nullptr;
    CLQDIMObjectBase* dim = manager ? manager->CreateDIMObject(m_shape, dimKind, data) : nullptr;
    if (!dim)
        return;
    // The rows store the annotation's ID, so this has to wait until the annotation exists.
    bindRows(*this, resultIds, dim->GetID());
    if (CLQGraphicObjectBaseProperty* defaults = CGEConfig::MeasureObjectProperty.GetDefaultProperty(dimKind))
        dim->SetObjectProperty(defaults);
    if (dim->GetObjectProperty())
        dim->GetObjectProperty()->SetName(name);
}

void CGEMeasureBase::ResetDIMObject(CLQGUIDArray& resultIds, CLQDIMObjectBase* dim)
{
    CLQStringArray texts;
    if (!dim || !GetDIMInfos(resultIds, texts))
        return;
    dim->GetDIMData().SetInfos(texts);
    // Links again because a row's shown state may differ from last time; a hidden row loses the ID
    // here.
    bindRows(*this, resultIds, dim->GetID());
    dim->PrepareDrawPath();
    if (m_shape && m_shape->GetGraphicManager())
        m_shape->GetGraphicManager()->RepaintCanvas();
}
