#pragma once
// The pop-up that shows the whole text of a grid cell too narrow for it, over the cell, while the mouse
// rests there. It never stands in the way: presses and keys go on to the window below (a second left
// press within the double-click time as a double click), and leaving the cell hides it.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <gdi/GdiObjects.h>

#include <QPointer>

#include <chrono>
#include <optional>

class LQUIEX_EXPORT CLQGridTitleTip : public CWnd
{
public:
    CLQGridTitleTip();
    ~CLQGridTitleTip() override;

    // A frameless tool window ("ZTitleTip") that stays on top and is shown without activation; TRUE at
    // once when it exists.
    virtual BOOL Create(CWnd* parentWnd);
    using CWnd::Create;
    // Clears the created flag and destroys the window.
    virtual BOOL DestroyWindow();
    // Button presses and key presses meant for the window below; TRUE when taken.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // rectTitle: the cell's text rectangle in the parent's client coordinates; hoverRect (parent client,
    // may be null) the area the mouse may move in; lf (may be null: the parent's font). Shows the tip
    // only when the text, with a blank either side, does not fit, and only while the program has the
    // keyboard focus. Colours of CLR_DEFAULT keep the tip's own.
    void Show(CRect rectTitle, const char* title, int xOffset = 0, LPRECT hoverRect = nullptr,
              const LOGFONT* lf = nullptr, COLORREF textColor = 0xFF000000, COLORREF backColor = 0xFF000000);
    void Hide();
    void SetParentWnd(CWnd* parent) { m_pParentWnd = parent; }
    CWnd* GetParentWnd() const { return m_pParentWnd.data(); }
    BOOL IsCreated() const { return m_bCreated; }
    // The text shown (with its blanks) and the hover rectangle in screen coordinates, while shown.
    CString GetShownText() const { return m_strShown; }
    CRect GetHoverRect() const { return m_rectHover; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnPaint() override;

private:
    // The window under a screen point, the parent in place of the tip or of nothing.
    CWnd* TargetAt(const CPoint& screen) const;

    QPointer<CWnd> m_pParentWnd;
    CRect m_rectTitle;
    CRect m_rectHover; // screen coordinates
    std::optional<std::chrono::steady_clock::time_point> m_lastLeftPress;
    int m_dblClickTime = 500;
    BOOL m_bCreated = FALSE;
    CString m_strShown;
    LOGFONT m_font{};
    bool m_hasFont = false;
    COLORREF m_textColor = 0xFF000000;
    COLORREF m_backColor = 0xFF000000;
};
