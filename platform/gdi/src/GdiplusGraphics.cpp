/*
 * Opens a QPainter straight on the bitmap selected into a DC; when GdiDCImage gives no image, the
 * painter stays null and the status becomes InvalidParameter, which the drawing methods check for.
 */
#include <gdi/GdiplusGraphics.h>

#include <gdi/Painting.h>

namespace Gdiplus {

Graphics::Graphics(HDC dc) : m_dc(dc), m_target(GdiDCImage(dc))
{
    if (m_target.isNull()) {
        m_status = InvalidParameter;
        return;
    }
    m_painter = std::make_unique<QPainter>(&m_target);
    POINT origin{0, 0};
    GetViewportOrgEx(dc, &origin);
    // The painter works in bitmap pixels, so the DC's viewport origin is applied once here for all
    // later drawing.
    m_painter->translate(origin.x, origin.y);
}

Graphics::~Graphics()
{
    if (m_painter)
        m_painter->end();
}

Status Graphics::SetSmoothingMode(SmoothingMode mode)
{
    if (mode == SmoothingModeInvalid)
        return m_status = InvalidParameter;
    m_smoothing = mode;
    if (m_painter)
        m_painter->setRenderHint(QPainter::Antialiasing,
                                 mode == SmoothingModeHighQuality || mode == SmoothingModeAntiAlias);
    return Ok;
}

} // namespace Gdiplus
