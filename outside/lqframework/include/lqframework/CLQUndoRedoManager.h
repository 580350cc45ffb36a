#pragma once
// An undo history: the steps in the order they were made and a cursor between the steps done and the
// steps undone. Adding a step drops every undone step. The history owns its steps. Its temporary folder
// is a folder of the user's own below the cache folder, where steps may keep what does not fit in memory,
// emptied when the program starts.

#include <lqframework/lqframework_export.h>

#include <mfc/CString.h>

#include <memory>
#include <vector>

class CLQUndoRedoItem;

class LQFRAMEWORK_EXPORT CLQUndoRedoManager
{
public:
    CLQUndoRedoManager();
    CLQUndoRedoManager(const CLQUndoRedoManager&) = delete;
    CLQUndoRedoManager& operator=(const CLQUndoRedoManager&) = delete;
    ~CLQUndoRedoManager();

    // Takes the step (null: nothing). A step added while a step is being undone or redone is deleted and
    // refused (0): it would drop the step that is running.
    int AddItem(CLQUndoRedoItem* item);
    // The item's own result; 0 when there is nothing to undo (redo).
    int Undo();
    int Redo();
    BOOL CanUndo() const;
    BOOL CanRedo() const;
    // Deletes every step; refused (0) while a step runs.
    int RemoveAll();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Steps done (the ones Undo can reach).
    int GetUndoCount() const { return m_nCursor; }

    // "$XDG_CACHE_HOME/lqFramework/UndoRedo/" ("$HOME/.cache/..." without it), ending in "/"; empty when
    // neither is set.
    static CString GetTempFolder();
    // Removes the folder `path` (empty: GetTempFolder()) with everything in it. Only the temporary folder
    // itself or a folder inside it is removed, and links inside are removed as links, never followed. 1
    // when the folder is gone (also when it was never there), 0 for a path outside the temporary folder or
    // one that could not be removed.
    static int DeleteTempFolder(const CString& path = CString());

private:
    std::vector<std::unique_ptr<CLQUndoRedoItem>> m_items;
    int m_nCursor = 0;
    bool m_bRunning = false;
};
