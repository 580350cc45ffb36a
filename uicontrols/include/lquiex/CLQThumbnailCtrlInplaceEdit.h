#pragma once
// The editor of a thumbnail's name: multi-line, centred on the title and growing a line at a time as
// the text gets wider than the label. Enter ends the editing, Escape cancels it, losing the focus ends it.

#include <lquiex/lquiex_export.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <QPlainTextEdit>

class CLQThumbnailCtrl;

class LQUIEX_EXPORT CLQThumbnailCtrlInplaceEdit : public QPlainTextEdit
{
public:
    explicit CLQThumbnailCtrlInplaceEdit(CLQThumbnailCtrl* ctrl);

    // The editor's rectangle when editing starts on label L with a text tw pixels wide (text width + 10):
    // centred when it fits, else the inner width, one label height more per full inner width. An inner
    // width of 0 or less counts as one line.
    static CRect BeginPlacement(const CRect& label, int textWidth);
    // While typing, on the editor's label rectangle R (L less 3 on each side): a wider text keeps R's width
    // and takes lineCount lines; a narrower one is centred, at least 16 pixels wide once widened.
    static CRect UpdatePlacement(const CRect& label, int textWidth, int lineCount);
    // Characters a new name may have: 259 less the position of the path's last "/" (-1 without one).
    static int TextLimit(const CString& path);

    void Begin(const CRect& label, const CString& text, int limit);
    CString GetText() const;
    // The rectangle the editor is held to.
    CRect GetPlacement() const { return m_placement; }
    int GetLimit() const { return m_limit; }
    void SetEnding(bool ending) { m_ending = ending; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TextUpdated();
    int TextWidth(const QString& text) const;
    int LineCount() const;

    CLQThumbnailCtrl* m_ctrl;
    CRect m_placement;
    CRect m_label;
    int m_limit = 260;
    bool m_ending = false;
};
