/*
 * Creates the list control, then makes its header clickable so that a click on a column header
 * records that column's index in m_selectedColumn.
 */
#include <lqui/LQUiListCtrl.h>

#include <QHeaderView>
#include <QTreeView>

LQUiListCtrl::LQUiListCtrl() = default;
LQUiListCtrl::~LQUiListCtrl() = default;

BOOL LQUiListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CListCtrl::Create(style, rect, parent, id))
        return FALSE;
    QHeaderView* header = GetTreeWidget()->header();
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) { m_selectedColumn = section; });
    return TRUE;
}
