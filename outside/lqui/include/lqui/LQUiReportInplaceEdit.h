#pragma once
// The kit's in-place edit: a one-line edit over a report item. Enter or leaving the edit ends it with
// the text (the item's OnEditChanged), Escape ends it without.

#include <lqui/LQUiReportDefs.h>
#include <lqui/lquilayer_export.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/CWnd.h>

#include <mfc/CString.h>

class CFont;
class QLineEdit;

constexpr UINT EM_SETMARGINS = 0x00D3;
constexpr WPARAM EC_LEFTMARGIN = 0x0001;
constexpr WPARAM EC_RIGHTMARGIN = 0x0002;

class LQUILAYER_EXPORT LQUiReportInplaceEdit : public CWnd
{
public:
    LQUiReportInplaceEdit();
    ~LQUiReportInplaceEdit() override;
    using CWnd::Create;

    // Opens the edit over the item: its caption as text, in the item's caption rectangle.
    virtual void Create(LQUI_REPORTRECORDITEM_ARGS* args);

    // The edit window, made once; FALSE when it cannot be made.
    BOOL CreateEdit(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetItemArgs(const LQUI_REPORTRECORDITEM_ARGS& args) { m_args = args; }
    const LQUI_REPORTRECORDITEM_ARGS& GetItemArgs() const { return m_args; }
    LQUiReportRecordItem* GetItem() const { return m_args.pItem; }
    void SetValue(const CString& value) { m_strValue = value; }
    const CString& GetValue() const { return m_strValue; }
    void SetWindowText(const CString& text);
    CString GetWindowText() const;
    void SetFont(CFont* font);
    // Ends the edit: hands the text to the item unless cancelled, then hides.
    void EndEdit(BOOL apply);
    BOOL IsEditing() const { return m_args.pItem != nullptr; }
    QLineEdit* GetEditWidget() const { return m_edit; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* m_edit = nullptr;
    LQUI_REPORTRECORDITEM_ARGS m_args;
    CString m_strValue;
    bool m_ending = false;
};
