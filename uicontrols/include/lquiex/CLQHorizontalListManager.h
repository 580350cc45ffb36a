#pragma once
// The rows of a multi-point dialog: which row is current, and moving the selected items of the current
// row to the row before or after it. The dialog owns and deletes the rows.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQHorizontalList.h>

#include <mfc/CArray.h>

class LQUIEX_EXPORT CLQHorizontalListManager
{
public:
    CLQHorizontalListManager();
    ~CLQHorizontalListManager();

    // Every operation given a negative row raises the invalid-argument exception.
    int AddList(CLQHorizontalList* list);
    int GetCount() const { return static_cast<int>(m_lists.GetSize()); }
    // Null for a row at or beyond the count.
    CLQHorizontalList* GetHListWnd(int row) const;
    // -1 for a row at or beyond the count, else the row's new item count.
    int AddItem(int row, const CString& name, const CString& tooltip, DWORD data);
    int GetItemCount(int row) const;
    CLQListItem* GetItem(int row, int item) const;
    // FALSE for a row at or beyond the count; TRUE for item -1; else whether the row has the item.
    BOOL CheckIndex(int row, int item) const;
    int GetCurrent() const { return m_current; }

    // Makes the row current and clears the others' selection. Always TRUE.
    BOOL OnHListSelChanged(int row);
    BOOL QueryCanMoveUp() const;
    BOOL QueryCanMoveDown() const;
    // The selected items of the current row go, last first, to the end of the row before (after) it,
    // which becomes current. FALSE when there is no such row.
    BOOL OnMoveToPrev();
    BOOL OnMoveToNext();
    // Forgets the rows (which their dialog deletes): count 0, no current row.
    void RemoveAll();

private:
    CLQHorizontalList* Row(int row) const;
    BOOL MoveSelected(int target);

    CArray<CLQHorizontalList*, CLQHorizontalList*> m_lists;
    int m_current = -1;
};
