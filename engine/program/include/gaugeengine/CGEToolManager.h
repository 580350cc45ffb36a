#pragma once
// The tools of one palette: the shown tools (offered, in palette order) and the hidden ones (known, not
// offered), all of the manager's tool type. The manager owns the tools of both lists.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolPtrArray.h>
#include <gaugeengine/GEToolType.h>

class CGETool;
class CLQGUID;

class GAUGEENGINE_EXPORT CGEToolManager
{
public:
    explicit CGEToolManager(GEToolType type = GETOOL_NONE);
    CGEToolManager(const CGEToolManager&) = delete;
    CGEToolManager& operator=(const CGEToolManager&) = delete;
    virtual ~CGEToolManager();

    virtual void Initialize() {}
    // Deletes the tools of both lists.
    virtual void RemoveAll();
    // Replaces the shown, respectively the hidden, tools by clones of the list's (the caller keeps it).
    virtual void SetShowTools(CGEToolPtrArray& tools);
    virtual void SetHideTools(CGEToolPtrArray& tools);

    GEToolType GetToolType() const { return m_toolType; }
    void SetToolType(GEToolType type) { m_toolType = type; }
    CGEToolPtrArray& GetShowTools() { return m_showTools; }
    CGEToolPtrArray& GetHideTools() { return m_hideTools; }
    int GetShowToolCount() const { return static_cast<int>(m_showTools.GetSize()); }
    int GetHideToolCount() const { return static_cast<int>(m_hideTools.GetSize()); }

    // The first tool of the id among the shown tools, else among the hidden ones, else null; the manager
    // keeps it.
    CGETool* FindTool(const CLQGUID& toolId) const;

private:
    GEToolType m_toolType;
    CGEToolPtrArray m_showTools;
    CGEToolPtrArray m_hideTools;
};
