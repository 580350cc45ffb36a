#pragma once
// What the coloured statics share: a tooltip covering the control and a solid background brush that is
// made again only when its colour changes.

#include <mfcwnd/CToolTipCtrl.h>

#include <mfc/CBrush.h>

class CWnd;

class StaticDecoration
{
public:
    explicit StaticDecoration(CWnd* control) : m_control(control) {}

    void SetTipText(const char* text);
    void SetTipText(UINT id);
    void EnableToolTips(BOOL enable);
    CToolTipCtrl* GetToolTipCtrl() { return &m_tooltip; }

    // The brush of the colour, kept while the colour stays the same.
    HBRUSH Brush(COLORREF colour);
    HBRUSH CurrentBrush() const { return static_cast<HBRUSH>(m_brush.GetSafeHandle()); }

private:
    void EnsureTooltip();

    CWnd* m_control;
    int m_enabled = 1;
    CString m_tipText;
    CToolTipCtrl m_tooltip;
    CBrush m_brush;
    COLORREF m_brushColour = 0xFFFFFFFF;
};
