/*
 * Shows a modal message box whose buttons, icon, check box, countdown and lock come from a style
 * word and an optional parameter block. LQMessageBox settles owner and texts, hands some calls to
 * MessageBoxA, and may return a stored answer without a window. Otherwise it makes a
 * MessageBoxDialog, whose Build measures the text and fills a dialog template before Run enters
 * the modal loop. A countdown that runs out and a button that closes both end in Finish, which
 * stops the timers, adds the check box bit and may store the answer. The timer source and the help
 * handler are process-wide and replaceable.
 */
#include <lquiex/LQMessageBox.h>

#include <lquiex/CLQManageState.h>

#include <lqbase/CLQProcessInfo.h>
#include <lqbase/CLQRegistry.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>
#include <mfcwnd/WindowHandle.h>

#include <win32/Resource.h>

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// The message is kept at up to 65535 bytes for the report callback, while the control shows at
// most kControlTextBytes of it.
constexpr std::size_t kMessageBytes = 65535;
constexpr std::size_t kCaptionBytes = 1023;
constexpr std::size_t kControlTextBytes = 1023;
constexpr std::size_t kButtonCaptionBytes = 99;
constexpr std::size_t kSavedCaptionBytes = 100;
constexpr int kMaxCallerButtons = 4;
constexpr UINT kCheckBits = LQMB_CHECK_DONTASK | LQMB_CHECK_DONTTELL | LQMB_CHECK_DONTSHOW;
constexpr int IDCLOSE = 8;
// A template's controls are hidden unless they say otherwise.
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;

// Kept in m_flags: the first three tell which check box text is shown and so which bit Finish
// returns, the last two how a cancel or close is answered.
enum Flag : UINT
{
    kShowsAsk = 1,
    kShowsTell = 2,
    kShowsShow = 4,
    kHasCancel = 8,
    kOkAlone = 16,
};

// At most `bytes` bytes of the text, never ending inside a UTF-8 sequence.
CString Cut(const char* text, std::size_t bytes)
{
    if (!text)
        return CString();
    // Looking one byte past the limit tells a text that just fits from one that is too long,
    // without scanning all of it.
    std::size_t n = strnlen(text, bytes + 1);
    if (n > bytes) {
        // text[n] is the first byte dropped; while it is a continuation byte the cut would split a
        // character, so it moves back. With a limit of 4, "abc" and a two-byte character are cut
        // to 3 bytes.
        n = bytes;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    return CString(text, static_cast<int>(n));
}

struct Caption
{
    // String table id, tried first by LoadCaption; builtIn is the text used when that string does
    // not load.
    UINT id;
    const char* builtIn;
};

// Build looks up the ids from ButtonSet with at(), which throws for an absent key, so an id added
// to a set there needs an entry here.
const std::map<int, Caption>& ButtonCaptions()
{
    static const std::map<int, Caption> captions = {
        {IDCANCEL, {17255, "Cancel"}},
        {IDABORT, {17256, "&Abort"}},
        {IDCONTINUE, {17257, "&Continue"}},
        {LQMB_ID_HELP, {17261, "&Help"}},
        {IDIGNORE, {17262, "&Ignore"}},
        {LQID_IGNOREALL, {17263, "I&gnore All"}},
        {IDNO, {17264, "&No"}},
        {LQID_NOALL, {17265, "N&o to All"}},
        {IDOK, {17266, "OK"}},
        {LQMB_ID_REPORT, {17267, "Re&port"}},
        {IDRETRY, {17268, "&Retry"}},
        {LQID_SKIP, {17269, "&Skip"}},
        {LQID_SKIPALL, {17270, "S&kip All"}},
        {IDTRYAGAIN, {17271, "&Try Again"}},
        {IDYES, {17272, "&Yes"}},
        {LQID_YESALL, {17273, "Y&es to All"}},
    };
    return captions;
}

// The order matters: buttons are laid out in it and the default button is chosen by its place.
// MB_YESNO with LQMB_YESALL gives Yes, Yes to All, No, so MB_DEFBUTTON2 then means Yes to All.
std::vector<int> ButtonSet(UINT style)
{
    const bool yesAll = style & LQMB_YESALL;
    const bool noAll = style & LQMB_NOALL;
    std::vector<int> yesNo{IDYES};
    if (yesAll)
        yesNo.push_back(LQID_YESALL);
    yesNo.push_back(IDNO);
    if (noAll)
        yesNo.push_back(LQID_NOALL);
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        yesNo.push_back(IDCANCEL);
        return yesNo;
    case MB_YESNO:
        return yesNo;
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    case LQMB_SET_CONTINUE_ABORT:
        return {IDCONTINUE, IDABORT};
    case LQMB_SET_SKIP_SKIPALL_CANCEL:
        return {LQID_SKIP, LQID_SKIPALL, IDCANCEL};
    case LQMB_SET_IGNORE_IGNOREALL_CANCEL:
        return {IDIGNORE, LQID_IGNOREALL, IDCANCEL};
    default:
        return {IDOK};
    }
}

