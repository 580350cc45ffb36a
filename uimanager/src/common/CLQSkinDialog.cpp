/*
 * Paints a dialog's background from a skin picture and can shape the window by a key colour in
 * that picture. The skin, draw mode and key are stored separately, and a change of skin or key
 * rebuilds the window mask. The paint handler then draws the skin tiled, centred, stretched or at
 * the top left corner. With dragging on, a left press anywhere that reaches the dialog moves the
 * window.
 */
#include <lquimanager/CLQSkinDialog.h>

#include "UIResources.h"

#include <win32/Resource.h>

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

CLQSkinDialog::CLQSkinDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CLQSkinDialog::SetBitmap(UINT id)
{
    QPixmap skin = UILoadImage(id, RT_BITMAP);
    if (skin.isNull())
        return FALSE;
    SetSkin(skin);
    return TRUE;
}

void CLQSkinDialog::SetSkin(const QPixmap& skin)
{
    m_skin = skin;
    if (m_nDrawMode == PlainResized && !m_skin.isNull())
        resize(m_skin.size());
    // The mask depends on the picture, so a stored key is applied again to each new skin.
    ApplyMask();
    update();
}

void CLQSkinDialog::SetDrawMode(int mode)
{
    m_nDrawMode = mode;
    if (mode == PlainResized && !m_skin.isNull())
        resize(m_skin.size());
    update();
}

BOOL CLQSkinDialog::SetTransparentColor(COLORREF colour)
{
    if (m_skin.isNull())
        return FALSE;
    SetKeyColor(colour, TRUE);
    return TRUE;
}

// Unlike SetTransparentColor this works without a skin: the key is remembered and takes effect
// when SetSkin brings one. Switching it off clears the mask.
void CLQSkinDialog::SetKeyColor(COLORREF colour, BOOL on)
{
    m_bKeyed = on;
    m_key = colour;
    if (on) {
        ApplyMask();
        return;
    }
    clearMask();
    update();
}

void CLQSkinDialog::ApplyMask()
{
    if (!m_bKeyed)
        return;
    if (m_skin.isNull()) {
        clearMask();
        return;
    }
    // qRgb sets alpha to 255 and the comparison is exact, so a pixel one step off the key colour
    // doesn't count as a match.
    const QRgb key = qRgb(GetRValue(m_key), GetGValue(m_key), GetBValue(m_key));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setMask(QBitmap::fromImage(m_skin.toImage().createMaskFromColor(key, Qt::MaskInColor)));
}

void CLQSkinDialog::paintEvent(QPaintEvent*)
{
    if (m_skin.isNull())
        return;
    QPainter painter(this);
    switch (m_nDrawMode) {
    case Tiled:
        painter.drawTiledPixmap(rect(), m_skin);
        break;
    case Centred:
        // A skin 300 wide in a dialog 400 wide starts at x = 50. A larger skin gets a negative
        // start and is cut about equally on both sides.
        painter.drawPixmap((width() - m_skin.width()) / 2, (height() - m_skin.height()) / 2, m_skin);
        break;
    case Stretched:
        painter.drawPixmap(rect(), m_skin);
        break;
    default:
        painter.drawPixmap(0, 0, m_skin);
        break;
    }
}

void CLQSkinDialog::mousePressEvent(QMouseEvent* e)
{
    // The system move needs a native window, so without a handle the press takes the normal route.
    // Once the move starts, the press isn't passed to the base class.
    if (m_bDrag && e->button() == Qt::LeftButton && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    CDialog::mousePressEvent(e);
}
