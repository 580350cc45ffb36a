#pragma once
// Makes the calling thread's module handles the given ones for as long as the scope lives, and restores the
// caller's on every way out; scopes nest. A library with its own resources opens one in every exported entry.

#include <mfcwnd/AfxModuleState.h>

class CModuleStateScope
{
public:
    CModuleStateScope(HINSTANCE instance, HINSTANCE resource)
        : m_state(AfxGetModuleState()), m_savedResource(m_state->m_hCurrentResourceHandle),
          m_savedInstance(m_state->m_hCurrentInstanceHandle)
    {
        m_state->m_hCurrentResourceHandle = resource;
        m_state->m_hCurrentInstanceHandle = instance;
    }
    ~CModuleStateScope()
    {
        m_state->m_hCurrentResourceHandle = m_savedResource;
        m_state->m_hCurrentInstanceHandle = m_savedInstance;
    }
    CModuleStateScope(const CModuleStateScope&) = delete;
    CModuleStateScope& operator=(const CModuleStateScope&) = delete;

private:
    AFX_MODULE_STATE* m_state;
    HINSTANCE m_savedResource;
    HINSTANCE m_savedInstance;
};
