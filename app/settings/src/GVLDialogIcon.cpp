/*
 * Finds an icon resource by number, lets Qt decode its bytes and makes the picture the window's
 * icon. Any failure returns FALSE before the window is touched.
 */
#include <quendalsettings/GVLDialogIcon.h>

#include <mfcwnd/CWnd.h>

#include <win32/Resource.h>

#include <QIcon>
#include <QPixmap>

BOOL GVLSetBigIcon(CWnd* window, UINT iconId)
{
    if (!window)
        return FALSE;
    const LPCSTR name = MAKEINTRESOURCE(iconId);
    HMODULE module = FindResourceModule(name, MAKEINTRESOURCE(RT_ICON));
    HRSRC found = FindResourceA(module, name, MAKEINTRESOURCE(RT_ICON));
    const auto* bytes = found ? static_cast<const uchar*>(LockResource(found)) : nullptr;
    QPixmap picture;
    // The null test comes first, so the size is asked only for a resource that was found.
    if (!bytes || !picture.loadFromData(bytes, SizeofResource(module, found)))
        return FALSE;
    window->setWindowIcon(QIcon(picture));
    return TRUE;
}
