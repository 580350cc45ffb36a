#pragma once
// A result pane: rows of results that the edit commands delete, rename or edit while the pane has the
// focus.

#include <quendalpanes/CGVLPaneWnd.h>

class CGVLResultWnd : public CGVLPaneWnd
{
    DECLARE_DYNAMIC(CGVLResultWnd)

public:
    CGVLResultWnd() = default;
    ~CGVLResultWnd() override = default;

    // Nonzero when rows are selected that may be deleted.
    virtual BOOL CanDeleteSelected() { return FALSE; }
    // Nonzero when there are rows.
    virtual BOOL CanDeleteAll() { return FALSE; }
    // Nonzero when the selected row may be renamed.
    virtual BOOL CanRename() { return FALSE; }
    virtual void DeleteSelected() {}
    virtual void DeleteAll() {}
    // Starts editing a cell of the selected row.
    virtual void EditItem(int /*column*/, int /*flags*/) {}
};
