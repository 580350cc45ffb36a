/*
 * Keeps a registry of window class names made from their attributes, and lets GDI-style drawing
 * code paint into a Qt painter. AfxRegisterWndClass builds a name once per set of values, and
 * GetRegisteredWndClass looks the values up again by that name. PaintThroughMemoryDC runs the
 * callback on a temporary bitmap and copies the result to the painter.
 */
#include <mfcwnd/OwnerDraw.h>

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>
#include <gdi/Painting.h>

#include <QPainter>

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <tuple>

namespace {

// Two views of the same registrations, filled together and not erased from.
struct ClassTable
{
    std::map<std::tuple<UINT, HCURSOR, HBRUSH, HANDLE>, std::string> byValues;
    std::map<std::string, WndClassInfo> byName;
};

ClassTable& classTable()
{
    static ClassTable table;
    return table;
}

} // namespace

LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HANDLE icon)
{
    ClassTable& table = classTable();
    const auto key = std::make_tuple(classStyle, cursor, background, icon);
    auto found = table.byValues.find(key);
    if (found == table.byValues.end()) {
        char name[96];
        std::snprintf(name, sizeof(name), "Afx:%x:%zx:%zx:%zx", classStyle,
                      reinterpret_cast<std::size_t>(cursor), reinterpret_cast<std::size_t>(background),
                      reinterpret_cast<std::size_t>(icon));
        found = table.byValues.emplace(key, name).first;
        table.byName[name] = WndClassInfo{classStyle, cursor, background, icon};
    }
    // The pointer stays valid for as long as the table lives, since map nodes do not move and
    // entries are not removed. Style 3 with three null handles gives Afx:3:0:0:0.
    return found->second.c_str();
}

BOOL GetRegisteredWndClass(LPCSTR name, WndClassInfo* info)
{
    if (!name)
        return FALSE;
    const auto found = classTable().byName.find(name);
    if (found == classTable().byName.end())
        return FALSE;
    if (info)
        *info = found->second;
    return TRUE;
}

void PaintThroughMemoryDC(QPainter& painter, const QRect& rect, const std::function<void(HDC dc)>& draw)
{
    if (rect.isEmpty())
        return;
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{
        sizeof(BITMAPINFOHEADER), rect.width(), -rect.height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ stock = SelectObject(dc, bitmap);
    // The drawing keeps the control's coordinates: the item's rectangle lands at the bitmap's corner.
    SetViewportOrgEx(dc, -rect.left(), -rect.top(), nullptr);
    draw(dc);
    painter.drawImage(rect.topLeft(), GdiDCImage(dc));
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    // The copy above needs the drawing still selected.
    SelectObject(dc, stock);
    DeleteDC(dc);
    DeleteObject(bitmap);
}
