#pragma once
// What a print loop tells the page source: the pages, the page being printed and the drawing rectangle
// in device pixels.

#include <mfc/CRect.h>

#include <win32/Types.h>

class CPrintDialog;

class CPrintInfo
{
public:
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nMinPage; }
    UINT GetToPage() const { return m_nMaxPage; }

    CPrintDialog* m_pPD = nullptr;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    CRect m_rectDraw;

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
