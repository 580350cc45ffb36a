/*
 * Holds a state object and undoes it once, on RevertResourceContext or at the latest on
 * destruction.
 */
#include <lquiex/CLQDialogState.h>

#include <lquiex/CLQManageState.h>

CLQDialogState::CLQDialogState() : m_pState(std::make_unique<CLQManageState>()) {}

CLQDialogState::~CLQDialogState() { RevertResourceContext(); }

void CLQDialogState::RevertResourceContext()
{
    if (m_pState)
        m_pState->Undo();
    m_pState.reset();
}
