#pragma once
// A plain popup tip: one line of text on the info colour with a black frame, centred on a point of its
// owner and one pixel below it, shown without taking the focus.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CString.h>

#include <QFont>

class LQUIEX_EXPORT CLQToolTipEx : public CWnd
{
    DECLARE_DYNAMIC(CLQToolTipEx)

public:
    CLQToolTipEx();
    ~CLQToolTipEx() override;
    using CWnd::Create;

    // A hidden popup owned by the owner; 0 on failure.
    int Create(CWnd* owner);
    // Trailing blanks are dropped.
    void SetText(const CString& text);
    const CString& GetText() const { return m_text; }
    // At the point in the owner's client coordinates; FALSE (nothing shown) for a blank text or while
    // shown already.
    int Show(const CPoint& point);
    void Close();
    BOOL IsShown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CString m_text;
    CWnd* m_owner = nullptr;
    BOOL m_shown = FALSE;
    CPoint m_point;
    QFont m_font;
};
