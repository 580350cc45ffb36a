/*
 * Makes edit elements by kind and finds a shape's edit part by dynamic_cast; a created shape
 * without that part is deleted, because the caller only gets null.
 */
#include <gaugeengine/CGEEditObjectManager.h>

#include <gaugeengine/CGEEditBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

CGEEditBase* CGEEditObjectManager::CreateEdit(const CLQGUID& kind)
{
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
