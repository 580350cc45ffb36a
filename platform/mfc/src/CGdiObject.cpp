/*
 * Owns one GDI handle at a time and deletes it on destruction; Attach refuses a null or second
 * handle.
 */
#include <mfc/CGdiObject.h>

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ h)
{
    if (!h || m_hObject)
        return FALSE;
    m_hObject = h;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detach runs first, so the handle is forgotten even if deletion fails.
    return ::DeleteObject(Detach());
}
