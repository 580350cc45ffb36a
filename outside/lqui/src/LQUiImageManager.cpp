#include <lqui/LQUiImageManager.h>

void LQUiImageManager::SetIcon(const QImage& image, UINT id)
{
    if (image.isNull())
        m_images.erase(id);
    else
        m_images[id] = image;
}

const QImage* LQUiImageManager::GetImage(UINT id) const
{
    const auto it = m_images.find(id);
    return it == m_images.end() ? nullptr : &it->second;
}
