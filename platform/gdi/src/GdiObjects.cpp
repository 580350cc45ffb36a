#include "gdi/GdiObjects.h"

#include <cstring>
#include <mutex>
#include <unordered_set>

namespace {

// Handles are pointers; the table lets a stale or foreign handle fail instead of being dereferenced.
struct ObjectTable
{
    std::mutex lock;
    std::unordered_set<HGDIOBJ> live;
};

ObjectTable& table()
{
    static ObjectTable t;
    return t;
}

template <class H, class L>
H make(const L* log)
{
    if (!log)
        return nullptr;
    return static_cast<H>(GdiRegisterObject(new std::remove_pointer_t<H>(*log)));
}

} // namespace

HGDIOBJ__::~HGDIOBJ__() = default;

namespace {

template <class L>
int copyOut(const L& log, int cb, void* pv)
{
    if (!pv)
        return sizeof(L);
    if (cb < static_cast<int>(sizeof(L)))
        return 0;
    std::memcpy(pv, &log, sizeof(L));
    return sizeof(L);
}

} // namespace

DWORD HPEN__::ObjectType() const { return OBJ_PEN; }
int HPEN__::GetObjectData(int cb, void* pv) const { return copyOut(m_log, cb, pv); }
DWORD HBRUSH__::ObjectType() const { return OBJ_BRUSH; }
int HBRUSH__::GetObjectData(int cb, void* pv) const { return copyOut(m_log, cb, pv); }
DWORD HFONT__::ObjectType() const { return OBJ_FONT; }
int HFONT__::GetObjectData(int cb, void* pv) const { return copyOut(m_log, cb, pv); }

HGDIOBJ GdiRegisterObject(HGDIOBJ h)
{
    if (h) {
        std::lock_guard g(table().lock);
        table().live.insert(h);
    }
    return h;
}

bool GdiIsObject(HGDIOBJ h)
{
    std::lock_guard g(table().lock);
    return h && table().live.count(h) != 0;
}

HPEN CreatePenIndirect(const LOGPEN* lp) { return make<HPEN>(lp); }

HPEN CreatePen(int style, int width, COLORREF color)
{
    const LOGPEN lp{static_cast<UINT>(style), {width, 0}, color};
    return CreatePenIndirect(&lp);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) { return make<HBRUSH>(lb); }

HBRUSH CreateSolidBrush(COLORREF color)
{
    const LOGBRUSH lb{BS_SOLID, color, 0};
    return CreateBrushIndirect(&lb);
}

HFONT CreateFontIndirectA(const LOGFONTA* lf)
{
    if (!lf)
        return nullptr;
    LOGFONTA copy = *lf;
    copy.lfFaceName[LF_FACESIZE - 1] = '\0'; // GDI keeps at most 31 characters
    return make<HFONT>(&copy);
}

int GetObjectA(HGDIOBJ h, int cb, void* pv)
{
    std::lock_guard g(table().lock);
    if (!h || !table().live.count(h))
        return 0;
    return h->GetObjectData(cb, pv);
}

DWORD GetObjectType(HGDIOBJ h)
{
    std::lock_guard g(table().lock);
    return h && table().live.count(h) ? h->ObjectType() : 0;
}

BOOL DeleteObject(HGDIOBJ h)
{
    {
        std::lock_guard g(table().lock);
        if (!h || !table().live.erase(h))
            return FALSE;
    }
    delete h;
    return TRUE;
}
