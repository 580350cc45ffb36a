/*
 * Edits one report cell in a line edit laid over its caption. Create remembers the cell and its
 * starting text, places the window and takes focus. Enter or loss of focus ends the edit with the
 * text applied, while Escape drops it. All these ways meet in EndEdit, which compares with the
 * starting text and tells the item, then the report's parent, only of a real change.
 */
#include <lqui/LQUiReportInplaceEdit.h>

#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportRecordItem.h>

#include <mfc/CFont.h>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>

LQUiReportInplaceEdit::LQUiReportInplaceEdit() = default;

LQUiReportInplaceEdit::~LQUiReportInplaceEdit() = default;

BOOL LQUiReportInplaceEdit::CreateEdit(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The line edit is made once and reused for later cells, so a second call only reports
    // success.
    if (m_edit)
        return TRUE;
    if (!CWnd::Create("EDIT", "", style, rect, parent, id))
        return FALSE;
    m_edit = new QLineEdit(this);
    m_edit->setFrame(false);
    m_edit->setGeometry(0, 0, width(), height());
    m_edit->installEventFilter(this);
    // Focus given to the outer window goes on to the line edit, so SetFocus in Create lands where
    // the user types.
    setFocusProxy(m_edit);
    m_edit->show();
    QObject::connect(m_edit, &QLineEdit::returnPressed, this, [this] { EndEdit(TRUE); });
    return TRUE;
}

void LQUiReportInplaceEdit::Create(LQUI_REPORTRECORDITEM_ARGS* args)
{
    if (!args || !args->pItem || !args->pControl)
        return;
    SetItemArgs(*args);
    CRect rect;
    args->pItem->GetCaptionRect(args, rect);
    SetValue(args->pItem->GetCaption(args->pColumn));
    if (!CreateEdit(WS_CHILD | ES_AUTOHSCROLL, rect, args->pControl, 0))
        return;
    SetWindowText(m_strValue);
    // For a reused window CreateEdit ignores rect, so the move to the new cell happens here.
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
    ShowWindow(SW_SHOW);
    raise();
    SetFocus();
}

void LQUiReportInplaceEdit::SetWindowText(const CString& text)
{
    if (m_edit)
        m_edit->setText(QString::fromUtf8(text.GetString(), text.GetLength()));
}

CString LQUiReportInplaceEdit::GetWindowText() const
{
    return m_edit ? CString(m_edit->text().toUtf8().toStdString()) : CString();
}

void LQUiReportInplaceEdit::SetFont(CFont* font)
{
    LOGFONT lf{};
    if (m_edit && font && font->GetLogFont(&lf))
        m_edit->setFont(LQUiFontFromLogFont(lf));
}

void LQUiReportInplaceEdit::EndEdit(BOOL apply)
{
    // Hiding the window and focusing the view can raise FocusOut, which calls back in here;
    // m_ending and the emptied m_args turn that nested call away.
    if (m_ending || !m_args.pItem)
        return;
    m_ending = true;
    LQUI_REPORTRECORDITEM_ARGS args = m_args;
    m_args = LQUI_REPORTRECORDITEM_ARGS();
    const CString text = GetWindowText();
    if (m_edit)
        ShowWindow(SW_HIDE);
    // Leaving a cell with its text unchanged notifies nobody, even when apply is true.
    const bool changed = apply && text != m_strValue;
    if (changed)
        args.pItem->OnEditChanged(&args, text);
    if (args.pControl) {
        args.pControl->RedrawControl();
        args.pControl->GetView()->setFocus();
        if (changed)
            args.pControl->SendMessageToParent(args.pRow, args.pItem, args.pColumn,
                                               LQUI_NM_REPORT_VALUECHANGED, nullptr);
    }
    m_ending = false;
}

LRESULT LQUiReportInplaceEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The low word of lParam is the left margin and the high word the right; a side whose flag is
    // missing keeps its margin.
    if (message == EM_SETMARGINS && m_edit) {
        QMargins margins = m_edit->textMargins();
        if (wParam & EC_LEFTMARGIN)
            margins.setLeft(LOWORD(static_cast<DWORD_PTR>(lParam)));
        if (wParam & EC_RIGHTMARGIN)
            margins.setRight(HIWORD(static_cast<DWORD_PTR>(lParam)));
        m_edit->setTextMargins(margins);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool LQUiReportInplaceEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            EndEdit(FALSE);
            return true;
        }
        // Unlike Escape, FocusOut is passed on, since the line edit needs it for its own state.
        if (event->type() == QEvent::FocusOut)
            EndEdit(TRUE);
    }
    return CWnd::eventFilter(watched, event);
}
