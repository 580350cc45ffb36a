/*
 * Creates a control's tooltip on demand and caches one background brush. The tooltip setters store
 * their value before calling EnsureTooltip, so what is set before the window exists is kept for a
 * later creation.
 */
#include "StaticDecoration.h"

#include <mfcwnd/CWnd.h>

void StaticDecoration::EnsureTooltip()
{
    // Does nothing once the tooltip exists or while the control has no window, so the setters can
    // call it each time.
    if (m_tooltip.GetSafeHwnd() || !m_control->GetSafeHwnd())
        return;
    m_tooltip.Create(m_control);
    m_tooltip.AddTool(m_control, m_tipText);
    m_tooltip.Activate(m_enabled);
    m_tooltip.SetMaxTipWidth(32767); // line breaks in the text count
    // Statics pass the mouse through; one with a tip has to see it.
    m_control->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void StaticDecoration::SetTipText(const char* text)
{
    m_tipText = text ? text : "";
    EnsureTooltip();
    m_tooltip.UpdateTipText(m_tipText, m_control);
}

void StaticDecoration::SetTipText(UINT id)
{
    CString text;
    text.LoadString(id);
    SetTipText(text);
}

void StaticDecoration::EnableToolTips(BOOL enable)
{
    m_enabled = enable ? 1 : 0;
    EnsureTooltip();
    m_tooltip.Activate(m_enabled);
}

HBRUSH StaticDecoration::Brush(COLORREF colour)
{
    if (!m_brush.GetSafeHandle() || m_brushColour != colour) {
        m_brush.DeleteObject();
        m_brush.CreateSolidBrush(colour);
        m_brushColour = colour;
    }
    return CurrentBrush();
}