// The registry value name: the key replaced character by character from a fixed table; one-way.
CString Disguise(const char* key, int number)
{
    // Stored names depend on this table and on the 13 below: with either changed, answers saved
    // earlier are no longer found.
    static const char kTable[] = "Kq7Ld2XmP9aRfT4wBz0NcY6hGv1JsE8uQk3DpW5tZoA2iMxH9rCyF7nVgU4bSjOe";
    static_assert(sizeof kTable == 65);
    std::string out(key);
    // The position shifts the index, so a repeated letter picks different entries: 'A' (65) gives
    // 65 % 64 = 1 at position 0 and 78 % 64 = 14 at position 1.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = kTable[(static_cast<unsigned char>(out[i]) + 13 * i) % 64];
    return CString(out + std::to_string(number));
}

// Reading and writing both take the path from here, so they meet in the same key. Without a
// company name that level is left out, since an empty one would double the backslash.
CString AnswerKeyPath(const LQ_MESSAGEBOX_PARAMS& p)
{
    CString path = "Software\\";
    const CString company = Cut(p.szCompany, sizeof p.szCompany - 1);
    if (!company.IsEmpty())
        path += company + "\\";
    return path + CLQProcessInfo::GetName(nullptr) + "\\LQMessageBox";
}

// 0 stands for no stored answer, whether the key or the value is absent. A real one has a check
// bit set, because Finish writes only when the box is checked.
DWORD ReadAnswer(const LQ_MESSAGEBOX_PARAMS& p)
{
    CLQRegistry reg;
    DWORD value = 0;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, AnswerKeyPath(p)) ||
        !reg.GetValue(Disguise(p.pszAnswerKey, p.nAnswerKeyNumber), value))
        return 0;
    return value;
}

// A key that cannot be created is passed over silently: the box still returns its answer, which is
// just not remembered.
void WriteAnswer(const LQ_MESSAGEBOX_PARAMS& p, DWORD result)
{
    CLQRegistry reg;
    if (reg.CreateKey(CLQRegistry::HKeyCurrentUser, AnswerKeyPath(p)))
        reg.SetValue(Disguise(p.pszAnswerKey, p.nAnswerKeyNumber), result);
}

class QtTimers : public CLQMessageBoxTimers
{
public:
    // The timer repeats until Stop is called, so a one-time use such as the lock has to stop it
    // from its own tick. Ids start at 1 because the dialog reads 0 as no timer running.
    int Start(UINT intervalMs, std::function<void()> tick) override
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(static_cast<int>(intervalMs));
        QObject::connect(timer.get(), &QTimer::timeout, std::move(tick));
        timer->start();
        m_timers[++m_next] = std::move(timer);
        return m_next;
    }
    void Stop(int id) override
    {
        // Stopped from inside its own tick: delete it later.
        if (auto it = m_timers.find(id); it != m_timers.end()) {
            it->second->stop();
            it->second.release()->deleteLater();
            m_timers.erase(it);
        }
    }

