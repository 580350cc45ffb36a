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
    // The caption (or the bar's face colour when there is none) with a bar of the colour under it,
    // and the drop arrow of its popup bar.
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
    // The grid of the standard colours; the highlighted colour's cell is framed.
    CSize GetSize(HDC dc) override;
    void Draw(HDC dc) override;

    // The grid's cells: the index of the cell under the point (bar coordinates), -1 for none.
    int CellAt(CPoint point) const;
    static int GetCellCount();
    // kNoColor outside the grid.
    static COLORREF GetCellColor(int index);
    CRect GetCellRect(int index) const;
    // The cell under the mouse, -1 for none.
    void SetHotCell(int index) { m_nHotCell = index; }
    int GetHotCell() const { return m_nHotCell; }

private:
    COLORREF m_color = kNoColor;
    int m_nHotCell = -1;
};

class LQUILAYER_EXPORT LQUiControlButtonColor : public LQUiControl
{
    DECLARE_DYNCREATE(LQUiControlButtonColor)

public:
    LQUiControlButtonColor();
    // The caption across the popup's width, framed while checked.
    void Draw(HDC dc) override;
};
