#pragma once
// The abstract grid cell: state, merge and persistence, drawing, extents and printing. Values a cell
// leaves at its default come from the grid's default cell for its kind (GetDefaultCell).

#include <lquiex/CLQCellID.h>
#include <lquiex/CLQGridCellRange.h>
#include <lquiex/CLQGridMeasureCellBase.h>
#include <lquiex/LQGridTypes.h>
#include <lquiex/lquiex_export.h>

#include <mfc/CPoint.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>

#include <gdi/GdiObjects.h>

#include <cstdio>

class CDC;
class CFont;
class CWnd;
class CLQArchiveElement;
class CLQGridSettings;

class LQUIEX_EXPORT CLQGridCellBase : public CLQGridMeasureCellBase
{
    DECLARE_DYNAMIC(CLQGridCellBase)

public:
    ~CLQGridCellBase() override;

    // Stream record fields 2 to 12 (hide, state, merge fields, measure order and value, merge range,
    // then the measure part); the grid's reader takes field 1, the measure type, itself. Loading clears
    // the focused, selected and drop-highlighted bits. 0 on a short record or a refused write.
    int SaveConfig(FILE* stream, float version) override;
    int LoadConfig(FILE* stream, float version) override;

    virtual void SetText(LPCTSTR text) = 0;
    virtual void SetImage(int image) = 0;
    virtual void SetData(LPARAM data) = 0;
    virtual void SetState(DWORD state) { m_nState = state; }
    virtual void SetFormat(DWORD format) = 0;
    virtual void SetTextClr(COLORREF color) = 0;
    virtual void SetBackClr(COLORREF color) = 0;
    // Copies the description; null frees the own font (the default cell's is used).
    virtual void SetFont(const LOGFONT* font) = 0;
    virtual void SetMargin(UINT margin) = 0;
    virtual void SetGrid(CLQGridSettings* grid) = 0;
    virtual void SetCoords(int row, int col) = 0;

    // Never null; "" when there is no text.
    virtual LPCTSTR GetText() const = 0;
    virtual LPCTSTR GetTipText() const { return GetText(); }
    virtual int GetImage() const = 0;
    virtual LPARAM GetData() const = 0;
    virtual DWORD GetState() const { return m_nState; }
    // The own format, else the default cell's (0 without one).
    virtual DWORD GetFormat() const = 0;
    // As stored: CLR_DEFAULT means the default cell's colour.
    virtual COLORREF GetTextClr() const = 0;
    virtual COLORREF GetBackClr() const = 0;
    // The own font, else the default cell's, else null.
    virtual LOGFONT* GetFont() const = 0;
    // A font object of GetFont(), owned by the cell (or its default cell) and valid while it lives and
    // keeps that font; null without any font.
    virtual CFont* GetFontObject() const = 0;
    virtual CLQGridSettings* GetGrid() const = 0;
    virtual CWnd* GetEditWnd() const = 0;
    // The own margin, else the default cell's (0 without one).
    virtual UINT GetMargin() const = 0;
    // The grid's default cell for this cell's fixed-row and fixed-column bits; null without a grid.
    virtual CLQGridCellBase* GetDefaultCell() const;
    virtual BOOL IsDefaultFont() const = 0;
    virtual BOOL IsEditing() const = 0;
    virtual BOOL IsFocused() const { return (GetState() & GVIS_FOCUSED) != 0; }
    virtual BOOL IsFixed() const { return (GetState() & GVIS_FIXED) != 0; }
    virtual BOOL IsFixedCol() const { return (GetState() & GVIS_FIXEDCOL) != 0; }
    virtual BOOL IsFixedRow() const { return (GetState() & GVIS_FIXEDROW) != 0; }
    virtual BOOL IsSelected() const { return (GetState() & GVIS_SELECTED) != 0; }
    virtual BOOL IsReadOnly() const { return (GetState() & GVIS_READONLY) != 0; }
    virtual BOOL IsModified() const { return (GetState() & GVIS_MODIFIED) != 0; }
    virtual BOOL IsDropHighlighted() const { return (GetState() & GVIS_DROPHILITED) != 0; }

    // Archive record: attributes "Text", "Image", "Hide", "State", "Merge with Other", "Merge Cell Col",
    // "Merge Cell Row", "Measure Order", "Measure ID", "Measure Type", "Current Measure Value" and the
    // child "Merge Range". Read keeps a field whose attribute is missing (a missing "Text" empties the
    // text, a missing "Image" gives -1) and clears the transient state bits. Both return 1.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual void Reset();

    // 1 when drawn or skipped as a hidden cell; 0 without grid, device context, default cell or room.
    virtual BOOL Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBackground = TRUE);
    // Takes the image (and what a special kind shows beside the text) off the left; 1.
    virtual BOOL GetTextRect(LPRECT rect);
    virtual BOOL GetTipTextRect(LPRECT rect) { return GetTextRect(rect); }
    // The size the text needs in this cell, margins included; a null dc measures on the screen.
    virtual CSize GetTextExtent(LPCTSTR text, CDC* dc = nullptr);
    // Text and image together.
    virtual CSize GetCellExtent(CDC* dc);

    virtual BOOL Edit(int row, int col, CRect rect, CPoint point, UINT id, UINT firstChar);
    virtual BOOL ValidateEdit(LPCTSTR text);
    virtual void EndEdit();

    virtual BOOL IsShow() const { return !m_bHide; }
    virtual CLQGridCellRange GetMergeRange() const { return m_MergeRange; }
    virtual BOOL IsMergeWithOthers() const { return m_bMergeWithOthers; }
    virtual CLQCellID GetMergeCellID() const { return m_MergeCellID; }
    // Stores the origin of the block this cell lies in; a row of -1 clears the merged-into-other flag.
    virtual void SetMergeCellID(CLQCellID cell);
    // As Draw, on a printer's device context: frame, shaded colours (grey text on two-colour printers).
    virtual BOOL PrintCell(CDC* dc, int row, int col, CRect rect);
    // Copies what a cell shows through the target's own setters; measure fields and editing are kept.
    virtual CLQGridCellBase& operator=(CLQGridCellBase& source);

    virtual void OnEndEdit();
    virtual void OnMouseEnter();
    virtual void OnMouseOver();
    virtual void OnMouseLeave();
    virtual void OnClick(CPoint pointCellRelative);
    virtual void OnClickDown(CPoint pointCellRelative);
    virtual void OnRClick(CPoint pointCellRelative);
    virtual void OnDblClick(CPoint pointCellRelative);
    virtual BOOL OnSetCursor();

    // The origin of a merged block: the merge range covers more than one cell.
    BOOL IsMerged() const { return m_MergeRange.Count() > 1; }
    void SetMergeRange(CLQGridCellRange range) { m_MergeRange = range; }
    void Show(BOOL show) { m_bHide = !show; }
    void UnMerge();
    // The grid's notification for this cell; 0 without a grid.
    LRESULT SendMessageToParent(int row, int col, int message);

protected:
    CLQGridCellBase() = default;

    DWORD m_nState = 0;
    CLQGridCellRange m_MergeRange;
    BOOL m_bMergeWithOthers = FALSE;
    CLQCellID m_MergeCellID;
    BOOL m_bHide = FALSE;
};
