#include <lquiex/CLQHorizontalListManager.h>

#include <mfc/Exceptions.h>

CLQHorizontalListManager::CLQHorizontalListManager() = default;
CLQHorizontalListManager::~CLQHorizontalListManager() = default;

CLQHorizontalList* CLQHorizontalListManager::Row(int row) const
{
    if (row < 0)
        AfxThrowInvalidArgException();
    return row < GetCount() ? m_lists[row] : nullptr;
}

int CLQHorizontalListManager::AddList(CLQHorizontalList* list)
{
    m_lists.Add(list);
    return GetCount();
}

CLQHorizontalList* CLQHorizontalListManager::GetHListWnd(int row) const { return Row(row); }

int CLQHorizontalListManager::AddItem(int row, const CString& name, const CString& tooltip, DWORD data)
{
    CLQHorizontalList* list = Row(row);
    return list ? list->AddItem(name, tooltip, data) : -1;
}

int CLQHorizontalListManager::GetItemCount(int row) const
{
    const CLQHorizontalList* list = Row(row);
    return list ? list->GetItemCount() : 0;
}

CLQListItem* CLQHorizontalListManager::GetItem(int row, int item) const
{
    const CLQHorizontalList* list = Row(row);
    return list && list->GetListCtrl() ? list->GetListCtrl()->GetItem(item) : nullptr;
}

BOOL CLQHorizontalListManager::CheckIndex(int row, int item) const
{
    const CLQHorizontalList* list = Row(row);
    if (!list)
        return FALSE;
    return item == -1 || item < list->GetItemCount();
}

BOOL CLQHorizontalListManager::OnHListSelChanged(int row)
{
    if (row < 0)
        AfxThrowInvalidArgException();
    if (row == m_current || row >= GetCount())
        return TRUE;
    m_current = row;
    for (int i = 0; i < GetCount(); ++i)
        if (i != row && m_lists[i])
            m_lists[i]->SetCurSel(-1);
    return TRUE;
}

BOOL CLQHorizontalListManager::QueryCanMoveUp() const { return m_current > 0; }

BOOL CLQHorizontalListManager::QueryCanMoveDown() const
{
    return m_current >= 0 && m_current < GetCount() - 1;
}

BOOL CLQHorizontalListManager::MoveSelected(int target)
{
    CLQMeasureListCtrl* source = m_lists[m_current] ? m_lists[m_current]->GetListCtrl() : nullptr;
    CLQMeasureListCtrl* destination = m_lists[target] ? m_lists[target]->GetListCtrl() : nullptr;
    if (source && destination) {
        CUIntArray selected;
        source->GetSelectItemIndex(selected);
        for (INT_PTR i = selected.GetSize() - 1; i >= 0; --i) {
            const int index = static_cast<int>(selected[i]);
            const CLQListItem copy = *source->GetItem(index);
            source->RemoveItem(index);
            destination->AddItem(copy.GetName(), copy.GetTooltip(), copy.GetData(), copy.IsSelected());
        }
    }
    m_current = target;
    return TRUE;
}

BOOL CLQHorizontalListManager::OnMoveToPrev()
{
    if (m_current < 1)
        return FALSE;
    return MoveSelected(m_current - 1);
}

BOOL CLQHorizontalListManager::OnMoveToNext()
{
    if (m_current < 0 || m_current >= GetCount() - 1)
        return FALSE;
    return MoveSelected(m_current + 1);
}

void CLQHorizontalListManager::RemoveAll()
{
    // The rows belong to their dialog, which deletes them: deleting them here would free them twice.
    m_lists.RemoveAll();
    m_current = -1;
}
