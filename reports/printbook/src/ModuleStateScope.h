#pragma once
// Makes the module holding `anchor` the thread's instance and resource module for the scope's life, so
// dialogs and strings come from this library's language; the caller's state comes back on every way out.

#include <mfcwnd/AfxModuleState.h>
#include <win32/ModuleName.h>

class ModuleStateScope
{
public:
    explicit ModuleStateScope(const void* anchor)
        : m_state(AfxGetModuleState()), m_instance(m_state->m_hCurrentInstanceHandle),
          m_resource(m_state->m_hCurrentResourceHandle)
    {
        const HMODULE self = GetModuleHandleFromAddress(anchor);
        m_state->m_hCurrentInstanceHandle = self;
        m_state->m_hCurrentResourceHandle = self;
    }
    ~ModuleStateScope()
    {
        m_state->m_hCurrentInstanceHandle = m_instance;
        m_state->m_hCurrentResourceHandle = m_resource;
    }
    ModuleStateScope(const ModuleStateScope&) = delete;
    ModuleStateScope& operator=(const ModuleStateScope&) = delete;

private:
    AFX_MODULE_STATE* m_state;
    HINSTANCE m_instance;
    HINSTANCE m_resource;
};