private:
    std::map<int, std::unique_ptr<QTimer>> m_timers;
    int m_next = 0;
};

// Not owned: an object set here must outlive the boxes that use it. Null brings back the Qt
// timers.
CLQMessageBoxTimers* g_timers = nullptr;
LQHelpHandler g_helpHandler;

// Asked anew at each Start and Stop, so the source must not be changed while a box with a running
// timer is open: its id means something only to the object that issued it.
CLQMessageBoxTimers& Timers()
{
    static QtTimers qtTimers;
    return g_timers ? *g_timers : qtTimers;
}

// The height passed in is only a starting point; boundingRect returns what the wrapped text needs,
// and that can be wider than the width asked for when a single word does not fit.
QRect Measure(const QFontMetrics& metrics, const CString& text, int width, int flags)
{
    return metrics.boundingRect(QRect(0, 0, width, width), flags, QString::fromUtf8(text.GetString()));
}

class MessageBoxDialog : public CDialog
{
public:
    MessageBoxDialog(const LQ_MESSAGEBOX_PARAMS& params, UINT style, const CString& message,
                     const CString& caption)
        : m_params(params), m_style(style), m_message(message), m_caption(caption)
    {
    }

    // False when there is nothing to show the box with.
    bool Build(HWND owner);
    INT_PTR Run() { return DoModal(); }

    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // A press on the box itself ends the countdown; button presses end it through WM_COMMAND.
    void mousePressEvent(QMouseEvent* e) override
    {
        StopCountdown();
        CDialog::mousePressEvent(e);
    }

private:
    CString LoadCaption(UINT id, const char* builtIn) const;
    void AddButton(DialogTemplate& t, int id, const CString& caption, int& x, int y, int width);
    void Tick();
    void StopCountdown();
    void Unlock();
    void Finish(int id);

    // A copy of the block, but pszAnswerKey still points at the caller's text, which has to live
    // until the box closes.
    LQ_MESSAGEBOX_PARAMS m_params;
    UINT m_style;
    CString m_message;
    CString m_caption;
    QPixmap m_icon;
    UINT m_flags = 0;
    int m_pushButtons = 0;
    // Counted from 1 over the buttons in the order AddButton gets them; m_defaultId is the id
    // found at that place.
    int m_defaultNumber = 1;
    int m_defaultId = IDOK;
    // The number the next tick will show; at 0 the next tick ends the box.
    int m_remaining = 0;
    // Ids from Timers(), 0 when not running. The countdown and the lock run independently of each
    // other.
    int m_countdownTimer = 0;
    int m_lockTimer = 0;
    // The default button's own text, taken before the first countdown figure is written over it.
    CString m_savedCaption;
    bool m_captionSaved = false;
    HWND m_owner = nullptr;
};

CString MessageBoxDialog::LoadCaption(UINT id, const char* builtIn) const
{
    CString text;
    // LQMB_BUILTIN_CAPTIONS skips the string table, which gives the English texts whatever the
    // module holds.
    if (!(m_style & LQMB_BUILTIN_CAPTIONS) && text.LoadString(m_params.hStringModule, id))
        return Cut(text, kButtonCaptionBytes);
    return builtIn;
}

// Moves x past the new button and its gap of 6, so the calls in Build need only be in display
// order. The button whose running number equals m_defaultNumber becomes the default, so that
// number has to be settled before the first call.
void MessageBoxDialog::AddButton(DialogTemplate& t, int id, const CString& caption, int& x, int y, int width)
{
    ++m_pushButtons;
    DWORD style = kShown | WS_TABSTOP | BS_PUSHBUTTON;
    if (m_pushButtons == m_defaultNumber) {
        style = kShown | WS_TABSTOP | BS_DEFPUSHBUTTON;
        m_defaultId = id;
    }
    t.items.push_back({static_cast<UINT>(id), style, static_cast<short>(x), static_cast<short>(y),
                       static_cast<short>(width), 26, "BUTTON", Cut(caption, kControlTextBytes), 0});
    x += width + 6;
}

