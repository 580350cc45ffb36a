/*
 * Wraps a static control whose text, background colour and tooltip can change at run time.
 * StaticDecoration holds the tooltip and the brush, and CtlColor reports the background only while
 * it differs from 0xFFFFFFFF.
 */
#include <lquiex/CLQStatic.h>

#include "StaticDecoration.h"

#include <mfcwnd/WindowFunctions.h>

IMPLEMENT_DYNAMIC(CLQStatic, CStatic)

CLQStatic::CLQStatic() : m_decoration(std::make_unique<StaticDecoration>(this)) {}
CLQStatic::~CLQStatic() = default;

void CLQStatic::SetText(const char* text)
{
    ::SetWindowTextA(m_hWnd, text);
    Invalidate(TRUE);
}

void CLQStatic::SetBKColor(COLORREF colour, BOOL redraw)
{
    m_background = colour;
    if (redraw && m_hWnd)
        Invalidate(TRUE);
}

void CLQStatic::SetTipText(UINT id) { m_decoration->SetTipText(id); }
void CLQStatic::SetTipText(const char* text) { m_decoration->SetTipText(text); }
void CLQStatic::EnableToolTips(BOOL enable) { m_decoration->EnableToolTips(enable); }
CToolTipCtrl* CLQStatic::GetToolTipCtrl() { return m_decoration->GetToolTipCtrl(); }
HBRUSH CLQStatic::GetBackgroundBrush() const { return m_decoration->CurrentBrush(); }
HBRUSH CLQStatic::BackgroundBrush() { return m_decoration->Brush(m_background); }

BOOL CLQStatic::CtlColor(CtlColors& colors)
{
    if (m_background == 0xFFFFFFFF)
        return FALSE;
    // Brings the shared brush to the current colour, so that GetBackgroundBrush returns a matching
    // one afterwards.
    BackgroundBrush();
    colors.background = m_background;
    return TRUE;
}
