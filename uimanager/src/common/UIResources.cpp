/*
 * Resolves strings and pictures against one shared module pointer: the module last given to
 * UISetResourceModule, or this library while that pointer is null. Strings come from the current
 * module alone, whereas pictures looked up by id alone get a second try in the library.
 */
#include "UIResources.h"

#include <win32/ModuleName.h>
#include <win32/Resource.h>

#include <cstring>

namespace {

HMODULE g_resourceModule = nullptr;

} // namespace

HMODULE UIGetModule()
{
    // The function's own address lies in this library, so it identifies the right module whatever
    // program loaded it. Being static, the lookup runs once.
    static const HMODULE self = GetModuleHandleFromAddress(reinterpret_cast<const void*>(&UIGetModule));
    return self;
}

HMODULE UIGetResourceModule() { return g_resourceModule ? g_resourceModule : UIGetModule(); }

void UISetResourceModule(HMODULE module) { g_resourceModule = module; }

CString UILoadString(UINT id)
{
    CString text;
    if (id != 0 && !text.LoadString(UIGetResourceModule(), id))
        text.Empty();
    return text;
}

CString UIMessageText(WPARAM wParam)
{
    if (wParam < 0x10000)
        return UILoadString(static_cast<UINT>(wParam));
    // A sender's text of any length; the box cuts what it cannot show.
    return CString(reinterpret_cast<const char*>(wParam));
}

QPixmap UILoadImage(HMODULE module, UINT id, WORD type)
{
    QPixmap pixmap;
    HRSRC found = FindResourceA(module, MAKEINTRESOURCE(id), MAKEINTRESOURCE(type));
    if (!found)
        return pixmap;
    const auto* bytes = static_cast<const uchar*>(LockResource(found));
    const DWORD size = SizeofResource(module, found);
    if (!bytes || size == 0 || !pixmap.loadFromData(bytes, size))
        return QPixmap();
    return pixmap;
}

QPixmap UILoadImage(UINT id, WORD type)
{
    QPixmap pixmap = UILoadImage(UIGetResourceModule(), id, type);
    // The second try is made only when the two modules differ, as otherwise it would repeat the
    // failed lookup.
    if (pixmap.isNull() && UIGetResourceModule() != UIGetModule())
        pixmap = UILoadImage(UIGetModule(), id, type);
    return pixmap;
}
