#pragma once
// The colour controls of a command bar: a split button that shows a colour and drops down its bar, the
// colour grid on such a bar, and the plain buttons beside the grid ("No Fill", "More Colors...").

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiControl.h>

#include <mfcwnd/DialogMessages.h>

// The notification a control sends when it is chosen (WM_NOTIFY code).
constexpr UINT LQUI_CBN_EXECUTE = 100;

// The record of LQUI_CBN_EXECUTE: the header and the control chosen.
struct LQUINMCONTROL
{
    NMHDR hdr{nullptr, 0, LQUI_CBN_EXECUTE};
    LQUiControl* pControl = nullptr;
};

class LQUILAYER_EXPORT LQUiControlPopupColor : public LQUiControl
{
    DECLARE_DYNCREATE(LQUiControlPopupColor)

public:
    LQUiControlPopupColor();
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    // The face with a bar of the colour along its foot.
    void Draw(HDC dc) override;
    void Copy(const LQUiControl* source, BOOL recursive) override;

private:
    COLORREF m_color = 0;
};

class LQUILAYER_EXPORT LQUiControlColorSelector : public LQUiControl
{
    DECLARE_DYNCREATE(LQUiControlColorSelector)

public:
    // No colour highlighted.
    static constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
    LQUiControlColorSelector();
    // The highlighted colour, kNoColor for none; the chosen one once the user picked a cell.
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    void Copy(const LQUiControl* source, BOOL recursive) override;

private:
    COLORREF m_color = kNoColor;
};

class LQUILAYER_EXPORT LQUiControlButtonColor : public LQUiControl
{
    DECLARE_DYNCREATE(LQUiControlButtonColor)

public:
    LQUiControlButtonColor();
};
