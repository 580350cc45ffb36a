#pragma once
// Push buttons, check boxes, radio buttons and group boxes. A click tells the parent with WM_COMMAND
// (id, BN_CLICKED) and the button's handle in lParam. The window text is the caption.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

class QAbstractButton;
class QColor;
class QPainter;

class MFCWNDLAYER_EXPORT CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)

public:
    CButton();
    ~CButton() override;
    using CWnd::Create;

    // style: WS_ and BS_ bits; WS_CHILD is implied.
    virtual BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    UINT GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
    // Switches between BS_PUSHBUTTON and BS_DEFPUSHBUTTON (the default frame).
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    bool IsPushButton() const;
    int GetCheck() const;
    void SetCheck(int check);
    // The button widget inside (null for a group box).
    QAbstractButton* GetButtonWidget() const { return m_button; }

protected:
    // The etched frame and caption of a group box; the caption's background in the given colour.
    void DrawGroupBox(QPainter& painter, const QColor& captionBackground);
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QAbstractButton* m_button = nullptr;
    UINT m_buttonStyle = 0;
};
