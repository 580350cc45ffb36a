#include <lqbase/CLQWindowPos.h>

#include "WindowPlacementAccess.h"

#include <mfc/CString.h>

namespace {

struct GlobalSection
{
    CLQRegistry::LQHKey root = static_cast<CLQRegistry::LQHKey>(0);
    CString path;
};

// Set once at start-up on the UI thread, before any window uses it.
GlobalSection& globalSection()
{
    static GlobalSection section;
    return section;
}

} // namespace

void LQF_SetGlobalWindowPosRegSection(CLQRegistry::LQHKey root, LPCTSTR keyPath)
{
    globalSection().root = root;
    globalSection().path = keyPath ? keyPath : "";
}

CLQWindowPos::CLQWindowPos(CWnd* window) : m_wp{}, m_pWnd(window)
{
    m_wp.length = sizeof(WINDOWPLACEMENT);
    m_wp.showCmd = SW_SHOW;
}

CLQWindowPos::~CLQWindowPos() = default;

int CLQWindowPos::LoadWindowPos(LPCTSTR valueName)
{
    const GlobalSection& g = globalSection();
    if (g.root == 0 || g.path.IsEmpty())
        return 0;
    return LoadWindowPos(g.root, g.path, valueName);
}

int CLQWindowPos::LoadWindowPos(CLQRegistry::LQHKey root, LPCTSTR keyPath, LPCTSTR valueName)
{
    CLQRegistry reg;
    if (!reg.OpenKey(root, keyPath))
        return 0;
    BYTE stored[win32::kWindowPlacementBytes];
    if (reg.GetValue(valueName, stored, sizeof stored) != static_cast<int>(sizeof stored))
        return 0;
    const WINDOWPLACEMENT wp = win32::loadWindowPlacement(stored);
    // A damaged value (wrong length field, inverted rectangle) is refused by the window and changes nothing.
    if (m_pWnd && !lqbase::windowPlacementAccess().set(m_pWnd, &wp))
        return 0;
    m_wp = wp;
    return 1;
}

void CLQWindowPos::SaveWindowPos(LPCTSTR valueName)
{
    const GlobalSection& g = globalSection();
    if (g.root == 0 || g.path.IsEmpty())
        return;
    SaveWindowPos(g.root, g.path, valueName);
}

void CLQWindowPos::SaveWindowPos(CLQRegistry::LQHKey root, LPCTSTR keyPath, LPCTSTR valueName)
{
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (!m_pWnd || !lqbase::windowPlacementAccess().get(m_pWnd, &wp))
        return;
    CLQRegistry reg;
    if (!reg.CreateKey(root, keyPath))
        return;
    m_wp = wp;
    BYTE stored[win32::kWindowPlacementBytes];
    win32::storeWindowPlacement(m_wp, stored);
    reg.SetValue(valueName, stored, static_cast<int>(sizeof stored));
}
