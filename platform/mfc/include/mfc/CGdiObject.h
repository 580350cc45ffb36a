#pragma once
// Owner of one GDI object handle; the destructor deletes the object it holds.

#include <mfc/CObject.h>
#include <mfc/mfclayer_export.h>

#include <gdi/GdiObjects.h>

class MFCLAYER_EXPORT CGdiObject : public CObject
{
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    ~CGdiObject() override;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    // Takes ownership; 0 when the object already holds a handle or h is null.
    BOOL Attach(HGDIOBJ h);
    HGDIOBJ Detach();
    // Deletes the held object; 0 when there is none.
    BOOL DeleteObject();
    int GetObject(int cb, void* pv) const { return ::GetObjectA(m_hObject, cb, pv); }
    UINT GetObjectType() const { return ::GetObjectType(m_hObject); }

    HGDIOBJ m_hObject = nullptr;
};