bool MessageBoxDialog::Build(HWND owner)
{
    m_owner = owner;
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;

    const UINT iconBits = m_style & MB_ICONMASK;
    // A resource id wins over a theme name, and the name is not tried when the id fails to load.
    // The standard icon of the style is the fallback for both.
    if (m_params.nIconId) {
        HRSRC r = FindResourceA(m_params.hIconModule, MAKEINTRESOURCE(m_params.nIconId & 0xFFFF),
                                MAKEINTRESOURCE(RT_ICON));
        if (r)
            m_icon.loadFromData(static_cast<const uchar*>(LockResource(r)), SizeofResource(nullptr, r));
    } else if (m_params.szIconName[0]) {
        m_icon = QIcon::fromTheme(QString::fromUtf8(Cut(m_params.szIconName, MAX_PATH - 1).GetString()))
                     .pixmap(32);
    }
    if (m_icon.isNull() && iconBits) {
        QStyle::StandardPixmap which = QStyle::SP_MessageBoxWarning;
        if (iconBits == MB_ICONHAND)
            which = QStyle::SP_MessageBoxCritical;
        else if (iconBits == MB_ICONQUESTION)
            which = QStyle::SP_MessageBoxQuestion;
        else if (iconBits == MB_ICONASTERISK)
            which = QStyle::SP_MessageBoxInformation;
        m_icon = QApplication::style()->standardIcon(which).pixmap(32);
    }

    // Half the screen and 100 pixels, less the icon and its gap: 1060 on a screen 1920 wide, or
    // 1012 with a 32 pixel icon.
    int lineWidth = screenWidth / 2 + 100;
    if (!m_icon.isNull())
        lineWidth -= m_icon.width() + 16;
    // What the message control shows is measured; a word longer than a line is broken anywhere.
    const CString shown = Cut(m_message, kControlTextBytes);
    QRect text = Measure(metrics, shown, lineWidth, Qt::TextWordWrap);
    if (text.width() > lineWidth)
        text = Measure(metrics, shown, lineWidth, Qt::TextWrapAnywhere);
    const int w = std::min(text.width(), lineWidth);
    // The template holds its coordinates as shorts and the buttons are placed below the text, so
    // the height is limited before anything is derived from it.
    const int h = std::min(text.height(), 4000);
    QRect message(16, 16, w + 12, h + 5); // (16, 16)-(w+28, h+21)
    int right = w + 28;
    int bottom = std::max(h + 21, 70);
    int iconBottom = 0;
    if (!m_icon.isNull()) {
        iconBottom = m_icon.height() + 10;
        // With a 32 pixel icon the text starts at 16 + 40 = 56 and right becomes w + 76.
        message.translate(m_icon.width() + 8, 0);
        right = message.right() + 1 + 8;
    }

    // Captions of the caller's buttons: the string id first, then the text.
    std::vector<CString> custom;
    CString list;
    if (!m_params.nButtonsId || !list.LoadString(m_params.hStringModule, m_params.nButtonsId))
        list = Cut(m_params.szButtons, sizeof m_params.szButtons - 1);
    // One button per line; lines after the fourth are dropped. For Save and Discard parted by a
    // line break, the first pass ends at 4, the second starts at 5, finds no further break, and
    // the -1 ends the loop.
    for (int start = 0;
         !list.IsEmpty() && start >= 0 && static_cast<int>(custom.size()) < kMaxCallerButtons;) {
        const int end = list.Find('\n', start);
        custom.push_back(
            Cut(list.Mid(start, end < 0 ? list.GetLength() - start : end - start), kButtonCaptionBytes));
        start = end < 0 ? -1 : end + 1;
    }
    // The caller's captions replace the set of the style altogether. Neither kHasCancel nor
    // kOkAlone is set for them, so such a box has its close command switched off.
    const std::vector<int> set = custom.empty() ? ButtonSet(m_style) : std::vector<int>{};
    int n = custom.empty() ? static_cast<int>(set.size()) : static_cast<int>(custom.size());
    if (m_style & MB_HELP)
        ++n;
    if (m_params.pfnReport)
        ++n;

    // The wider button leaves room for the figure that Tick adds to the default caption.
    const int width = m_params.nCountdownSeconds ? 100 : 90;
    const int y = std::max(message.bottom() + 1, iconBottom) + 10;
    // Gaps lie between the buttons only: three of 90 take 3 * 96 - 6 = 282.
    const int rowWidth = n * (width + 6) - 6;
    const UINT defBits = (m_style & MB_DEFMASK) >> 8;
    // The style counts from 0, this number from 1: MB_DEFBUTTON3 is 0x200, giving 2 and then 3. A
    // place beyond the last button falls back to the first.
    m_defaultNumber = defBits <= 5 ? static_cast<int>(defBits) + 1 : 1;
    if (m_defaultNumber > n)
        m_defaultNumber = 1;
    bottom = y + 26 + 12;
    if (right <= rowWidth + 32)
        right = rowWidth + 32;
    // With bit 0 set the row ends 12 pixels short of the right edge; otherwise it is centred.
    int x = (m_params.dwLayout & 1) ? right - n * (width + 6) - 6 : (right - rowWidth) / 2;

    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME |
              ((m_style & MB_SYSTEMMODAL) ? DS_SYSMODAL : 0);
    t.exStyle = (m_style & MB_TOPMOST) ? WS_EX_TOPMOST : 0;
    t.caption = Cut(m_caption, kControlTextBytes);
    t.pointSize = 0;
    if (!m_icon.isNull())
        t.items.push_back({LQMB_ID_ICON, kShown | SS_ICON, 8, 8, static_cast<short>(m_icon.width() + 2),
                           static_cast<short>(m_icon.height() + 2), "STATIC", "", 0});
    t.items.push_back({LQMB_ID_MESSAGE, kShown | SS_LEFT | SS_NOPREFIX, static_cast<short>(message.left()),
                       static_cast<short>(message.top()), static_cast<short>(message.width()),
                       static_cast<short>(message.height()), "STATIC", Cut(m_message, kControlTextBytes), 0});
    for (std::size_t i = 0; i < custom.size(); ++i)
        AddButton(t, LQID_CUSTOM1 + static_cast<int>(i), custom[i], x, y, width);
    for (int id : set) {
        const Caption& c = ButtonCaptions().at(id);
        AddButton(t, id, LoadCaption(c.id, c.builtIn), x, y, width);
        if (id == IDCANCEL)
            m_flags |= kHasCancel;
    }
    if (custom.empty() && (m_style & MB_TYPEMASK) == MB_OK)
        m_flags |= kOkAlone;
    // Help and Report follow the set and were already counted in n. The conditions here must match
    // those above, or the row no longer fits the width worked out for it.
    if (m_style & MB_HELP)
        AddButton(t, LQMB_ID_HELP, LoadCaption(17261, "&Help"), x, y, width);
    if (m_params.pfnReport) {
        CString report;
        if (!m_params.nReportCaptionId ||
            !report.LoadString(m_params.hStringModule, m_params.nReportCaptionId))
            report = Cut(m_params.szReportCaption, kButtonCaptionBytes);
        if (report.IsEmpty())
            report = LoadCaption(17267, "Re&port");
        AddButton(t, LQMB_ID_REPORT, Cut(report, kButtonCaptionBytes), x, y, width);
    }
    if (m_style & kCheckBits) {
        // One check box is shown even when several bits are set: ask goes before tell, and tell
        // before show. m_flags keeps the choice for Finish.
        UINT id = 17258;
        const char* builtIn = "Don't ask me again";
        m_flags |= kShowsAsk;
        if (!(m_style & LQMB_CHECK_DONTASK) && (m_style & LQMB_CHECK_DONTTELL)) {
            id = 17259, builtIn = "Don't tell me again", m_flags = (m_flags & ~kShowsAsk) | kShowsTell;
        } else if (!(m_style & (LQMB_CHECK_DONTASK | LQMB_CHECK_DONTTELL))) {
            id = 17260, builtIn = "Don't show again", m_flags = (m_flags & ~kShowsAsk) | kShowsShow;
        }
        const CString checkCaption = LoadCaption(id, builtIn);
        const int textWidth = Measure(metrics, checkCaption, screenWidth / 3, Qt::TextSingleLine).width();
        // A third is added to the text width for the check mark: a caption of 120 pixels gets 160.
        const int checkWidth = textWidth + textWidth / 3;
        t.items.push_back({LQMB_ID_CHECKBOX, kShown | WS_TABSTOP | BS_AUTOCHECKBOX, 17,
                           static_cast<short>(y + 38), static_cast<short>(checkWidth), 16, "BUTTON",
                           checkCaption, 0});
        bottom = y + 38 + 16 + 8;
        right = std::max(right, 17 + checkWidth);
    }
    t.cx = static_cast<short>(right);
    t.cy = static_cast<short>(bottom);

    // Pixels to dialog units with the font's base units; the dialog maps them back.
    int baseX = 0, baseY = 0;
    CDialog::GetBaseUnits(font, &baseX, &baseY);
    // Four horizontal units make one base width and eight vertical units one base height. The
    // division drops the remainder: with baseX 7, 90 pixels become 51 units, which map back to 89.
    auto toUnits = [&](short& vx, short& vy, short& vcx, short& vcy) {
        vx = static_cast<short>(vx * 4 / baseX);
        vcx = static_cast<short>(vcx * 4 / baseX);
        vy = static_cast<short>(vy * 8 / baseY);
        vcy = static_cast<short>(vcy * 8 / baseY);
    };
    toUnits(t.x, t.y, t.cx, t.cy);
    for (DialogItemTemplate& item : t.items)
        toUnits(item.x, item.y, item.cx, item.cy);
    InitModalIndirect(t, CWnd::FromHandle(owner));
    return true;
}

