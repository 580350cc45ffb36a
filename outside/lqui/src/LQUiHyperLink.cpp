/*
 * Shows a static text as a link that opens its target on a left click, Space or Enter. The target
 * is m_url or, when that is empty, the window text, turned into a QUrl by Target. Open hands it to
 * a replaceable opener or, without one, to the desktop. Dialog templates can create the control by
 * its class name.
 */
#include <lqui/LQUiHyperLink.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/WindowFunctions.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// A function-local static is built on first use, so initialisation order across source files does
// not matter.
LQUiHyperLink::Opener& opener()
{
    static LQUiHyperLink::Opener o;
    return o;
}

// Runs during static initialisation; the variable exists only to trigger the registration.
const bool registered = [] {
    CDialog::RegisterControlClass(
        "LQHyperLink", [](const DialogItemTemplate& item, CDialog* dialog, const RECT& rect) -> CWnd* {
            auto* link = new LQUiHyperLink;
            if (link->Create(item.text, item.style, rect, dialog, item.id))
                return link;
            delete link;
            return nullptr;
        });
    return true;
}();

} // namespace

BOOL LQUiHyperLink::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CStatic::Create(text, style, rect, parent, id))
        return FALSE;
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    Restyle();
    return TRUE;
}

void LQUiHyperLink::SetTipText(const CString& text) { setToolTip(QString::fromUtf8(text.GetString())); }

// "/tmp/a.txt" becomes a local file, "user@host" a mailto address, and the rest is left to
// fromUserInput. The leading slash is tested first, so a path containing @ stays a file.
QUrl LQUiHyperLink::Target() const
{
    const QString target =
        QString::fromUtf8((m_url.IsEmpty() ? GetWindowTextString(m_hWnd) : m_url).GetString());
    if (target.isEmpty())
        return {};
    if (target.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(target);
    // A bare mail address has no scheme of its own.
    if (!target.contains(QLatin1Char(':')) && target.contains(QLatin1Char('@')))
        return QUrl(QStringLiteral("mailto:") + target);
    return QUrl::fromUserInput(target);
}

bool LQUiHyperLink::Open() const
{
    if (!isEnabled())
        return false;
    const QUrl url = Target();
    if (!url.isValid() || url.isEmpty())
        return false;
    return opener() ? opener()(url) : QDesktopServices::openUrl(url);
}

// Returns the previous opener so that a caller can put it back; an empty one restores the desktop
// service.
LQUiHyperLink::Opener LQUiHyperLink::SetOpener(Opener o)
{
    Opener previous = std::move(opener());
    opener() = std::move(o);
    return previous;
}

void LQUiHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the control cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Open();
    CStatic::mouseReleaseEvent(event);
}

void LQUiHyperLink::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Open();
        return;
    }
    CStatic::keyPressEvent(event);
}

void LQUiHyperLink::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        Restyle();
    CStatic::changeEvent(event);
}

// Follows the enabled state, so changeEvent repeats it whenever that flips.
void LQUiHyperLink::Restyle()
{
    QFont f = font();
    f.setUnderline(isEnabled());
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, isEnabled() ? QColor(0, 0, 255) : QColor(128, 128, 128));
    setPalette(p);
}
