#pragma once
// Makes the calling thread load resources from this library's current resources for as long as the guard
// lives and restores the caller's on every way out, so dialogs and texts follow the library's language.

#include "UIResources.h"

#include <mfcwnd/AfxModuleState.h>

class CLQUIManageState
{
public:
    CLQUIManageState()
        : m_state(AfxGetModuleState()), m_savedResource(m_state->m_hCurrentResourceHandle),
          m_savedInstance(m_state->m_hCurrentInstanceHandle)
    {
        m_state->m_hCurrentResourceHandle = UIGetResourceModule();
        m_state->m_hCurrentInstanceHandle = UIGetModule();
    }
    ~CLQUIManageState()
    {
        m_state->m_hCurrentResourceHandle = m_savedResource;
        m_state->m_hCurrentInstanceHandle = m_savedInstance;
    }
    CLQUIManageState(const CLQUIManageState&) = delete;
    CLQUIManageState& operator=(const CLQUIManageState&) = delete;

private:
    AFX_MODULE_STATE* m_state;
    HINSTANCE m_savedResource;
    HINSTANCE m_savedInstance;
};
