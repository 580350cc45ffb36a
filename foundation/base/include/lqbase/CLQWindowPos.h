#pragma once
// Remembers a window's placement in the registry: one 44-byte REG_BINARY value named after the window,
// under the process-wide key set with LQF_SetGlobalWindowPosRegSection or under a given key.

#include <lqbase/lqbase_export.h>

#include <lqbase/CLQRegistry.h>

#include <win32/WindowPlacement.h>

class CWnd;

class LQBASE_EXPORT CLQWindowPos
{
public:
    // Length 44, flags 0, show command SW_SHOW, all positions 0. The window is not owned.
    explicit CLQWindowPos(CWnd* window = nullptr);
    CLQWindowPos(const CLQWindowPos&) = default;
    CLQWindowPos& operator=(const CLQWindowPos&) = default;
    virtual ~CLQWindowPos();

    // 1 when a stored placement was applied to the window; 0 changes nothing.
    int LoadWindowPos(LPCTSTR valueName);
    int LoadWindowPos(CLQRegistry::LQHKey root, LPCTSTR keyPath, LPCTSTR valueName);
    // Stores nothing when the window is gone or its placement cannot be read.
    void SaveWindowPos(LPCTSTR valueName);
    void SaveWindowPos(CLQRegistry::LQHKey root, LPCTSTR keyPath, LPCTSTR valueName);

    const WINDOWPLACEMENT& GetPlacement() const { return m_wp; }
    CWnd* GetWindow() const { return m_pWnd; }

protected:
    WINDOWPLACEMENT m_wp;
    CWnd* m_pWnd;
};

// Sets the process-wide key (the product's root key followed by "\WindowPos"); call once at start-up.
LQBASE_EXPORT void LQF_SetGlobalWindowPosRegSection(CLQRegistry::LQHKey root, LPCTSTR keyPath);
