#pragma once
// Images by id: the glyphs of a paint manager, the icons of a report control or task panel, and (in the
// kit's one process-wide manager, LQUiGetImageManager) the icons that command-bar controls show for
// their commands.

#include <lqui/lquilayer_export.h>

#include <mfc/CSize.h>

#include <win32/Types.h>

#include <QImage>

#include <unordered_map>

// States an icon can be registered for.
constexpr int LQUI_IMAGE_NORMAL = 0;
constexpr int LQUI_IMAGE_DISABLED = 1;

// How command bars draw their icons.
struct LQUiIconsInfo
{
    // Icons not under the mouse are drawn a little faded.
    BOOL bUseFadedIcons = FALSE;
    // The icon under the mouse is drawn raised over its shadow.
    BOOL bIconsWithShadow = FALSE;
    // A disabled control shows the icon registered for LQUI_IMAGE_DISABLED when there is one; without
    // this (or without such an icon) the disabled picture is made from the normal one.
    BOOL bUseDisabledIcons = FALSE;
};

class LQUILAYER_EXPORT LQUiImageManager
{
public:
    // The light green that bitmaps without alpha show where they are transparent.
    static constexpr COLORREF kDefaultMaskColor = RGB(0, 255, 0);

    LQUiImageManager() = default;
    virtual ~LQUiImageManager() = default;

    // Registers (or replaces) the image of an id; a null image removes it.
    void SetIcon(const QImage& image, UINT id, int state = LQUI_IMAGE_NORMAL);
    // Null for an id without an image in that state.
    const QImage* GetImage(UINT id, int state = LQUI_IMAGE_NORMAL) const;
    // The normal icons.
    int GetCount() const { return static_cast<int>(m_images.size()); }
    void RemoveAll();

    // The strip's pictures of the given size, side by side, become the icons of the ids in order (an id
    // of 0 leaves its picture out). FALSE, with nothing registered, when the strip is narrower than the
    // pictures or lower than one.
    BOOL SetIcons(const QImage& strip, const UINT* ids, int count, CSize size, int state = LQUI_IMAGE_NORMAL);
    // As above from a bitmap resource: a 32-bit bitmap with alpha keeps it, any other has its pixels of
    // the mask colour transparent. FALSE when the resource is missing or its pixels do not parse.
    BOOL SetIcons(UINT bitmapId, const UINT* ids, int count, CSize size, int state = LQUI_IMAGE_NORMAL);
    void SetMaskColor(COLORREF colour) { m_maskColor = colour; }
    COLORREF GetMaskColor() const { return m_maskColor; }
    // Pictures with an alpha channel are drawn blended.
    static BOOL IsAlphaIconsSupported() { return TRUE; }

    // The disabled picture made from a normal one: its grey moved towards white, its distance from white
    // divided by the brightness factor, and its opacity divided by the square root of the alpha factor.
    // Factors below 1 count as 1.
    void SetDisabledBrightnessFactor(double factor) { m_brightness = factor; }
    double GetDisabledBrightnessFactor() const { return m_brightness; }
    void SetDisabledAlphaFactor(double factor) { m_alpha = factor; }
    double GetDisabledAlphaFactor() const { return m_alpha; }
    QImage MakeDisabledImage(const QImage& image) const;

    LQUiIconsInfo* GetIconsInfo() { return &m_iconsInfo; }
    const LQUiIconsInfo* GetIconsInfo() const { return &m_iconsInfo; }

private:
    std::unordered_map<UINT, QImage> m_images;
    std::unordered_map<UINT, QImage> m_disabled;
    COLORREF m_maskColor = kDefaultMaskColor;
    double m_brightness = 1.0;
    double m_alpha = 1.0;
    LQUiIconsInfo m_iconsInfo;
};

// The kit's process-wide image manager: the icons of the command bars' controls by command id.
LQUILAYER_EXPORT LQUiImageManager* LQUiGetImageManager();
