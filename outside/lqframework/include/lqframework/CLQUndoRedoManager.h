#pragma once
// The undo history's store. So far only its temporary folder: a folder of the user's own below the cache
// folder, where undo steps may keep what does not fit in memory, emptied when the program starts.

#include <lqframework/lqframework_export.h>

#include <mfc/CString.h>

class LQFRAMEWORK_EXPORT CLQUndoRedoManager
{
public:
    // "$XDG_CACHE_HOME/lqFramework/UndoRedo/" ("$HOME/.cache/..." without it), ending in "/"; empty when
    // neither is set.
    static CString GetTempFolder();
    // Removes the folder `path` (empty: GetTempFolder()) with everything in it. Only the temporary folder
    // itself or a folder inside it is removed, and links inside are removed as links, never followed. 1
    // when the folder is gone (also when it was never there), 0 for a path outside the temporary folder or
    // one that could not be removed.
    static int DeleteTempFolder(const CString& path = CString());
};
