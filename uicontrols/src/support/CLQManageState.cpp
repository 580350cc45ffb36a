/*
 * Switches the module state's resource handle to the library's for the lifetime of an object and
 * puts the saved handles back afterwards. The constructor runs Redo and the destructor Undo; the
 * static handles they rely on come from SetModuleInfo or ResetModuleInfo.
 */
#include <lquiex/CLQManageState.h>

#include <mfcwnd/AfxModuleState.h>

HINSTANCE CLQManageState::m_hModLQInstance = nullptr;
HINSTANCE CLQManageState::m_hModLQResource = nullptr;
CDynLinkLibrary* CLQManageState::m_pDynamicExtension = nullptr;

CLQManageState::CLQManageState() { Redo(); }

CLQManageState::~CLQManageState()
{
    Undo();
    m_hSavedResource = nullptr;
    m_hSavedInstance = nullptr;
}

void CLQManageState::Undo()
{
    if (!m_bActive)
        return;
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_hCurrentResourceHandle = m_hSavedResource;
    state->m_hCurrentInstanceHandle = m_hSavedInstance;
    m_bActive = FALSE;
}

void CLQManageState::Redo()
{
    // With no library resource registered nothing is switched, and the cleared flag stops Undo
    // from restoring handles that were not saved.
    if (!m_hModLQResource) {
        m_bActive = FALSE;
        return;
    }
    AFX_MODULE_STATE* state = AfxGetModuleState();
    m_hSavedResource = state->m_hCurrentResourceHandle;
    m_hSavedInstance = state->m_hCurrentInstanceHandle;
    state->m_hCurrentResourceHandle = m_hModLQResource;
    if (!state->m_hCurrentInstanceHandle)
        state->m_hCurrentInstanceHandle = m_hModLQInstance;
    m_bActive = TRUE;
}

void CLQManageState::SetModuleInfo(HINSTANCE resource, HINSTANCE instance)
{
    m_hModLQResource = resource;
    m_hModLQInstance = instance;
}

void CLQManageState::ResetModuleInfo(HINSTANCE resource, HINSTANCE instance)
{
    if (instance != m_hModLQInstance) {
        // The former entry goes before its successor is made; on the first change the pointer may
        // be null, and the delete does nothing.
        delete m_pDynamicExtension;
        m_pDynamicExtension = new CDynLinkLibrary(instance, resource);
    }
    m_hModLQResource = resource;
    m_hModLQInstance = instance;
}
