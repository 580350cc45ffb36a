#pragma once
// The grid's standard text cell.

#include <lquiex/CLQGridCellBase.h>
#include <lquiex/lquiex_export.h>

#include <mfc/CString.h>
#include <mfcwnd/CWnd.h>

#include <QPointer>

#include <memory>

class LQUIEX_EXPORT CLQGridCell : public CLQGridCellBase
{
    DECLARE_DYNCREATE(CLQGridCell)

public:
    CLQGridCell();
    ~CLQGridCell() override;
    CLQGridCell(const CLQGridCell&) = delete;

    // The whole stream record: the base part, then the text packet, image, format, text colour, back
    // colour and margin, each as held.
    int SaveConfig(FILE* stream, float version) override;
    int LoadConfig(FILE* stream, float version) override;

    void SetText(LPCTSTR text) override { m_strText = text; }
    void SetImage(int image) override { m_nImage = image; }
    void SetData(LPARAM data) override { m_lParam = data; }
    void SetFormat(DWORD format) override { m_nFormat = format; }
    void SetTextClr(COLORREF color) override { m_crFgClr = color; }
    void SetBackClr(COLORREF color) override { m_crBkClr = color; }
    void SetFont(const LOGFONT* font) override;
    void SetMargin(UINT margin) override { m_nMargin = margin; }
    void SetGrid(CLQGridSettings* grid) override { m_pGrid = grid; }
    void SetCoords(int, int) override {}

    LPCTSTR GetText() const override { return m_strText.GetString(); }
    int GetImage() const override { return m_nImage; }
    LPARAM GetData() const override { return m_lParam; }
    DWORD GetFormat() const override;
    COLORREF GetTextClr() const override { return m_crFgClr; }
    COLORREF GetBackClr() const override { return m_crBkClr; }
    LOGFONT* GetFont() const override;
    CFont* GetFontObject() const override;
    CLQGridSettings* GetGrid() const override { return m_pGrid; }
    CWnd* GetEditWnd() const override { return m_pEditWnd; }
    UINT GetMargin() const override;
    BOOL IsDefaultFont() const override { return m_plfFont == nullptr; }
    BOOL IsEditing() const override { return m_bEditing; }

    void Reset() override;
    // Opens the in-place edit over rect (aligned as the format says); while editing, the character goes
    // to the open editor. 1.
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    // Ends the open editor's edit, which notifies the grid.
    void EndEdit() override;
    void OnEndEdit() override;

    // Copies through CLQGridCellBase::operator= unless source is this cell.
    CLQGridCell& operator=(CLQGridCell& source);
    using CLQGridCellBase::operator=;

protected:
    CString m_strText;
    LPARAM m_lParam = 0;
    int m_nImage = -1;
    UINT m_nFormat = GV_DEFAULT_FORMAT;
    COLORREF m_crFgClr = CLR_DEFAULT;
    COLORREF m_crBkClr = CLR_DEFAULT;
    std::unique_ptr<LOGFONT> m_plfFont;
    // The font object of the own font, made on first use: each cell keeps its own, so fonts of two
    // cells used together stay valid.
    mutable std::unique_ptr<CFont> m_pFontObject;
    UINT m_nMargin = GV_DEFAULT_MARGIN;
    BOOL m_bEditing = FALSE;
    CLQGridSettings* m_pGrid = nullptr;
    // The open editor; it frees itself, so the pointer clears when it is gone.
    QPointer<CWnd> m_pEditWnd;
};
