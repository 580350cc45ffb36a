#pragma once
// An ordered list of tools that owns them: the destructor, RemoveAll and assignment delete every tool it
// holds. It may name the tool manager its tools belong to (not owned), whose range turns command
// identifiers into indexes. Stored form: a child "Tool" with one child per tool named "0", "1", ...

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CArray.h>

class CGETool;
class CGEToolManager;
class CLQArchiveElement;
class CLQGUID;
class CImageList;

class GAUGEENGINE_EXPORT CGEToolPtrArray : public CArray<CGETool*, CGETool*>
{
public:
    CGEToolPtrArray() = default;
    CGEToolPtrArray(const CGEToolPtrArray&) = delete;
    ~CGEToolPtrArray() override;

    // Clones of the other list's tools, then its manager; assigning a list to itself changes nothing.
    virtual CGEToolPtrArray& operator=(const CGEToolPtrArray& other);
    virtual CGEToolPtrArray* GetClone() const;
    // Deletes the tools, then one tool per child "0" .. count - 1 of "Tool" (a missing child ends
    // nothing: it is skipped). 0 without "Tool".
    virtual int Read(CLQArchiveElement* parent);
    virtual int Write(CLQArchiveElement* parent);

    // Deletes every tool and empties the list.
    void RemoveAll();
    void DeleteAll() { RemoveAll(); }

    CGEToolManager* GetToolManager() const { return m_manager; }
    void SetToolManager(CGEToolManager* manager) { m_manager = manager; }

    // Appends the tool (the list owns it) and answers its position. A tool without index first gets
    // the lowest one no tool of this list has. While the manager has a range, a tool whose index would
    // lie past it is not taken: -1, and the caller keeps the tool.
    int AddTool(CGETool* tool);
    // At a position within the list; the index is not touched.
    void InsertTool(int position, CGETool* tool);
    CGETool* FindTool(const CLQGUID& toolId) const;
    // By command identifier, through the manager's range; null outside it or without a manager.
    CGETool* FindTool(const unsigned int& cmdId) const;
    int RemoveTool(const CLQGUID& toolId, int del);
    int RemoveTool(const unsigned int& cmdId, int del);
    // To `to`, counted after taking the tool out; 1 also when it already stands there, 0 when absent.
    int MoveTool(const CLQGUID& toolId, int to);
    int MoveTool(const unsigned int& cmdId, int to);
    int GetImageList(CImageList& list, int large) const;

    // The lowest index no tool of this list (nor of `other`) has.
    unsigned int GetFreeIndex(const CGEToolPtrArray* other = nullptr) const;
    // Kept for callers that find by id.
    CGETool* Find(const CLQGUID& toolId) const { return FindTool(toolId); }

protected:
    int FindToolIndex(const unsigned int& cmdId) const;
    int FindToolIndex(const CLQGUID& toolId) const;

private:
    int MoveAt(int from, int to);

    CGEToolManager* m_manager = nullptr;
};