BOOL MessageBoxDialog::OnInitDialog()
{
    if (auto* icon = dynamic_cast<CStatic*>(GetDlgItem(LQMB_ID_ICON)))
        icon->SetIcon(m_icon);
    // A close needs an answer to return: Cancel, or the only OK. Without either, the close command
    // stays off, also after Unlock.
    const bool closable = m_flags & (kHasCancel | kOkAlone);
    if (m_params.nLockSeconds) {
        // Unlock goes over the same ids to switch them on again, so the two ranges have to stay
        // equal.
        for (int id = 1; id <= 26; ++id)
            if (CWnd* button = GetDlgItem(id))
                button->setEnabled(false);
        EnableCloseCommand(FALSE);
    }
    if (!closable)
        EnableCloseCommand(FALSE);
    if (CWnd* def = GetDlgItem(m_defaultId))
        def->setFocus(Qt::OtherFocusReason);
    if (m_style & MB_SETFOREGROUND) {
        raise();
        activateWindow();
    }
    // Position (0, 0) reads as not given; the box is then centred on the owner's window, if there
    // is one.
    if (m_params.nLeft || m_params.nTop) {
        move(m_params.nLeft, m_params.nTop);
    } else if (QWidget* owner = WidgetFromHandle(m_owner)) {
        QRect g = geometry();
        g.moveCenter(owner->window()->frameGeometry().center());
        setGeometry(g);
    }
    if (m_params.nCountdownSeconds > 0) {
        m_remaining = m_params.nCountdownSeconds;
        m_countdownTimer = Timers().Start(1000, [this] { Tick(); });
    }
    if (m_params.nLockSeconds > 0)
        m_lockTimer = Timers().Start(static_cast<UINT>(m_params.nLockSeconds) * 1000, [this] { Unlock(); });
    // FALSE says that the focus was already set here; with TRUE the dialog would give it to its
    // first control.
    return FALSE;
}

