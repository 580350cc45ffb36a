#pragma once
// Makes the calling thread load resources from the engine's current resources (its language module, else
// its built-in ones) for as long as the guard lives, so dialogs and texts follow the engine's language.

#include <gaugeengine/GEResources.h>

#include <mfcwnd/AfxModuleState.h>

class CGEManageState
{
public:
    CGEManageState()
        : m_state(AfxGetModuleState()), m_savedResource(m_state->m_hCurrentResourceHandle),
          m_savedInstance(m_state->m_hCurrentInstanceHandle)
    {
        m_state->m_hCurrentResourceHandle = GEGetResourceModule();
        m_state->m_hCurrentInstanceHandle = GEGetEngineModule();
    }
    ~CGEManageState()
    {
        m_state->m_hCurrentResourceHandle = m_savedResource;
        m_state->m_hCurrentInstanceHandle = m_savedInstance;
    }
    CGEManageState(const CGEManageState&) = delete;
    CGEManageState& operator=(const CGEManageState&) = delete;

private:
    AFX_MODULE_STATE* m_state;
    HINSTANCE m_savedResource;
    HINSTANCE m_savedInstance;
};
