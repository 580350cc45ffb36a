/*
 * Sets up the process-wide align manager, giving its machine an align tool named MCS.
 */
#include <gaugeengine/CGEAlignManager.h>

#include <gaugeengine/CGETool.h>

CGEAlignManager::CGEAlignManager()
{
    CGETool tool;
    tool.SetToolType(GETOOL_ALIGN);
    tool.SetName("MCS");
    m_machine.SetAlignTool(&tool);
}

CGEAlignManager& GetGEAlignManager()
{
    static CGEAlignManager manager;
    return manager;
}
