#pragma once
// A static control: its window text (left, centred or right, word-wrapped, without '&' prefixes with
// SS_NOPREFIX) or an icon drawn at its top-left corner.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>

#include <QPixmap>

class MFCWNDLAYER_EXPORT CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)

public:
    CStatic() = default;
    using CWnd::Create;

    // style: WS_ and SS_ bits; WS_CHILD is implied.
    virtual BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // The icon replaces the text; a null pixmap shows the text again.
    void SetIcon(const QPixmap& icon);
    const QPixmap& GetIcon() const { return m_icon; }

    // The colour query (WM_CTLCOLOR) a static answers for itself before it paints: TRUE when it sets
    // the colours; a background of CLR_NONE leaves the parent showing through.
    struct CtlColors
    {
        COLORREF text;
        COLORREF background;
    };
    static constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
    virtual BOOL CtlColor(CtlColors& colors);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_icon;
};