void MessageBoxDialog::Tick()
{
    CWnd* def = GetDlgItem(m_defaultId);
    // With 3 seconds and OK as default, the ticks write "OK = 3", "OK = 2" and "OK = 1", and the
    // fourth ends the box.
    if (m_remaining > 0) {
        // Read only once: by the second tick the button already reads "OK = 3", and the figures
        // would pile up.
        if (!m_captionSaved && def) {
            m_savedCaption = Cut(GetWindowTextString(def->m_hWnd), kSavedCaptionBytes);
            m_captionSaved = true;
        }
        CString text;
        text.Format("%s = %d", m_savedCaption.GetString(), m_remaining);
        if (def)
            SetWindowTextA(def->m_hWnd, text);
        --m_remaining;
        return;
    }
    Timers().Stop(m_countdownTimer);
    // With the id at 0, the StopCountdown in Finish returns at once.
    m_countdownTimer = 0;
    // The press carries the time-out mark, which WM_COMMAND's word cannot.
    Finish(m_defaultId | static_cast<int>(LQMB_TIMEDOUT));
}

// Runs on a mouse press, on each command and at the end of the box; once the id is 0 further calls
// do nothing. The caption is put back only if a tick has changed it.
void MessageBoxDialog::StopCountdown()
{
    if (!m_countdownTimer)
        return;
    Timers().Stop(m_countdownTimer);
    m_countdownTimer = 0;
    if (m_captionSaved)
        if (CWnd* def = GetDlgItem(m_defaultId))
            SetWindowTextA(def->m_hWnd, m_savedCaption);
}

