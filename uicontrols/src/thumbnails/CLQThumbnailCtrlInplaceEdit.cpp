#include <lquiex/CLQThumbnailCtrlInplaceEdit.h>

#include <lquiex/CLQThumbnailCtrl.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>

CLQThumbnailCtrlInplaceEdit::CLQThumbnailCtrlInplaceEdit(CLQThumbnailCtrl* ctrl) : m_ctrl(ctrl)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { TextUpdated(); });
}

CRect CLQThumbnailCtrlInplaceEdit::BeginPlacement(const CRect& label, int textWidth)
{
    CRect r(label.left + 3, label.top - 2, label.right - 3, label.bottom + 2);
    const int inner = r.right - r.left;
    if (inner > textWidth) {
        const int d = (inner - textWidth) / 2;
        r.left += d;
        r.right -= d;
    }
    // A label without inner width takes the text on one line.
    if (inner > 0)
        r.bottom += label.Height() * (textWidth / inner);
    return r;
}

CRect CLQThumbnailCtrlInplaceEdit::UpdatePlacement(const CRect& label, int textWidth, int lineCount)
{
    CRect r(label.left, label.top - 2, label.right, label.bottom + 2);
    const int width = label.Width();
    if (width < textWidth) {
        r.bottom = lineCount * label.Height() + r.top + 4;
    } else {
        const int d = (width - textWidth) / 2;
        r.left = label.left + d;
        r.right = label.right - d;
        if (r.right - r.left <= 10) {
            r.left -= 3;
            r.right += 3;
        }
    }
    return r;
}

int CLQThumbnailCtrlInplaceEdit::TextLimit(const CString& path) { return 259 - path.ReverseFind('/'); }

void CLQThumbnailCtrlInplaceEdit::Begin(const CRect& label, const CString& text, int limit)
{
    m_label = CRect(label.left + 3, label.top, label.right - 3, label.bottom);
    m_limit = std::max(0, limit);
    const QString value = QString::fromUtf8(text.GetString(), text.GetLength());
    m_placement = BeginPlacement(label, TextWidth(value) + 10);
    {
        const QSignalBlocker block(this);
        setPlainText(value.left(m_limit));
    }
    setGeometry(m_placement.left, m_placement.top, m_placement.Width(), m_placement.Height());
    selectAll();
    show();
    raise();
    setFocus();
}

CString CLQThumbnailCtrlInplaceEdit::GetText() const { return CString(toPlainText().toUtf8().constData()); }

int CLQThumbnailCtrlInplaceEdit::TextWidth(const QString& text) const
{
    return QFontMetrics(font()).horizontalAdvance(text);
}

int CLQThumbnailCtrlInplaceEdit::LineCount() const
{
    int lines = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        lines += b.layout() ? std::max(1, b.layout()->lineCount()) : 1;
    return std::max(1, lines);
}

void CLQThumbnailCtrlInplaceEdit::TextUpdated()
{
    const QString text = toPlainText();
    if (text.size() > m_limit) {
        const QSignalBlocker block(this);
        setPlainText(text.left(m_limit));
        moveCursor(QTextCursor::End);
    }
    m_placement = UpdatePlacement(m_label, TextWidth(toPlainText()) + 10, LineCount());
    setGeometry(m_placement.left, m_placement.top, m_placement.Width(), m_placement.Height());
    setFocus();
}

void CLQThumbnailCtrlInplaceEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        m_ctrl->EndEditLabel(1);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_ctrl->EndEditLabel(0);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CLQThumbnailCtrlInplaceEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (!m_ending && isVisible())
        m_ctrl->EndEditLabel(0);
}
