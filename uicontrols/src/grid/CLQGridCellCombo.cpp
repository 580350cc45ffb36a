/*
 * A grid cell edited through a plain drop-down list of the strings copied in by SetOptions. The
 * lqgridcell helpers draw the cell and open the list, and EndEdit passes the end of editing on to
 * that list if there is one.
 */
#include <lquiex/CLQGridCellCombo.h>

#include "GridCellEditing.h"

#include <lquiex/CLQInPlaceList.h>

#include <mfcwnd/CComboBox.h>

IMPLEMENT_DYNCREATE(CLQGridCellCombo, CLQGridCell)

CLQGridCellCombo::CLQGridCellCombo() : m_dwStyle(CBS_DROPDOWN) {}

CLQGridCellCombo::~CLQGridCellCombo() = default;

void CLQGridCellCombo::SetOptions(const CStringArray& options) { m_Strings.Copy(options); }

CWnd* CLQGridCellCombo::GetEditWnd() const { return nullptr; }

BOOL CLQGridCellCombo::Draw(CDC* dc, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    return lqgridcell::DrawCombo(*this, dc, nRow, nCol, rect, bEraseBkgnd);
}

CSize CLQGridCellCombo::GetCellExtent(CDC* dc) { return lqgridcell::ComboExtent(*this, dc); }

BOOL CLQGridCellCombo::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT)
{
    if (m_bEditing && m_pEditWnd)
        return TRUE;
    m_bEditing = TRUE;
    // The final FALSE chooses the plain list over the check list.
    m_pEditWnd = lqgridcell::OpenList(*this, nRow, nCol, rect, nID, m_dwStyle, m_Strings, FALSE);
    return TRUE;
}

void CLQGridCellCombo::EndEdit()
{
    if (auto* list = dynamic_cast<CLQInPlaceList*>(m_pEditWnd.data()))
        list->EndEdit();
}
