/*
 * Shows a button as one of four frames cut from a horizontal strip, chosen by whether it is
 * disabled, pressed, hovered or none of these. The object filters the events of its inner Qt
 * button to track hovering, and Refresh puts the matching frame on that button as its icon. Until
 * a strip has been set there is no frame to show and Refresh does nothing. A tooltip is created
 * the first time a text is given.
 */
#include <lquimanager/CHoverButton.h>

#include "UIResources.h"

#include <win32/Resource.h>

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>

namespace {

// The frame as it is in every mode: the disabled frame is drawn by the strip, not greyed by the style.
QIcon FrameIcon(const QPixmap& frame)
{
    QIcon icon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        icon.addPixmap(frame, mode);
    return icon;
}

} // namespace

CHoverButton::CHoverButton() = default;

// The filter comes off while this part of the object still exists, so no late event of the inner
// button reaches a half-destroyed one.
CHoverButton::~CHoverButton()
{
    if (QAbstractButton* button = GetButtonWidget())
        button->removeEventFilter(this);
}

BOOL CHoverButton::SetStripBitmap(UINT id) { return SetStrip(UILoadImage(id, RT_BITMAP)); }

BOOL CHoverButton::SetStrip(const QPixmap& strip)
{
    if (strip.isNull() || strip.width() < 4)
        return FALSE;
    // Integer division: a strip 102 wide gives four frames of 25, and the last 2 columns are not
    // used. Strips narrower than 4 are refused above, as a frame would be 0 wide.
    m_nFrameWidth = strip.width() / 4;
    m_nFrameHeight = strip.height();
    for (int i = 0; i < 4; ++i)
        m_frames[i] = strip.copy(i * m_nFrameWidth, 0, m_nFrameWidth, m_nFrameHeight);
    resize(m_nFrameWidth, m_nFrameHeight);
    if (QAbstractButton* button = GetButtonWidget()) {
        button->removeEventFilter(this);
        button->installEventFilter(this);
        button->setText(QString());
        button->setIconSize(m_frames[0].size());
        // Border and padding are removed so that the icon fills the button, which is exactly one
        // frame in size.
        button->setStyleSheet("border: none; padding: 0px;");
        button->setGeometry(0, 0, m_nFrameWidth, m_nFrameHeight);
    }
    Refresh();
    return TRUE;
}

void CHoverButton::EnsureToolTip()
{
    if (m_toolTip.GetSafeHwnd())
        return;
    m_toolTip.Create(this);
    m_toolTip.Activate(FALSE);
}

void CHoverButton::SetToolTipText(LPCSTR text, BOOL activate)
{
    if (!text)
        return;
    EnsureToolTip();
    // The tool is added once; a failed attempt leaves the flag at zero, so the next call tries
    // again. Later calls only change the text.
    if (!m_bToolAdded)
        m_bToolAdded = m_toolTip.AddTool(this, text);
    m_toolTip.UpdateTipText(text, this);
    m_toolTip.Activate(activate);
}

void CHoverButton::SetToolTipText(UINT stringId, BOOL activate)
{
    const CString text = UILoadString(stringId);
    // A string id without text leaves the present tip as it was.
    if (text.IsEmpty())
        return;
    SetToolTipText(text.GetString(), activate);
}

int CHoverButton::GetState() const
{
    // The result is used directly as the index into the frames. Disabled wins over pressed and
    // pressed over hover, and disabling either the frame window or the inner button is enough.
    const QAbstractButton* button = GetButtonWidget();
    if (!isEnabled() || (button && !button->isEnabled()))
        return FrameDisabled;
    if (button && button->isDown())
        return FramePressed;
    return m_bHover ? FrameHover : FrameNormal;
}

void CHoverButton::Refresh()
{
    if (QAbstractButton* button = GetButtonWidget(); button && !m_frames[0].isNull())
        button->setIcon(FrameIcon(m_frames[GetState()]));
}

// Hook for derived buttons, called when the hover state flips; CHoverButton2 changes the cursor
// here.
void CHoverButton::OnHoverChanged(bool) {}

bool CHoverButton::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Enter:
    case QEvent::Leave: {
        const bool hover = e->type() == QEvent::Enter;
        // Only a real change calls the hook, so a repeated Enter doesn't run it twice.
        if (m_bHover != BOOL(hover)) {
            m_bHover = hover;
            OnHoverChanged(hover);
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::EnabledChange:
        break;
    default:
        return CButton::eventFilter(watched, e);
    }
    const bool handled = CButton::eventFilter(watched, e);
    Refresh();
    return handled;
}