void MessageBoxDialog::Unlock()
{
    // The timer repeats by itself, so its first tick has to stop it.
    Timers().Stop(m_lockTimer);
    m_lockTimer = 0;
    for (int id = 1; id <= 26; ++id)
        if (CWnd* button = GetDlgItem(id))
            button->setEnabled(true);
    if (m_flags & (kHasCancel | kOkAlone))
        EnableCloseCommand(TRUE);
    update();
}

// The timers go first, so that no tick arrives for a dialog that is ending. The id may already
// carry the time-out mark.
void MessageBoxDialog::Finish(int id)
{
    StopCountdown();
    if (m_lockTimer) {
        Timers().Stop(m_lockTimer);
        m_lockTimer = 0;
    }
    int result = id;
    auto* check = dynamic_cast<CButton*>(GetDlgItem(LQMB_ID_CHECKBOX));
    if (check && check->GetCheck()) {
        result |= static_cast<int>(m_flags & kShowsAsk    ? LQMB_CHECK_DONTASK
                                   : m_flags & kShowsTell ? LQMB_CHECK_DONTTELL
                                                          : LQMB_CHECK_DONTSHOW);
        // The whole result is stored, button and check bit together, so a later call can return it
        // unchanged. Without a key the bit still reaches the caller.
        if (m_params.pszAnswerKey && *m_params.pszAnswerKey)
            WriteAnswer(m_params, static_cast<DWORD>(result));
    }
    EndDialog(result);
}

BOOL MessageBoxDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Commands are dealt with here and do not go on to the base class. Each one ends the
    // countdown, even one such as Help that leaves the box open.
    if (message != WM_COMMAND)
        return CDialog::OnWndMsg(message, wParam, lParam, result);
    const int id = LOWORD(wParam);
    StopCountdown();
    switch (id) {
    case LQMB_ID_HELP: {
        CString file = CLQProcessInfo::GetPathName(nullptr);
        // A dot before the last slash belongs to a folder: "/opt/my.app/tool" becomes
        // "/opt/my.app/tool.hlp", while "/opt/app/tool.bin" becomes "/opt/app/tool.hlp".
        const int slash = file.ReverseFind('/');
        const int dot = file.ReverseFind('.');
        file = (dot > slash ? file.Left(dot) : file) + ".hlp";
        LQF_ShowHelp(file, m_params.nHelpContext);
        break;
    }
    case LQMB_ID_REPORT:
        // The button is added only when pfnReport is set. The callback gets the message as kept,
        // not the shortened text on display, and the box stays open.
        m_params.pfnReport(m_message, m_params.dwReportData);
        break;
    case LQMB_ID_CHECKBOX:
    case IDCLOSE:
        break;
    case IDCANCEL:
        // With OK alone a cancel counts as IDOK; with neither flag it is ignored and the box
        // stays.
        if (m_flags & kHasCancel)
            Finish(IDCANCEL);
        else if (m_flags & kOkAlone)
            Finish(IDOK);
        break;
    default:
        Finish(id);
        break;
    }
    if (result)
        *result = 0;
    return TRUE;
}

} // namespace

