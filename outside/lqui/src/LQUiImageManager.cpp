/*
 * Keeps images by command id in two maps, one for disabled images and one for the other states.
 * SetIcons cuts a strip or a bitmap resource into cells and stores them through SetIcon, while
 * MakeDisabledImage derives a greyed picture without storing it.
 */
#include <lqui/LQUiImageManager.h>

#include <gdi/BitmapFile.h>

#include <win32/Resource.h>

#include <algorithm>
#include <cmath>

namespace {

std::unordered_map<UINT, QImage>& mapOf(std::unordered_map<UINT, QImage>& normal,
                                        std::unordered_map<UINT, QImage>& disabled, int state)
{
    return state == LQUI_IMAGE_DISABLED ? disabled : normal;
}

} // namespace

// A null image removes the entry. Any state other than LQUI_IMAGE_DISABLED lands in the normal
// map.
void LQUiImageManager::SetIcon(const QImage& image, UINT id, int state)
{
    auto& images = mapOf(m_images, m_disabled, state);
    if (image.isNull())
        images.erase(id);
    else
        images[id] = image;
}

// The pointer leads into the map, so it holds only until that id is removed or the maps are
// cleared.
const QImage* LQUiImageManager::GetImage(UINT id, int state) const
{
    const auto& images = state == LQUI_IMAGE_DISABLED ? m_disabled : m_images;
    const auto it = images.find(id);
    return it == images.end() ? nullptr : &it->second;
}

void LQUiImageManager::RemoveAll()
{
    m_images.clear();
    m_disabled.clear();
}

BOOL LQUiImageManager::SetIcons(const QImage& strip, const UINT* ids, int count, CSize size, int state)
{
    if (!ids || count <= 0 || size.cx <= 0 || size.cy <= 0 || strip.isNull() ||
        strip.width() < count * size.cx || strip.height() < size.cy)
        return FALSE;
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    // An id of 0 skips its cell but still takes up its place: with ids 10, 0, 12 and a width of
    // 16, id 12 is cut at x = 32.
    for (int i = 0; i < count; ++i)
        if (ids[i])
            SetIcon(argb.copy(i * size.cx, 0, size.cx, size.cy), ids[i], state);
    return TRUE;
}

BOOL LQUiImageManager::SetIcons(UINT bitmapId, const UINT* ids, int count, CSize size, int state)
{
    const LPCSTR name = MAKEINTRESOURCE(bitmapId);
    HMODULE module = FindResourceModule(name, MAKEINTRESOURCE(RT_BITMAP));
    HRSRC found = FindResourceA(module, name, MAKEINTRESOURCE(RT_BITMAP));
    const void* bytes = found ? LockResource(found) : nullptr;
    if (!bytes)
        return FALSE;
    return SetIcons(DecodeIconBitmapBytes(bytes, SizeofResource(module, found), m_maskColor), ids, count,
                    size, state);
}

QImage LQUiImageManager::MakeDisabledImage(const QImage& image) const
{
    if (image.isNull())
        return QImage();
    // Limits of at least 1 rule out division by zero and keep the result from getting darker or
    // more opaque.
    const double brightness = std::max(1.0, m_brightness);
    const double opacity = 1.0 / std::sqrt(std::max(1.0, m_alpha));
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Shrinks the distance to white: grey 55 at brightness 2 gives 255 - 200 / 2 = 155.
            // With m_alpha at 4 the opacity is 0.5, so alpha 255 becomes 128.
            const int grey = 255 - static_cast<int>(std::lround((255 - qGray(row[x])) / brightness));
            row[x] = qRgba(grey, grey, grey, static_cast<int>(std::lround(qAlpha(row[x]) * opacity)));
        }
    }
    return out;
}

LQUiImageManager* LQUiGetImageManager()
{
    static LQUiImageManager manager;
    return &manager;
}
