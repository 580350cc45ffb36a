#pragma once
// Images by id: the glyphs of a paint manager and the icons of a report control.

#include <lqui/lquilayer_export.h>

#include <win32/Types.h>

#include <QImage>

#include <unordered_map>

class LQUILAYER_EXPORT LQUiImageManager
{
public:
    LQUiImageManager() = default;
    virtual ~LQUiImageManager() = default;

    // Registers (or replaces) the image of an id; a null image removes it.
    void SetIcon(const QImage& image, UINT id);
    // Null for an id without an image.
    const QImage* GetImage(UINT id) const;
    int GetCount() const { return static_cast<int>(m_images.size()); }
    void RemoveAll() { m_images.clear(); }

private:
    std::unordered_map<UINT, QImage> m_images;
};
