#pragma once
// A push button that shows a line-drawn glyph (arrows, triangles, a circle, a cross) instead of text.
// With auto-repeat on, a held button sends WM_LBUTTONDOWN (wParam its id) to its parent at the press
// and then once per repeat interval from a window timer, so the program keeps painting meanwhile;
// the release ends it with WM_LBUTTONUP to the button itself.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CButton.h>

class QPainter;

class LQUIEX_EXPORT CLQDrawButton : public CButton
{
    DECLARE_DYNAMIC(CLQDrawButton)

public:
    enum LQDrawType
    {
        LQDT_NONE = 0,
        LQDT_SPLIT = 1,
        LQDT_CIRCLE = 2,
        LQDT_CROSS = 3,
        LQDT_LEFT_SMALL = 4,
        LQDT_RIGHT_SMALL = 5,
        LQDT_LEFT_LARGE = 6,
        LQDT_RIGHT_LARGE = 7,
        LQDT_UP_SMALL = 8,
        LQDT_DOWN_SMALL = 9,
        LQDT_UP_MEDIUM = 10,
        LQDT_DOWN_MEDIUM = 11,
    };
    // The window timer of the repeat.
    static constexpr UINT_PTR REPEAT_TIMER = 1;

    CLQDrawButton();
    ~CLQDrawButton() override;
    using CButton::Create;
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    void SetDrawType(LQDrawType type) { m_drawType = type; }
    LQDrawType GetDrawType() const { return m_drawType; }
    void SetDrawColor(COLORREF colour) { m_colour = colour; }
    void SetAutoRepeat(BOOL enable, int interval = 50);
    BOOL IsRepeating() const { return m_repeating; }

    // Paints the button as it is shown: background and glyph.
    virtual void DrawItem(QPainter& painter);

protected:
    BOOL UseWinXPThemes() const;
    void DrawWinThemeBackground(QPainter& painter, const QRect& rect) const;
    // The glyph of the draw type in the button rectangle.
    void DrawType(QPainter& painter, const QRect& rect) const;

    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StopRepeat();

    LQDrawType m_drawType = LQDT_NONE;
    COLORREF m_colour;
    BOOL m_autoRepeat = FALSE;
    int m_interval = 50;
    BOOL m_repeating = FALSE;
};
