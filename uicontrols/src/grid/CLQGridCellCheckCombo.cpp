/*
 * A grid cell edited through a drop-down check list filled from m_Strings. Drawing and sizing are
 * handed to the shared lqgridcell helpers, and Edit opens the list with TRUE as its last argument,
 * which asks for the check list kind.
 */
#include <lquiex/CLQGridCellCheckCombo.h>

#include "GridCellEditing.h"

#include <lquiex/CLQInPlaceList.h>

#include <mfcwnd/CComboBox.h>

IMPLEMENT_DYNCREATE(CLQGridCellCheckCombo, CLQGridCell)

CLQGridCellCheckCombo::CLQGridCellCheckCombo() : m_dwStyle(CBS_DROPDOWN) {}

CLQGridCellCheckCombo::~CLQGridCellCheckCombo() = default;

void CLQGridCellCheckCombo::SetOptions(const CStringArray& options) { m_Strings.Copy(options); }

CWnd* CLQGridCellCheckCombo::GetEditWnd() const { return nullptr; }

BOOL CLQGridCellCheckCombo::Draw(CDC* dc, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    return lqgridcell::DrawCombo(*this, dc, nRow, nCol, rect, bEraseBkgnd);
}

CSize CLQGridCellCheckCombo::GetCellExtent(CDC* dc) { return lqgridcell::ComboExtent(*this, dc); }

BOOL CLQGridCellCheckCombo::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT)
{
    // Both are tested: a set flag with no window behind it opens a new list.
    if (m_bEditing && m_pEditWnd)
        return TRUE;
    m_bEditing = TRUE;
    m_pEditWnd = lqgridcell::OpenList(*this, nRow, nCol, rect, nID, m_dwStyle, m_Strings, TRUE);
    return TRUE;
}

void CLQGridCellCheckCombo::EndEdit()
{
    if (auto* list = dynamic_cast<CLQInPlaceList*>(m_pEditWnd.data()))
        list->EndEdit();
}
