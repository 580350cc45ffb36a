#pragma once
// Root of the framework's polymorphic classes.

#include "mfclayer_export.h"

class MFCLAYER_EXPORT CObject
{
public:
    virtual ~CObject();

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
