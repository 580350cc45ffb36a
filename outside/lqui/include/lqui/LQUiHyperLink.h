#pragma once
// The kit's hyperlink: a static whose text is underlined and blue; a click (or Space and Enter with the
// focus) opens its target through the desktop (mail, web address or file). Disabled it shows grey and
// opens nothing. Dialog templates name it by the class "LQHyperLink".

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CStatic.h>

#include <QUrl>

#include <functional>

class LQUILAYER_EXPORT LQUiHyperLink : public CStatic
{
public:
    LQUiHyperLink() = default;
    using CStatic::Create;
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) override;

    // The target; an empty one opens the caption (as a web address, or a mail address).
    void SetURL(const CString& url) { m_url = url; }
    CString GetURL() const { return m_url; }
    void SetTipText(const CString& text);
    // The address the link opens; invalid when there is nothing to open.
    QUrl Target() const;
    // Opens the target unless the link is disabled; what the opener answered.
    bool Open() const;

    // Opens addresses in place of the desktop (tests); empty: the desktop. Returns the previous opener.
    using Opener = std::function<bool(const QUrl&)>;
    static Opener SetOpener(Opener opener);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Restyle();

    CString m_url;
};
