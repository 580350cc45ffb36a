#pragma once
// An owner-drawn button with a small drop-down triangle at its right; a disabled one shows its caption
// embossed.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQButton.h>

class QPainter;

class LQUIEX_EXPORT CLQDropDownButton : public CLQButton
{
    DECLARE_DYNAMIC(CLQDropDownButton)

public:
    CLQDropDownButton();
    ~CLQDropDownButton() override;
    using CLQButton::Create;
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    void PreSubclassWindow() override;

    void ShowIndicator(BOOL show) { m_bIndicator = show; }
    BOOL IsIndicatorShown() const { return m_bIndicator; }

    // Paints the button as it is shown: background, triangle, caption.
    virtual void DrawItem(QPainter& painter);

protected:
    void SetDrawColor(COLORREF colour) { m_colour = colour; }
    void DrawDropDown(QPainter& painter, const QRect& client, bool pressed);
    // Rows i = 0 .. height-1 while width - i >= 0: (x + i, y + i) to (x + width - i), end excluded.
    void DrawDropDownIndicator(QPainter& painter, int x, int y, int width, int height);
    void DrawCaption(QPainter& painter, const QRect& client);
    // TRUE when the style drew the themed push button.
    BOOL DrawWinThemeBackground(QPainter& painter, const QRect& client, bool pressed);
    void DrawButtonThemeBackground(QPainter& painter, const QRect& client, bool pressed);
    BOOL UseWinXPThemes() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    COLORREF m_colour;
    BOOL m_bIndicator = TRUE;
};
