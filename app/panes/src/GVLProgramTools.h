#pragma once
// Steps the measure and part-program panes share when a program tool is edited or deleted.

#include <lqdata/CLQGUID.h>

#include <win32/Types.h>

class CGEProgramManager;
class CGEToolManager;
class CGVLToolPaneWnd;

namespace GVLProgramTools {

// After the tool's information was edited and copied into the manager: the pane is rebuilt, the
// highlight goes back to the current tool, and editing the current tool says that the armed one keeps
// the old information.
void FinishToolEdit(CGVLToolPaneWnd& pane, UINT editedCommand);

// Deletes the default program of the tool id, takes the tool out of the manager's shown tools (the
// manager tells its receiver), writes the manager's tool file (a failed write is reported) and rebuilds
// the pane.
void DeleteProgramAndTool(CGVLToolPaneWnd& pane, CGEProgramManager& programs, const CLQGUID& toolId);

// Writes the manager's tool file; a failed write is reported to the user (the previous file stays).
bool WriteToolFile(CGEToolManager& manager);

// The record of the chosen tools takes the tool of the pane's kind (measure or part program); switching
// kinds clears the other pane's highlight. Then the tool's program is created and started.
void ChooseProgramTool(const CLQGUID& toolId, bool measure);

// The tool id of the manager's first shown tool; the null id when it shows none.
CLQGUID FirstShownTool(CGEToolManager& manager);

} // namespace GVLProgramTools
