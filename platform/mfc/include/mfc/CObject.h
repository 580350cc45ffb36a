/*
 * Lets a base pointer delete an object and test its class.
 */
#pragma once
// Root of the framework's polymorphic classes.

#include <mfc/mfclayer_export.h>

#include <mfc/CRuntimeClass.h>

class MFCLAYER_EXPORT CObject
{
public:
    virtual ~CObject();

    static const CRuntimeClass classCObject;
    // A class that does not override this reports its nearest ancestor's record, so IsKindOf
    // cannot tell the two apart.
    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
