/*
 * Brings the dimensions nested in a window's copy of a measure into line with those of the measure
 * itself. MirrorDiagram walks the window's label links, keeps those whose copy and measure are
 * still registered, and turns the result kind into a dimension style. Per link, showOnCopy then
 * adds or refreshes the dimension of that style, while hideOnCopy refreshes or deletes it. Both
 * take the texts from the source measure, so the measure has to be up to date before the call. The
 * window is redrawn once, after the last link.
 */
#include "GVLResultLiveMirror.h"

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CGVLLinkList.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQStringArray.h>

#include <vector>

namespace gvlresults {

namespace {

// Takes the first match in nesting order. The cast passes over null entries and objects that are
// no dimensions, and null means that the holder has none of this style.
CLQDIMObjectBase* dimensionOfStyle(CLQGraphicObjectBase& holder, int style)
{
    CLQGraphicObjectPtrArray& nested = holder.GetNestedObjects();
    for (INT_PTR i = 0; i < nested.GetSize(); ++i)
        if (auto* dim = dynamic_cast<CLQDIMObjectBase*>(nested[i]);
            dim && dim->GetDIMData().GetStyle() == style)
            return dim;
    return nullptr;
}

// Works from the dimensions the source already has: without one of this style nothing is added to
// the copy.
void showOnCopy(CLQGraphicObjectBase& source, CLQGraphicObjectBase& copy, int style)
{
    CLQGraphicObjectManager* manager = copy.GetGraphicManager();
    // The nested list changes when a dimension is made: walk the sources' ids taken first.
    std::vector<CLQGUID> ids;
    CLQGraphicObjectPtrArray& nested = source.GetNestedObjects();
    for (INT_PTR i = 0; i < nested.GetSize(); ++i)
        if (nested[i])
            ids.push_back(nested[i]->GetID());
    for (const CLQGUID& id : ids) {
        CLQDIMBaseData data;
        if (!source.GetDIMData(data, id) || data.GetStyle() != style)
            continue;
        // One dimension per style is enough on the copy. If it is there, only its info texts are
        // replaced and the rest of its data stays.
        if (CLQDIMObjectBase* there = dimensionOfStyle(copy, style)) {
            CLQDIMBaseData fresh = there->GetDIMData();
            CLQStringArray lines;
            CGVLImageWnd::GetDIMInfoTexts(lines, fresh, &source);
            fresh.SetInfos(lines);
            there->SetDIMData(fresh);
            continue;
        }
        CLQGraphicObjectBase* annotation = nullptr;
        for (INT_PTR i = 0; i < nested.GetSize() && !annotation; ++i)
            if (nested[i] && nested[i]->GetID() == id)
                annotation = nested[i];
        if (!manager || !annotation)
            continue;
        // Shape and data come from the source's annotation, the parent is the copy.
        CLQDIMObjectBase* made = manager->CreateDIMObject(&copy, annotation->GetShape(), data);
        if (!made)
            continue;
        // The look comes from the first source dimension with the same shape and style. The fixed
        // flag and the selection pen are then switched off on the new dimension's property.
        for (INT_PTR i = 0; i < nested.GetSize(); ++i) {
            auto* like = dynamic_cast<CLQDIMObjectBase*>(nested[i]);
            if (!like || like->GetShape() != made->GetShape() ||
                like->GetDIMData().GetStyle() != made->GetDIMData().GetStyle())
                continue;
            made->SetObjectProperty(like->GetObjectProperty());
            if (CLQGraphicObjectBaseProperty* property = made->GetObjectProperty()) {
                property->SetFixed(0);
                property->GetSelectionPenStyle().SetUse(0);
            }
            break;
        }
    }
}

// Several results can share one dimension, so hiding one does not have to remove it. The texts are
// asked for again: if lines remain, the dimension stays with those, and with none left it is
// deleted.
void hideOnCopy(CLQGraphicObjectBase& source, CLQGraphicObjectBase& copy, int style)
{
    CLQGraphicObjectManager* manager = copy.GetGraphicManager();
    // Objects are deleted on the way: the ids are collected first, each looked up again.
    std::vector<CLQGUID> ids;
    CLQGraphicObjectPtrArray& nested = copy.GetNestedObjects();
    for (INT_PTR i = 0; i < nested.GetSize(); ++i)
        if (auto* dim = dynamic_cast<CLQDIMObjectBase*>(nested[i]);
            dim && dim->GetDIMData().GetStyle() == style)
            ids.push_back(dim->GetID());
    for (const CLQGUID& id : ids) {
        // An id that is no longer nested in the copy leaves this null and is skipped.
        CLQDIMObjectBase* dim = nullptr;
        for (INT_PTR i = 0; i < nested.GetSize() && !dim; ++i)
            if (nested[i] && nested[i]->GetID() == id)
                dim = dynamic_cast<CLQDIMObjectBase*>(nested[i]);
        if (!dim)
            continue;
        CLQDIMBaseData data = dim->GetDIMData();
        CLQStringArray lines;
        CGVLImageWnd::GetDIMInfoTexts(lines, data, &source);
        if (lines.GetSize() > 0) {
            data.SetInfos(lines);
            dim->SetDIMData(data);
        } else if (manager) {
            manager->DeleteObject(id);
        }
    }
}

} // namespace

void MirrorDiagram(CGEMeasureBase* measure, const CLQGUID& resultId, bool show)
{
    if (!measure || !CGVLImageWnd::GetObjectSyncLive())
        return;
    CGVLImageWnd* window = GetGVLActiveImageWnd();
    if (!window)
        return;
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    CLQGraphicObjectManager* annotations = window->GetAnnotationManager();
    const CLQGUID measureId = measure->GetID();
    CGVLLinkList& links = window->GetLabelLinks();
    for (int i = 0; i < links.GetCount(); ++i) {
        CGVLLabelLink* link = links.GetAt(i);
        // A copy or a measure deleted since the link was made is not touched.
        if (!link || !annotations || annotations->FindObject(link->m_labelID) != link->m_pLabel ||
            measures.FindObject(link->m_measureID) != link->m_pMeasure)
            continue;
        // Links of other measures in the same window are passed over by comparing ids.
        const CGEMeasureBase* owner = measures.GetMeasure(link->m_pMeasure);
        if (!owner || owner->GetID() != measureId)
            continue;
        // Asked per link, since the style depends on the linked measure as well as on the result
        // kind.
        const int style = CGVLImageWnd::GetDIMStyleOfResult(resultId, link->m_pMeasure);
        if (show)
            showOnCopy(*link->m_pMeasure, *link->m_pLabel, style);
        else
            hideOnCopy(*link->m_pMeasure, *link->m_pLabel, style);
    }
    window->ForceInvalidate();
}

} // namespace gvlresults
