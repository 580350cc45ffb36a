#pragma once
// A colour button that opens the library's colour popup and can offer a "Default" (extended style 2) or
// "Transparent" (4) entry besides the kit's own (1). GetUseEx() is 0 after an ordinary colour was chosen
// and the extended style after the special entry was. The owner (else the parent) hears WM_COMMAND
// with LQCPN_CLOSEUP then LQCPN_SELENDOK for a colour, LQCPN_SELNOFILL for the special entry.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiColorPicker.h>

#include <QPointer>

class CLQColorPopup;

constexpr WORD LQCPN_CLOSEUP = 0x0DC6;
constexpr WORD LQCPN_SELENDOK = 0x0DC7;
constexpr WORD LQCPN_SELNOFILL = 0x0DC9;

class LQUIEX_EXPORT CLQColorPicker : public LQUiColorPicker
{
    DECLARE_DYNAMIC(CLQColorPicker)

public:
    CLQColorPicker();
    ~CLQColorPicker() override;

    void SetCPStyleEx(DWORD style, BOOL textInColour);
    DWORD GetCPStyleEx() const { return m_dwStyleEx; }
    void SetUseEx(DWORD useEx) { m_dwUseEx = useEx; }
    DWORD GetUseEx() const { return m_dwUseEx; }
    // Shows the text exactly when the colour is the default colour.
    void SetColor(COLORREF colour) override;
    // Only with extended style bit 0x2; otherwise nothing changes.
    void SetDefaultColor(COLORREF colour) override;
    // The popup opened last, while it is open.
    CLQColorPopup* GetPopup() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LRESULT OnShowPopup();
    LRESULT OnSelEndOK(COLORREF colour);
    LRESULT OnSelNoFill(COLORREF colour);
    void DrawPicker(QPainter& painter, const QRect& client) override;

private:
    void NotifyTarget(CWnd* target, WORD code);

    DWORD m_dwStyleEx = 1;
    DWORD m_dwUseEx = 0;
    QPointer<CLQColorPopup> m_popup;
};