CLQMessageBoxTimers::~CLQMessageBoxTimers() = default;

void LQF_SetMessageBoxTimers(CLQMessageBoxTimers* timers) { g_timers = timers; }

// Returns the handler that was set before, so a caller can put it back later. An empty handler
// makes LQF_ShowHelp do nothing.
LQHelpHandler LQF_SetHelpHandler(LQHelpHandler handler)
{
    LQHelpHandler previous = std::move(g_helpHandler);
    g_helpHandler = std::move(handler);
    return previous;
}

void LQF_ShowHelp(const CString& helpFile, UINT context)
{
    if (g_helpHandler)
        g_helpHandler(helpFile, context);
}

int LQMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style, const LQ_MESSAGEBOX_PARAMS* params)
{
    // The last active popup is taken so that the box belongs to a dialog already open over the
    // active window, not to the window behind it.
    if (!owner)
        if (HWND active = GetActiveWindow())
            owner = GetLastActivePopup(active);

    CString message;
    // A pointer value that fits in 16 bits is a string id and must not be read as text. Null is
    // not taken as an id and gives an empty message.
    if (text && IS_INTRESOURCE(text)) {
        CLQManageState state;
        message.LoadString(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(text)));
    } else {
        message = Cut(text, kMessageBytes);
    }
    // A system-modal stop message goes to the plain box with the caption as given; stored answers,
    // countdown and the other additions do not apply to it.
    if ((style & MB_ICONMASK) == MB_ICONHAND && (style & MB_SYSTEMMODAL))
        return MessageBoxA(owner, message, caption, style);

    const CString title = caption && *caption ? Cut(caption, kCaptionBytes) : CString("Error");
    // Scripted answers (tests, unattended runs) see the full style, extra buttons included.
    if (HasMessageBoxHook())
        return MessageBoxA(owner, message, title, style);
    LQ_MESSAGEBOX_PARAMS p = params ? *params : LQ_MESSAGEBOX_PARAMS{};
    // Comes after the hook test, so a scripted run does not depend on an answer saved earlier.
    if ((style & kCheckBits) && p.pszAnswerKey && *p.pszAnswerKey) {
        const DWORD remembered = ReadAnswer(p);
        if (remembered & kCheckBits)
            return static_cast<int>(remembered);
    }
    // 1000 seconds or more become 10, not 999; the lock below follows the same rule.
    if (p.nCountdownSeconds >= 1000)
        p.nCountdownSeconds = 10;
    if (p.nLockSeconds >= 1000)
        p.nLockSeconds = 10;
    // Replaces whatever module the caller's block named for the strings.
    p.hStringModule = CLQManageState::GetResourceHandle();

    // Fonts, icons and widgets need a QApplication, so this test has to come before the dialog is
    // made.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return IDCANCEL;
    MessageBoxDialog dialog(p, style, message, title);
    if (!dialog.Build(owner))
        return IDCANCEL;
    if (!(style & LQMB_SILENT))
        QApplication::beep();
    const INT_PTR result = dialog.Run();
    // DoModal gives -1 when the dialog could not be run; callers see that as a cancel.
    return result == -1 ? IDCANCEL : static_cast<int>(result);
}
