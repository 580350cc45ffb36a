/*
 * Puts a Qt push button, check box or radio button inside a CWnd, or paints a group box itself.
 * Create picks the inner widget from the type bits of the style and forwards its clicks to the
 * parent as WM_COMMAND with BN_CLICKED. The window title is the only source of the caption: event
 * copies it to the inner widget, and DrawGroupBox reads it when painting.
 */
#include <mfcwnd/CButton.h>

#include <gdi/SysColor.h>

#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton() = default;
CButton::~CButton() = default;

BOOL CButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("BUTTON", caption, style | WS_CHILD, rect, parent, id))
        return FALSE;
    // Stored before the widget is made, because the focus policy below asks IsPushButton.
    m_buttonStyle = style & BS_TYPEMASK;
    // A button created again after DestroyWindow gets a fresh widget in place of the old one.
    delete m_button;
    // A group box creates no inner widget, so the pointer must not keep the deleted one.
    m_button = nullptr;
    switch (m_buttonStyle) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        m_button = new QCheckBox(this);
        break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        m_button = new QRadioButton(this);
        break;
    case BS_GROUPBOX:
        // A frame only: the controls inside it stay reachable.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        lower();
        break;
    default: {
        auto* push = new QPushButton(this);
        push->setAutoDefault(false);
        push->setDefault(m_buttonStyle == BS_DEFPUSHBUTTON);
        m_button = push;
        break;
    }
    }
    if (m_button) {
        m_button->setText(windowTitle());
        m_button->setGeometry(0, 0, width(), height());
        // Push buttons take the focus by Tab even without WS_TABSTOP; the other kinds need that
        // style and otherwise take it by click only.
        m_button->setFocusPolicy(style & WS_TABSTOP || IsPushButton() ? Qt::StrongFocus : Qt::ClickFocus);
        setFocusProxy(m_button);
        m_button->show();
        // Qt emits clicked for user clicks but not for setChecked, so SetCheck does not notify the
        // parent.
        connect(m_button, &QAbstractButton::clicked, this, [this] {
            if (!m_hWnd)
                return;
            ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND,
                           MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), BN_CLICKED),
                           reinterpret_cast<LPARAM>(m_hWnd));
        });
    }
    return TRUE;
}

// Moves the default-button mark on and off a push button. Other kinds are left alone, since their
// widget was chosen in Create and is not exchanged here.
void CButton::SetButtonStyle(UINT style, BOOL)
{
    if (!IsPushButton())
        return;
    m_buttonStyle = style & BS_TYPEMASK;
    if (auto* push = qobject_cast<QPushButton*>(m_button))
        push->setDefault(m_buttonStyle == BS_DEFPUSHBUTTON);
}

bool CButton::IsPushButton() const
{
    return m_buttonStyle == BS_PUSHBUTTON || m_buttonStyle == BS_DEFPUSHBUTTON;
}

int CButton::GetCheck() const { return m_button && m_button->isCheckable() && m_button->isChecked(); }

void CButton::SetCheck(int check)
{
    // A value other than BST_CHECKED clears the mark.
    if (m_button && m_button->isCheckable())
        m_button->setChecked(check == BST_CHECKED);
}

bool CButton::event(QEvent* e)
{
    if (e->type() == QEvent::WindowTitleChange) {
        if (m_button)
            m_button->setText(windowTitle());
        // Needed for a group box, whose caption is painted here and not by an inner widget.
        update();
    }
    return CWnd::event(e);
}

void CButton::paintEvent(QPaintEvent*)
{
    if (m_buttonStyle != BS_GROUPBOX)
        return;
    QPainter painter(this);
    DrawGroupBox(painter, palette().color(QPalette::Window));
}

void CButton::DrawGroupBox(QPainter& painter, const QColor& captionBackground)
{
    auto colour = [](int index) {
        const COLORREF c = GetSysColor(index);
        return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    };
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    // The frame starts at half the text height, so the line runs through the middle of the
    // caption. Drawing a rectangle covers one pixel more than its size, and the highlight is
    // shifted by one more, hence the 2: for a width of 100 the lines end at pixels 98 and 99.
    const QRect frame(0, top, width() - 2, height() - top - 2);
    painter.setPen(colour(COLOR_3DSHADOW));
    painter.drawRect(frame);
    painter.setPen(colour(COLOR_3DHIGHLIGHT));
    painter.drawRect(frame.translated(1, 1));
    const QString text = windowTitle();
    if (text.isEmpty())
        return;
    const QRect caption(8, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
    // Has to follow the frame: filling the caption's box cuts the gap in the lines where the text
    // goes.
    painter.fillRect(caption, captionBackground);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text);
}

void CButton::resizeEvent(QResizeEvent* e)
{
    if (m_button)
        m_button->setGeometry(0, 0, width(), height());
    CWnd::resizeEvent(e);
}
