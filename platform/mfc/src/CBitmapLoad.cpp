/*
 * Finds a bitmap resource by id, decodes its bytes to a QImage and attaches the GDI bitmap made
 * from it; an object already holding a handle refuses.
 */
#include <mfc/CBitmap.h>

#include <gdi/BitmapFile.h>

#include <win32/Resource.h>

BOOL CBitmap::LoadBitmap(UINT id)
{
    if (m_hObject)
        return FALSE;
    const LPCSTR name = MAKEINTRESOURCE(id);
    const HINSTANCE module = FindResourceModule(name, MAKEINTRESOURCE(RT_BITMAP));
    const HRSRC resource = FindResourceA(module, name, MAKEINTRESOURCE(RT_BITMAP));
    if (!resource)
        return FALSE;
    const QImage image = DecodeBitmapBytes(LockResource(resource), SizeofResource(module, resource));
    return image.isNull() ? FALSE : Attach(CreateBitmapFromImage(image));
}
