#pragma once
// The kit's colour button: shows a colour and, on a click, asks itself to open its popup
// (LQUI_CPM_SHOWPOPUP). The text (the window text) can be shown over the swatch, in the contrast colour
// or in the colour itself. Notifications go to the owner when one is set, else to the parent.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CButton.h>

class QPainter;

constexpr UINT LQUI_CPM_SHOWPOPUP = 0x8001;

class LQUILAYER_EXPORT LQUiColorPicker : public CButton
{
    DECLARE_DYNAMIC(LQUiColorPicker)

public:
    LQUiColorPicker();
    ~LQUiColorPicker() override;
    using CButton::Create;
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    virtual void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_colour; }
    virtual void SetDefaultColor(COLORREF colour);
    COLORREF GetDefaultColor() const { return m_default; }
    void ShowText(BOOL show);
    BOOL IsTextShown() const { return m_showText; }
    void ShowTextInColor(BOOL inColour);
    BOOL IsTextInColor() const { return m_textInColour; }
    void SetPopupStyle(DWORD style) { m_popupStyle = style; }
    DWORD GetPopupStyle() const { return m_popupStyle; }
    BOOL IsPopupOpen() const { return m_popupOpen; }
    void SetPopupOpen(BOOL open);
    void SetOwnerWnd(CWnd* owner) { m_pOwner = owner; }
    // The owner when set, else the parent; null when neither exists.
    CWnd* GetNotifyTarget() const;
    // Black or white, whichever reads better on the colour.
    static COLORREF ContrastColor(COLORREF colour);
    // The width of the drop arrow at the right.
    static constexpr int DROP_ARROW_WIDTH = 12;

protected:
    // Draws the whole button; the default draws the face, an arrow and the swatch.
    virtual void DrawPicker(QPainter& painter, const QRect& client);
    bool eventFilter(QObject* watched, QEvent* event) override;

    COLORREF m_colour = 0;
    COLORREF m_default = 0xFFFFFFFF;
    BOOL m_showText = FALSE;
    BOOL m_textInColour = FALSE;
    DWORD m_popupStyle = 0x0004;
    BOOL m_popupOpen = FALSE;
    CWnd* m_pOwner = nullptr;
};
