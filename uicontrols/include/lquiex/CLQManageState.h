#pragma once
// Makes the calling thread look up resources in the control library's current resource module (and, when
// the thread has no instance module, take the library's) for as long as the guard lives. Guards nest.

#include <lquiex/lquiex_export.h>

#include <win32/Types.h>

class CDynLinkLibrary;

class LQUIEX_EXPORT CLQManageState
{
public:
    CLQManageState();
    ~CLQManageState();
    CLQManageState(const CLQManageState&) = delete;
    CLQManageState& operator=(const CLQManageState&) = delete;

    // Restores what the guard found and marks it inactive.
    void Undo();
    // Applies the library's context again, as the constructor does.
    void Redo();

    static void SetModuleInfo(HINSTANCE resource, HINSTANCE instance);
    // Switches the library to another module pair; a new instance module joins the resource search in
    // place of the one an earlier call joined.
    static void ResetModuleInfo(HINSTANCE resource, HINSTANCE instance);
    static HINSTANCE GetResourceHandle() { return m_hModLQResource; }
    static HINSTANCE GetInstanceHandle() { return m_hModLQInstance; }

private:
    static HINSTANCE m_hModLQInstance;
    static HINSTANCE m_hModLQResource;
    static CDynLinkLibrary* m_pDynamicExtension;

    BOOL m_bActive = FALSE;
    HINSTANCE m_hSavedResource = nullptr;
    HINSTANCE m_hSavedInstance = nullptr;
};
