/*
 * Makes link-like cell text look and act like a link. Draw colours the text and stores the cell's
 * rectangle, from which OverURL works out the word under a point; OnSetCursor uses the result for
 * the hand cursor and OnClick for opening the word. Finding a link and opening one are separate
 * decisions: HasUrl accepts many prefixes, and LaunchableUrl then lets through only a few. The
 * opener and the cursor are shared by all cells of this kind.
 */
#include <lquiex/CLQGridCellURL.h>

#include "GridCellEditing.h"

#include <mfcwnd/CWnd.h>
#include <mfcwnd/Cursor.h>

#include <gdi/SysColor.h>

#include <win32/DrawTextFlags.h>

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <cstring>

IMPLEMENT_DYNCREATE(CLQGridCellURL, CLQGridCell)

namespace {

struct UriPrefix
{
    const char* text;
    int length;
};

// Texts that make a cell text a link; what a click may open is narrower (LaunchableUrl).
const UriPrefix g_szURIprefixes[] = {
    {"www.", 4},    {"http:", 5},   {"mailto:", 7}, {"ftp:", 4},  {"https:", 6}, {"news:", 5},
    {"gopher:", 7}, {"telnet:", 7}, {"url:", 4},    {"file:", 5}, {"ftp.", 4},
};

// The flag is kept apart from the handle so that a failed load, which leaves null, is not tried
// again at each call.
HCURSOR g_hLinkCursor = nullptr;
bool g_bLinkCursorLoaded = false;

BOOL askAndOpen(const CString& url)
{
    const QString target = QString::fromUtf8(url.GetString());
    const auto answer = QMessageBox::question(nullptr, QString(), QObject::tr("Open %1?").arg(target));
    if (answer != QMessageBox::Yes)
        return FALSE;
    return QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode)) ? TRUE : FALSE;
}

CLQGridCellURL::UrlOpener g_opener = &askAndOpen;

bool startsWithNoCase(const CString& text, const char* prefix)
{
    return strncasecmp(text.GetString(), prefix, std::strlen(prefix)) == 0;
}

} // namespace

CLQGridCellURL::CLQGridCellURL() : m_clrUrl(::GetSysColor(COLOR_HIGHLIGHT)) { GetHandCursor(); }

CLQGridCellURL::~CLQGridCellURL() = default;

HCURSOR CLQGridCellURL::GetHandCursor()
{
    if (!g_bLinkCursorLoaded) {
        g_hLinkCursor = LoadCursor(nullptr, IDC_HAND);
        g_bLinkCursorLoaded = true;
    }
    return g_hLinkCursor;
}

BOOL CLQGridCellURL::HasUrl(CString str)
{
    // The prefix may stand anywhere, because Draw passes the whole cell text and not a single
    // word.
    for (const UriPrefix& prefix : g_szURIprefixes)
        if (str.Find(prefix.text) >= 0)
            return TRUE;
    return FALSE;
}

CString CLQGridCellURL::LaunchableUrl(const CString& word)
{
    CString url;
    if (startsWithNoCase(word, "http://") || startsWithNoCase(word, "https://") ||
        startsWithNoCase(word, "mailto:"))
        url = word;
    else if (startsWithNoCase(word, "www."))
        url = CString("http://") + word;
    else
        return CString();
    // The tests above look only at the start of the word; parsing also turns away text that is
    // malformed as a whole.
    const QUrl parsed(QString::fromUtf8(url.GetString()), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto"))
        return CString();
    // A mail address has no host part, so only web links need one.
    if (scheme != "mailto" && parsed.host().isEmpty())
        return CString();
    return url;
}

CLQGridCellURL::UrlOpener CLQGridCellURL::SetUrlOpener(UrlOpener opener)
{
    // Null puts askAndOpen back, and the returned opener lets a caller restore the earlier one.
    const UrlOpener previous = g_opener;
    g_opener = opener ? opener : &askAndOpen;
    return previous;
}

BOOL CLQGridCellURL::Draw(CDC* dc, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    if (HasUrl(GetText()))
        SetTextClr(m_clrUrl);
    m_Rect = rect;
    return CLQGridCell::Draw(dc, nRow, nCol, rect, bEraseBkgnd);
}

BOOL CLQGridCellURL::OverURL(CPoint& pt, CString& strURL)
{
    const CString text = GetText();
    const int length = text.GetLength();
    if (length == 0)
        return FALSE;
    const DWORD format = GetFormat();
    const CSize extent = GetTextExtent(text, nullptr);
    const int cx = extent.cx;
    int x = pt.x + m_Rect.left;
    const int centre = (m_Rect.left + m_Rect.right) / 2;
    const bool overText = ((format & DT_RIGHT) && x >= m_Rect.right - cx) ||
                          ((format & DT_CENTER) && centre - cx / 2 <= x && x <= centre + cx / 2) ||
                          x <= m_Rect.left + cx;
    if (!overText)
        return FALSE;
    strURL = text;
    const double average = static_cast<double>(cx) / length;
    x -= m_Rect.left;
    // With right alignment the free space lies left of the text, so it is taken off x before
    // characters are counted.
    if (format & DT_RIGHT) {
        x -= m_Rect.Width() - cx;
        if (x <= 0)
            return FALSE;
    }
    if (format & DT_CENTER) {
        const int d = (m_Rect.Width() - cx) / 2;
        x -= d;
        if (x <= 0 || x > d + cx)
            return FALSE;
    }
    if (average <= 0)
        return FALSE;
    const int index = static_cast<int>(x / average);
    const int blank = index >= 0 && index < length ? strURL.Find(' ', index) : -1;
    if (blank >= 0)
        strURL = strURL.Left(blank);
    const int lastBlank = strURL.ReverseFind(' ');
    if (lastBlank >= 0)
        strURL = strURL.Mid(lastBlank + 1);
    return HasUrl(strURL);
}

// A link cell opens no editor, whatever starts the edit.
BOOL CLQGridCellURL::Edit(int, int, CRect, CPoint, UINT, UINT) { return FALSE; }

void CLQGridCellURL::OnClick(CPoint pointCellRelative)
{
    CString word;
    if (!m_bLaunchUrl || !OverURL(pointCellRelative, word))
        return;
    // Only web and mail links open; "file:" and every other scheme, and local paths, never do.
    const CString url = LaunchableUrl(word);
    if (!url.IsEmpty() && g_opener)
        g_opener(url);
}

BOOL CLQGridCellURL::OnSetCursor()
{
    CWnd* grid = lqgridcell::GridWindow(*this);
    POINT point{0, 0};
    if (grid && GetCursorPos(&point)) {
        grid->ScreenToClient(&point);
        // OverURL expects a point relative to the cell, so the screen position is turned into grid
        // coordinates and then loses the cell's corner.
        CPoint relative(point.x - m_Rect.left, point.y - m_Rect.top);
        CString url;
        if (OverURL(relative, url)) {
            if (HCURSOR hand = GetHandCursor())
                SetCursor(hand);
            return TRUE;
        }
    }
    return CLQGridCell::OnSetCursor();
}

LPCTSTR CLQGridCellURL::GetTipText() { return nullptr; }

CLQGridCellURL& CLQGridCellURL::operator=(CLQGridCellURL& source)
{
    if (&source == this)
        return *this;
    CLQGridCell::operator=(source);
    m_clrUrl = source.m_clrUrl;
    m_bLaunchUrl = source.m_bLaunchUrl;
    m_Rect = source.m_Rect;
    return *this;
}
