#pragma once
// A private font for a window that grows with the window: its height follows the smaller of the
// width and height ratios to the window's size when the font was made, never below the first height.

#include <lquiex/lquiex_export.h>

#include <mfc/CFont.h>
#include <mfc/CRect.h>

#include <QFont>

class CWnd;

class LQUIEX_EXPORT CLQResizeFont
{
public:
    explicit CLQResizeFont(CWnd* wnd = nullptr);
    virtual ~CLQResizeFont();
    CLQResizeFont(const CLQResizeFont&) = delete;
    CLQResizeFont& operator=(const CLQResizeFont&) = delete;

    // TRUE makes the font when needed and sizes it at once; FALSE only stores the flag.
    void EnableResizeFont(BOOL enable);
    BOOL IsResizeFontEnabled() const { return m_enabled; }
    void SetBoldFont(LONG weight);
    void SetItalicFont(BOOL italic);
    void SetUnderlineFont(BOOL underline);
    // Replaces the private font by a copy of the font; the base height and the window stay.
    void SetUserFont(CFont& font);
    // Pixels; 0 before the font is made.
    int GetBaseFontHeight() const { return m_baseHeight; }
    const QFont& GetResizeFont() const { return m_font; }

protected:
    void SetWnd(CWnd* wnd) { m_wnd = wnd; }
    // Makes the font from the window's (taking the window when none is set); FALSE without one.
    BOOL InitializeFont(CWnd* wnd = nullptr);
    void ResizeFont();

private:
    void Apply();

    BOOL m_enabled = FALSE;
    QFont m_font;
    bool m_hasFont = false;
    int m_baseHeight = 0;
    LONG m_weight = 400;
    BOOL m_italic = FALSE;
    BOOL m_underline = FALSE;
    CRect m_baseRect;
    CWnd* m_wnd;
};
