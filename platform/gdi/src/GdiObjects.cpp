/*
 * Creates pens, brushes and fonts as table objects that hold a copy of the caller's description,
 * so the caller's structure need not outlive the call.
 */
#include <gdi/GdiObjects.h>

#include <cstring>
#include <memory>

namespace {

// One logical object: GetObjectA copies its description out whole.
template <class LOG, DWORD TYPE> class LogicalObject : public GdiObject
{
public:
    explicit LogicalObject(const LOG& log) : m_log(log) {}
    DWORD Type() const override { return TYPE; }
    // A null buffer asks for the size needed. A buffer that is too small gets nothing and returns
    // 0; a larger one is filled only up to the structure's size.
    int Describe(int size, void* buffer) const override
    {
        if (!buffer)
            return sizeof(LOG);
        if (size < static_cast<int>(sizeof(LOG)))
            return 0;
        std::memcpy(buffer, &m_log, sizeof(LOG));
        return sizeof(LOG);
    }

private:
    LOG m_log;
};

template <class H, DWORD TYPE, class LOG> H Make(const LOG* log)
{
    if (!log)
        return nullptr;
    return static_cast<H>(GdiAddObject(std::make_unique<LogicalObject<LOG, TYPE>>(*log)));
}

} // namespace

HPEN CreatePenIndirect(const LOGPEN* lp) { return Make<HPEN, OBJ_PEN>(lp); }

HPEN CreatePen(int style, int width, COLORREF color)
{
    // The width travels in the x part of a point; y is set to 0.
    const LOGPEN lp{static_cast<UINT>(style), {width, 0}, color};
    return CreatePenIndirect(&lp);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) { return Make<HBRUSH, OBJ_BRUSH>(lb); }

HBRUSH CreateSolidBrush(COLORREF color)
{
    const LOGBRUSH lb{BS_SOLID, color, 0};
    return CreateBrushIndirect(&lb);
}

HFONT CreateFontIndirectA(const LOGFONTA* lf)
{
    if (!lf)
        return nullptr;
    // The input is const, so the terminator goes into a copy. Longer names are cut, and later
    // readers find an end within the array.
    LOGFONTA copy = *lf;
    copy.lfFaceName[LF_FACESIZE - 1] = '\0'; // GDI keeps at most 31 characters
    return Make<HFONT, OBJ_FONT>(&copy);
}
