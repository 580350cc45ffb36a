#pragma once
// An ordered list of tools. It does not own its tools by itself: DeleteAll deletes them; the destructor
// frees only the pointer storage. It may name the tool manager its tools belong to (not owned).

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CArray.h>

class CGETool;
class CLQGUID;
class CGEToolManager;

class GAUGEENGINE_EXPORT CGEToolPtrArray : public CArray<CGETool*, CGETool*>
{
public:
    CGEToolPtrArray() = default;
    CGEToolPtrArray(const CGEToolPtrArray&) = delete;
    CGEToolPtrArray& operator=(const CGEToolPtrArray&) = delete;

    void DeleteAll();
    // The first tool with the tool id, or null.
    CGETool* Find(const CLQGUID& toolId) const;

    CGEToolManager* GetToolManager() const { return m_manager; }
    void SetToolManager(CGEToolManager* manager) { m_manager = manager; }

private:
    CGEToolManager* m_manager = nullptr;
};
