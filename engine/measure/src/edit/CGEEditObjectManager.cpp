/*
 * Builds the edit objects for the line, circle, arc and input point kinds and recovers the edit
 * side of a shape by a runtime cast. CreateEdit goes through CreateObject and GetEdit, so a new
 * kind has to be added in CreateObject alone.
 */
#include <gaugeengine/CGEEditObjectManager.h>

#include <gaugeengine/CGEEditBase.h>
#include <gaugeengine/CGEEditObjectArc.h>
#include <gaugeengine/CGEEditObjectCircle.h>
#include <gaugeengine/CGEEditObjectInputPoint.h>
#include <gaugeengine/CGEEditObjectLine.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

CLQGraphicObjectBase* CGEEditObjectManager::CreateObject(const CLQGUID& kind)
{
    if (kind == CLQGUID(GEID_EDIT_LINE))
        return new CGEEditObjectLine(this);
    if (kind == CLQGUID(GEID_EDIT_CIRCLE))
        return new CGEEditObjectCircle(this);
    if (kind == CLQGUID(GEID_EDIT_ARC))
        return new CGEEditObjectArc(this);
    if (kind == CLQGUID(GEID_EDIT_INPUT_POINT))
        return new CGEEditObjectInputPoint(this);
    return nullptr;
}

CGEEditBase* CGEEditObjectManager::CreateEdit(const CLQGUID& kind)
{
    // An unknown kind gives a null shape; the cast and the delete both accept null, so the result
    // is simply null.
    CLQGraphicObjectBase* shape = CreateObject(kind);
    CGEEditBase* edit = GetEdit(shape);
    if (!edit)
        delete shape;
    return edit;
}

CGEEditBase* CGEEditObjectManager::GetEdit(CLQGraphicObjectBase* shape) const
{
    return dynamic_cast<CGEEditBase*>(shape);
}

CGEEditObjectManager& GetGEEditObjectManager()
{
    static CGEEditObjectManager manager;
    return manager;
}
