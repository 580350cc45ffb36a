/*
 * Shows hover text in a frameless label floating above the other windows. Create makes the label
 * once; Activate then copies the stored text and position into it and shows it, or hides it.
 */
#include <lqui/LQUiReportTip.h>

#include <lqui/LQUiPaintDC.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CFont.h>

#include <QLabel>

LQUiReportTip::LQUiReportTip() = default;

LQUiReportTip::~LQUiReportTip() { DestroyWindow(); }

BOOL LQUiReportTip::Create(CWnd* parent)
{
    if (m_label)
        return TRUE;
    if (!parent)
        return FALSE;
    m_label = new QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint);
    m_label->setAttribute(Qt::WA_ShowWithoutActivating);
    // Mouse events go through to the window below, so the tip does not block the cell it covers.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without this, text that looks like markup would be shown as rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setMargin(1);
    m_label->setStyleSheet("QLabel { background: #ffffe1; color: black; border: 1px solid black; }");
    return TRUE;
}

BOOL LQUiReportTip::IsCreated() const { return m_label ? TRUE : FALSE; }

BOOL LQUiReportTip::IsWindowVisible() const { return m_label && m_label->isVisible() ? TRUE : FALSE; }

void LQUiReportTip::DestroyWindow()
{
    // The guarded pointer turns null when the label goes, here or with its parent, so Create can
    // make a new one.
    delete m_label.data();
    m_bActive = FALSE;
}

void LQUiReportTip::SetFont(CFont* font)
{
    LOGFONT lf{};
    if (m_label && font && font->GetLogFont(&lf))
        m_label->setFont(LQUiFontFromLogFont(lf));
}

void LQUiReportTip::Activate(BOOL active)
{
    m_bActive = active ? TRUE : FALSE;
    if (!m_label)
        return;
    if (!m_bActive) {
        m_label->hide();
        return;
    }
    // Text and position are copied only here, so a change while the tip is showing needs another
    // Activate.
    m_label->setText(QString::fromUtf8(m_strTooltipText.GetString(), m_strTooltipText.GetLength()));
    m_label->adjustSize();
    // The label is a top-level window, so m_rcHover must be in screen coordinates.
    m_label->move(m_rcHover.left, m_rcHover.top);
    m_label->show();
}
