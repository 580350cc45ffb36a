/*
 * Base-cell defaults that paint and measure nothing: extents are zero, and GetTextRect returns
 * TRUE with its rectangle unchanged.
 */
#include <lquiex/CLQGridCellBase.h>

BOOL CLQGridCellBase::Draw(CDC*, int, int, CRect, BOOL) { return FALSE; }
BOOL CLQGridCellBase::GetTextRect(LPRECT) { return TRUE; }
CSize CLQGridCellBase::GetTextExtent(LPCTSTR, CDC*) { return CSize(0, 0); }
CSize CLQGridCellBase::GetCellExtent(CDC*) { return CSize(0, 0); }
BOOL CLQGridCellBase::PrintCell(CDC*, int, int, CRect) { return FALSE; }
