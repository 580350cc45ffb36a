#include <gaugeengine/CGEToolPtrArray.h>

#include <gaugeengine/CGETool.h>

void CGEToolPtrArray::DeleteAll()
{
    for (CGETool* tool : *this)
        delete tool;
    RemoveAll();
}

CGETool* CGEToolPtrArray::Find(const CLQGUID& toolId) const
{
    for (CGETool* tool : *this)
        if (tool && tool->GetToolID() == toolId)
            return tool;
    return nullptr;
}
