#pragma once
// One step of an undo history. A step keeps what it needs to go back and forth in its own archive tree,
// whose one root element has the empty name; the history owns the step once it is added.

#include <lqframework/lqframework_export.h>

#include <lqdata/CLQArchiveManager.h>

class CLQArchiveElement;

class LQFRAMEWORK_EXPORT CLQUndoRedoItem
{
public:
    CLQUndoRedoItem();
    CLQUndoRedoItem(const CLQUndoRedoItem&) = delete;
    CLQUndoRedoItem& operator=(const CLQUndoRedoItem&) = delete;
    virtual ~CLQUndoRedoItem();

    // Go back to the state before the step, or forward to the one after it. The history passes the
    // result on without reading it.
    virtual int Undo() { return 0; }
    virtual int Redo() { return 0; }

    CLQArchiveManager& GetArchive() { return m_archive; }
    const CLQArchiveManager& GetArchive() const { return m_archive; }
    // The root element (empty name); null only when someone removed it.
    CLQArchiveElement* GetRootElement() const;

private:
    CLQArchiveManager m_archive;
};
