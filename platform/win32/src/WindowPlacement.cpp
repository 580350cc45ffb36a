#include <win32/WindowPlacement.h>

#include <initializer_list>

namespace win32 {

namespace {

void put(BYTE*& p, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        *p++ = static_cast<BYTE>(v >> (8 * i));
}

DWORD get(const BYTE*& p)
{
    DWORD v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<DWORD>(*p++) << (8 * i);
    return v;
}

} // namespace

void storeWindowPlacement(const WINDOWPLACEMENT& wp, BYTE out[kWindowPlacementBytes])
{
    BYTE* p = out;
    for (DWORD v : {wp.length, wp.flags, wp.showCmd, DWORD(wp.ptMinPosition.x), DWORD(wp.ptMinPosition.y),
                    DWORD(wp.ptMaxPosition.x), DWORD(wp.ptMaxPosition.y), DWORD(wp.rcNormalPosition.left),
                    DWORD(wp.rcNormalPosition.top), DWORD(wp.rcNormalPosition.right),
                    DWORD(wp.rcNormalPosition.bottom)})
        put(p, v);
}

WINDOWPLACEMENT loadWindowPlacement(const BYTE in[kWindowPlacementBytes])
{
    const BYTE* p = in;
    WINDOWPLACEMENT wp{};
    wp.length = get(p);
    wp.flags = get(p);
    wp.showCmd = get(p);
    wp.ptMinPosition.x = LONG(get(p));
    wp.ptMinPosition.y = LONG(get(p));
    wp.ptMaxPosition.x = LONG(get(p));
    wp.ptMaxPosition.y = LONG(get(p));
    wp.rcNormalPosition.left = LONG(get(p));
    wp.rcNormalPosition.top = LONG(get(p));
    wp.rcNormalPosition.right = LONG(get(p));
    wp.rcNormalPosition.bottom = LONG(get(p));
    return wp;
}

} // namespace win32
