#include <gaugeengine/CGERelationToolManager.h>

#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <iterator>

namespace {

constexpr GUID kRelationTools[] = {
    GEID_RELATION_PARALLELISM,   GEID_RELATION_PERPENDICULARITY, GEID_RELATION_ANGULARITY,
    GEID_RELATION_CONCENTRICITY, GEID_RELATION_FLATNESS,
};

} // namespace

CGERelationToolManager::CGERelationToolManager() : CGEToolManager(GETOOL_RELATION) { addBuiltInTools(); }

void CGERelationToolManager::RemoveAll()
{
    CGEToolManager::RemoveAll();
    addBuiltInTools();
}

void CGERelationToolManager::SetShowTools(CGEToolPtrArray& tools)
{
    CGEToolManager::SetShowTools(tools);
    addBuiltInTools();
}

void CGERelationToolManager::SetHideTools(CGEToolPtrArray& tools)
{
    CGEToolManager::SetHideTools(tools);
    addBuiltInTools();
}

void CGERelationToolManager::addBuiltInTools()
{
    const bool empty = GetShowToolCount() == 0 && GetHideToolCount() == 0;
    for (unsigned int i = 0; i < std::size(kRelationTools); ++i) {
        const CLQGUID id(kRelationTools[i]);
        if (FindTool(id))
            continue;
        auto* tool = new CGETool;
        tool->SetToolType(GETOOL_RELATION);
        tool->SetToolID(id);
        tool->SetIndex(i);
        (empty ? GetShowTools() : GetHideTools()).Add(tool);
    }
}
