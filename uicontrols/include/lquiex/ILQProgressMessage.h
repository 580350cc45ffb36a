#pragma once
// The receiver of a progress dialog's Stop: it must end the operation itself.

#include <lquiex/lquiex_export.h>

class LQUIEX_EXPORT ILQProgressMessage
{
public:
    ILQProgressMessage() = default;
    ILQProgressMessage(const ILQProgressMessage&) = default;
    ILQProgressMessage& operator=(const ILQProgressMessage&) = default;

    virtual void OnProgressStop() = 0;

protected:
    // Not deleted through this interface.
    ~ILQProgressMessage() = default;
};
