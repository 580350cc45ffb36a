#include <gaugeengine/CGEToolManager.h>

#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETool.h>

namespace {

void replaceByClones(CGEToolPtrArray& to, const CGEToolPtrArray& from)
{
    if (&to == &from)
        return;
    to.DeleteAll();
    for (CGETool* tool : from)
        if (tool)
            to.Add(tool->GetClone());
}

// One manager of each palette for the whole process.
template <class Manager> Manager& processManager()
{
    static Manager manager;
    return manager;
}

} // namespace

CGEToolManager::CGEToolManager(GEToolType type) : m_toolType(type)
{
    m_showTools.SetToolManager(this);
    m_hideTools.SetToolManager(this);
}

CGEToolManager::~CGEToolManager()
{
    m_showTools.DeleteAll();
    m_hideTools.DeleteAll();
}

void CGEToolManager::RemoveAll()
{
    m_showTools.DeleteAll();
    m_hideTools.DeleteAll();
}

void CGEToolManager::SetShowTools(CGEToolPtrArray& tools) { replaceByClones(m_showTools, tools); }

void CGEToolManager::SetHideTools(CGEToolPtrArray& tools) { replaceByClones(m_hideTools, tools); }

CGETool* CGEToolManager::FindTool(const CLQGUID& toolId) const
{
    if (CGETool* tool = m_showTools.Find(toolId))
        return tool;
    return m_hideTools.Find(toolId);
}

CGEInputToolManager& GetGEInputToolManager() { return processManager<CGEInputToolManager>(); }

CGEMeasureProgramToolManager& GetGEMeasureProgramToolManager()
{
    return processManager<CGEMeasureProgramToolManager>();
}

CGEAlignToolManager& GetGEAlignToolManager() { return processManager<CGEAlignToolManager>(); }

CGERelationToolManager& GetGERelationToolManager() { return processManager<CGERelationToolManager>(); }
