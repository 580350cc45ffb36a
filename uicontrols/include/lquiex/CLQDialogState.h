#pragma once
// Base of dialog classes that load their resources from the control library: holds a CLQManageState
// from construction until RevertResourceContext or destruction.

#include <lquiex/lquiex_export.h>

#include <memory>

class CLQManageState;

class LQUIEX_EXPORT CLQDialogState
{
protected:
    CLQDialogState();
    ~CLQDialogState();
    CLQDialogState(const CLQDialogState&) = delete;
    CLQDialogState& operator=(const CLQDialogState&) = delete;

    // Restores and frees the held guard; nothing once it is gone.
    void RevertResourceContext();

private:
    std::unique_ptr<CLQManageState> m_pState;
};
