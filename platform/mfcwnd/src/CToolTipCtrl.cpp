/*
 * Keeps a map from tool windows to texts and shows them through Qt's own tooltips: a change of
 * text, active flag or maximum width ends in Apply, which rewrites the tooltip of each tool still
 * alive.
 */
#include <mfcwnd/CToolTipCtrl.h>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CToolTipCtrl::~CToolTipCtrl()
{
    // Clearing the flag first makes Apply write empty texts, so no tool keeps a tip after this
    // object is gone.
    m_active = FALSE;
    Apply();
}

BOOL CToolTipCtrl::Create(CWnd* owner, DWORD style)
{
    if (!CWnd::Create(nullptr, "", (style & ~WS_VISIBLE) | WS_POPUP, RECT{0, 0, 0, 0}, owner, 0))
        return FALSE;
    hide();
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCSTR text)
{
    if (!tool || !tool->GetSafeHwnd())
        return FALSE;
    m_tools[tool] = {QPointer<CWnd>(tool), CString(text)};
    Apply();
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* tool)
{
    auto it = m_tools.find(tool);
    if (it == m_tools.end())
        return;
    it->second.second = text;
    Apply();
}

CString CToolTipCtrl::GetText(CWnd* tool) const
{
    auto it = m_tools.find(tool);
    return it == m_tools.end() ? CString() : it->second.second;
}

void CToolTipCtrl::Activate(BOOL active)
{
    m_active = active;
    Apply();
}

int CToolTipCtrl::SetMaxTipWidth(int width)
{
    const int previous = m_maxWidth;
    m_maxWidth = width;
    Apply();
    return previous;
}

void CToolTipCtrl::Apply()
{
    for (auto& [key, tool] : m_tools) {
        // The QPointer is null once the tool was deleted, though its map entry stays.
        if (!tool.first)
            continue;
        QString text = m_active ? QString::fromUtf8(tool.second.GetString()) : QString();
        // Without a maximum width the text stays on one line.
        if (m_maxWidth < 0)
            text.replace('\n', ' ');
        tool.first->setToolTip(text);
    }
}
