#pragma once
// A grid cell whose text may hold links: a text with a link prefix is drawn in the link colour, the
// pointer over the link word becomes a hand, and a click offers to open that word. Only http, https
// and mailto links ("www." words as http) are ever opened, after the user agreed.

#include <lquiex/CLQGridCell.h>
#include <lquiex/lquiex_export.h>

#include <mfc/CString.h>

#include <win32/WindowInput.h>

class LQUIEX_EXPORT CLQGridCellURL : public CLQGridCell
{
    DECLARE_DYNCREATE(CLQGridCellURL)

public:
    // Opens a link the user chose; 1 when it was opened.
    using UrlOpener = BOOL (*)(const CString& url);

    CLQGridCellURL();
    ~CLQGridCellURL() override;

    void SetAutoLaunchUrl(BOOL bLaunch = TRUE) { m_bLaunchUrl = bLaunch; }
    BOOL GetAutoLaunchUrl() const { return m_bLaunchUrl; }
    // Any of the link prefixes anywhere in the text (case-sensitive).
    static BOOL HasUrl(CString str);
    // point relative to the cell: whether it lies over a word with a link prefix; url gets that word.
    BOOL OverURL(CPoint& pt, CString& strURL);
    // The pointing hand; null when it cannot be had.
    static HCURSOR GetHandCursor();
    // The address a link word may open: http, https and mailto links as written, "www." words with
    // "http://" before them; "" for every other word.
    static CString LaunchableUrl(const CString& word);
    // Replaces what opening a link does (the default shows the address, asks, and opens it through
    // the desktop); null restores the default. The previous opener.
    static UrlOpener SetUrlOpener(UrlOpener opener);

    BOOL Draw(CDC* dc, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // Not editable: 0.
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void OnClick(CPoint pointCellRelative) override;
    BOOL OnSetCursor() override;
    // Null: link cells show no title tip text of their own.
    virtual LPCTSTR GetTipText();
    using CLQGridCell::GetTipText;

    // The base part, the link colour, the launch flag and the last rectangle.
    CLQGridCellURL& operator=(CLQGridCellURL& source);
    using CLQGridCell::operator=;

protected:
    COLORREF m_clrUrl;
    BOOL m_bLaunchUrl = TRUE;
    CRect m_Rect;
};
