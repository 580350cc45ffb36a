/*
 * Paints a picture as a dialog's background, can cut the window to the picture's shape by a key
 * colour, and gives a button four pictures for its states. In the dialog, each setter stores its
 * value and then updates size, mask or painting from what is known so far, so a key colour set
 * through SetKeyColor before there is a skin takes effect when SetSkin runs. The button picks its
 * picture anew whenever its event filter sees a relevant event.
 */
#include <lquimanager/CLQSkinDialog.h>

#include "UIResources.h"

#include <win32/Resource.h>

#include <QAbstractButton>
#include <QBitmap>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

CLQSkinDialog::CLQSkinDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CLQSkinDialog::SetBitmap(UINT id)
{
    // A picture that cannot be loaded leaves the former skin, size and mask as they were.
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

void CLQSkinDialog::SetKeyColor(COLORREF colour, BOOL on)
{
    // Stored before ApplyMask, which reads both members.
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
    const QRgb key = qRgb(GetRValue(m_key), GetGValue(m_key), GetBValue(m_key));
    // Qt hides a visible widget when its window flags change, so a key colour is best set before
    // the dialog is shown.
    setWindowFlag(Qt::FramelessWindowHint, true);
    // Skin pixels of exactly the key colour drop out of the window; even a slightly different
    // shade stays visible.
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
        // A skin larger than the dialog gets a negative offset and loses both edges: 300 pixels of
        // skin in a 200 pixel dialog start at -50.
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
    if (m_bDrag && e->button() == Qt::LeftButton && windowHandle()) {
        // The window system takes over the move from here, so the base class does not see this
        // press. Without a native window handle the press is handled in the ordinary way.
        windowHandle()->startSystemMove();
        return;
    }
    CDialog::mousePressEvent(e);
}

CHoverButton::CHoverButton() = default;

BOOL CHoverButton::SetBitmap(UINT id)
{
    const QPixmap strip = UILoadImage(id, RT_BITMAP);
    if (strip.isNull() || strip.width() < 4)
        return FALSE;
    // The strip holds normal, hover, pressed and disabled side by side, in the order of GetState's
    // numbers. Left-over columns are dropped: a strip 130 wide gives four pictures of 32.
    const int w = strip.width() / 4;
    for (int i = 0; i < 4; ++i)
        m_states[i] = strip.copy(i * w, 0, w, strip.height());
    resize(w, strip.height());
    if (QAbstractButton* button = GetButtonWidget()) {
        button->removeEventFilter(this);
        button->installEventFilter(this);
        button->setText(QString());
        button->setIconSize(m_states[0].size());
        button->setStyleSheet("border: none; padding: 0px;");
        button->setGeometry(0, 0, w, strip.height());
    }
    Refresh();
    return TRUE;
}

void CHoverButton::SetToolTipText(UINT stringId)
{
    if (!stringId)
        return;
    setToolTip(QString::fromLocal8Bit(UILoadString(stringId).GetString()));
}

// The order of the tests is the priority: disabled hides pressed, and pressed hides hover.
int CHoverButton::GetState() const
{
    const QAbstractButton* button = GetButtonWidget();
    if (!isEnabled() || (button && !button->isEnabled()))
        return 3;
    if (button && button->isDown())
        return 2;
    return m_bHover ? 1 : 0;
}

void CHoverButton::Refresh()
{
    if (QAbstractButton* button = GetButtonWidget(); button && !m_states[0].isNull())
        button->setIcon(QIcon(m_states[GetState()]));
}

bool CHoverButton::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Enter:
        m_bHover = true;
        break;
    case QEvent::Leave:
        m_bHover = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::EnabledChange:
        break;
    default:
        return CButton::eventFilter(watched, e);
    }
    // The base filter's answer is returned unchanged; refreshing the picture does not by itself
    // stop an event.
    const bool handled = CButton::eventFilter(watched, e);
    Refresh();
    return handled;
}

CTransparentStatic::CTransparentStatic()
{
    // These settings keep Qt from filling the control's area, so the parent's picture can show
    // behind the text.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}
