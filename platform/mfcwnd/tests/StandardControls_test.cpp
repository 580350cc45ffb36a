/*
 * Builds dialogs from templates in memory and checks the controls that come out: the class an item
 * becomes, its drawing, notifications, data exchange, size and visibility. A DialogTemplate goes
 * to CreateIndirect, GetDlgItem finds a control by id, and as<T> narrows it to its framework
 * class. User input is played with QTest on the Qt widgets, while program calls go through the
 * framework methods, because the two must notify differently. Some tests run steps in sequence on
 * one dialog, so their order matters.
 */
#include <mfcwnd/CDialog.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CDateTimeCtrl.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/CListCtrl.h>
#include <mfcwnd/CRichEditCtrl.h>
#include <mfcwnd/CScrollBar.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/CTabCtrl.h>
#include <mfcwnd/CTreeCtrl.h>
#include <mfcwnd/ResourceScript.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/BlankArea.h>
#include <testsupport/CalendarClick.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// WS_VISIBLE is part of it because an item without that bit stays hidden even after its dialog is
// shown.
constexpr UINT kChild = WS_CHILD | WS_VISIBLE;

// A captioned pop-up dialog of cx x cy dialog units with these items.
DialogTemplate Dialog(short cx, short cy, std::vector<DialogItemTemplate> items)
{
    DialogTemplate d;
    // Without WS_VISIBLE the dialog starts hidden, so a test that needs focus or painting calls
    // show() itself.
    d.style = WS_POPUP | WS_CAPTION;
    d.cx = cx;
    d.cy = cy;
    d.items = std::move(items);
    return d;
}

// A row of the table below: the item as the template names it, and a test of the window it became.
// The caller rules out null before it calls check.
struct ControlCase
{
    const char* className;
    DWORD style;
    const char* text;
    // The framework class the item became, with the style bits in its widget.
    std::function<bool(CWnd*)> check;
};

// Gives null for a null window as well as for one of another class, so a check can test the result
// alone.
template <class T> T* as(CWnd* w) { return dynamic_cast<T*>(w); }

// One item of each class a template can name; items are laid out down the dialog in this order.
const std::vector<ControlCase>& Cases()
{
    // Built once, on first use. A row's index is also its offset from kFirstId, and the first test
    // names items by offset (3 the combo box, 4 the list box, 14 and 15 the edit and its up-down),
    // so a new row belongs at the end unless those numbers move too.
    static const std::vector<ControlCase> cases = {
        {"EDIT", WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, "read only",
         [](CWnd* w) { return as<CEdit>(w) && as<CEdit>(w)->GetLineEdit()->isReadOnly(); }},
        {"Edit", WS_BORDER | ES_PASSWORD, "secret",
         [](CWnd* w) {
             return as<CEdit>(w) && as<CEdit>(w)->GetLineEdit()->echoMode() == QLineEdit::Password;
         }},
        {"EDIT", WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN, "first line\nsecond line",
         [](CWnd* w) {
             // A multi-line edit is backed by a text edit instead of a line edit. Without
             // ES_AUTOHSCROLL it wraps at the widget's width, and the line break must come back
             // unchanged as a single newline.
             auto* e = as<CEdit>(w);
             return e && e->GetTextEdit() &&
                    e->GetTextEdit()->lineWrapMode() == QPlainTextEdit::WidgetWidth &&
                    e->GetWindowText() == "first line\nsecond line";
         }},
        {"COMBOBOX", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, "",
         [](CWnd* w) { return as<CComboBox>(w) && !as<CComboBox>(w)->GetComboWidget()->isEditable(); }},
        {"LISTBOX", WS_BORDER | LBS_NOTIFY | LBS_SORT, "",
         [](CWnd* w) { return as<CListBox>(w) != nullptr; }},
        {"SCROLLBAR", SBS_HORZ, "", [](CWnd* w) { return as<CScrollBar>(w) != nullptr; }},
        {"msctls_trackbar32", TBS_AUTOTICKS | TBS_BOTH, "",
         [](CWnd* w) {
             auto* s = as<CSliderCtrl>(w);
             return s && s->GetSliderWidget()->tickPosition() == QSlider::TicksBothSides;
         }},
        {"SysListView32", WS_BORDER | LVS_REPORT, "", [](CWnd* w) { return as<CListCtrl>(w) != nullptr; }},
        {"SysTreeView32", WS_BORDER | TVS_HASBUTTONS | TVS_CHECKBOXES, "",
         [](CWnd* w) { return as<CTreeCtrl>(w) != nullptr; }},
        {"SysTabControl32", 0, "", [](CWnd* w) { return as<CTabCtrl>(w) != nullptr; }},
        {"SysDateTimePick32", 0, "", [](CWnd* w) { return as<CDateTimeCtrl>(w) != nullptr; }},
        {"SysMonthCal32", 0, "", [](CWnd* w) { return as<CMonthCalCtrl>(w) != nullptr; }},
        {"RichEdit20A", WS_BORDER | ES_MULTILINE, "rich text",
         [](CWnd* w) { return as<CRichEditCtrl>(w) != nullptr; }},
        {"RICHEDIT", WS_BORDER, "plain", [](CWnd* w) { return as<CRichEditCtrl>(w) != nullptr; }},
        // The up-down takes the edit before it as its buddy and sits at its right edge.
        {"EDIT", WS_BORDER | ES_NUMBER, "", [](CWnd* w) { return as<CEdit>(w) != nullptr; }},
        {"msctls_updown32", UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT, "",
         [](CWnd* w) { return as<CSpinButtonCtrl>(w) && as<CSpinButtonCtrl>(w)->GetBuddy(); }},
    };
    return cases;
}

constexpr UINT kFirstId = 100;

// Turns the table into one template, with id 100 + i for row i. The short controls fill the left
// column and the tall ones the right, and each column keeps its own running y.
DialogTemplate EveryControl()
{
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    d.cx = 330;
    d.cy = 290;
    d.caption = "Every control";
    d.faceName = "MS Sans Serif";
    // Two columns: tall controls (lists, trees, calendar) get room of their own.
    short y[2] = {4, 4};
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        const ControlCase& c = Cases()[i];
        const CString name = c.className;
        const bool tall = name.CompareNoCase("LISTBOX") == 0 || name == "SysListView32" ||
                          name == "SysTreeView32" || name == "SysMonthCal32" || name == "SysTabControl32" ||
                          (name == "EDIT" && (c.style & ES_MULTILINE));
        const int column = tall ? 1 : 0;
        const short h = tall ? (name == "SysMonthCal32" ? 80 : 34) : 12;
        // Column 0 covers x 4 to 114 and column 1 covers 124 to 324, which fits the width of 330.
        // The height fits as well: five items of 34 and the calendar of 80, with gaps of 3, end at
        // 269 of 290.
        short x = static_cast<short>(4 + column * 120);
        short cx = static_cast<short>(column ? 200 : 110);
        if (name == "msctls_updown32") { // over the edit before it
            // Steps back by the edit's height and gap, 12 + 3, to the row of the edit. Adding h +
            // 3 below then leaves y where it was, so the item takes no row of its own.
            y[0] = static_cast<short>(y[0] - 15);
            x = 100;
            cx = 10;
        }
        d.items.push_back(
            {kFirstId + static_cast<UINT>(i), kChild | c.style, x, y[column], cx, h, c.className, c.text, 0});
        y[column] = static_cast<short>(y[column] + h + 3);
    }
    return d;
}

using lqtest::Blank;

} // namespace

TEST(StandardControls, EveryClassBecomesItsControlAndDrawsItsFrameAndText)
{
    lqtest::TestApp();
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(EveryControl()));
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        CWnd* control = dialog.GetDlgItem(static_cast<int>(kFirstId + i));
        EXPECT_TRUE(control && Cases()[i].check(control)) << Cases()[i].className << " (item " << i << ")";
    }
    auto* combo = as<CComboBox>(dialog.GetDlgItem(kFirstId + 3));
    ASSERT_TRUE(combo);
    for (const char* s : {"pear", "Apple", "fig"})
        combo->AddString(s);
    CString first;
    combo->GetLBText(0, first);
    EXPECT_EQ(first, "Apple") << "CBS_SORT keeps the list in order";
    combo->SetCurSel(1);
    auto* list = as<CListBox>(dialog.GetDlgItem(kFirstId + 4));
    for (const char* s : {"zeta", "alpha", "Mu"})
        list->AddString(s);
    CString text;
    // The last of three rows, although zeta was added first, so LBS_SORT is at work here too.
    list->GetText(2, text);
    EXPECT_EQ(text, "zeta");
    as<CTabCtrl>(dialog.GetDlgItem(kFirstId + 9))->InsertItem(0, "General");
    as<CTabCtrl>(dialog.GetDlgItem(kFirstId + 9))->InsertItem(1, "Advanced");
    auto* tree = as<CTreeCtrl>(dialog.GetDlgItem(kFirstId + 8));
    // The inner call inserts Root first, as its handle is the parent argument of Child.
    tree->Expand(tree->InsertItem("Child", tree->InsertItem("Root")), TVE_EXPAND);
    auto* spin = as<CSpinButtonCtrl>(dialog.GetDlgItem(kFirstId + 15));
    spin->SetRange32(0, 50);
    // UDM_SETPOS32 returns the position before the change, here 0. The new one, 7, is written into
    // the buddy edit.
    EXPECT_EQ(spin->SendMessage(UDM_SETPOS32, 0, 7), 0);
    EXPECT_EQ(GetWindowTextString(dialog.GetDlgItem(kFirstId + 14)->m_hWnd), "7") << "UDS_SETBUDDYINT";
    auto* slider = as<CSliderCtrl>(dialog.GetDlgItem(kFirstId + 6));
    slider->SetRange(10, 20);
    // 25 lies past the range 10 to 20 and is clamped to its upper end.
    slider->SetPos(25);
    EXPECT_EQ(slider->GetPos(), 20);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    // On an X server (scripts/xvfb-render.sh) the pixels are the server's, as a user sees them.
    const bool onScreen = QGuiApplication::platformName() == "xcb";
    // The server's picture includes what really reached the screen, while grab() has the widgets
    // paint themselves into a pixmap, which needs no screen contents.
    const QImage image =
        onScreen ? dialog.screen()->grabWindow(dialog.winId()).toImage().convertToFormat(QImage::Format_RGB32)
                 : dialog.grab().toImage();
    const std::string png = (std::filesystem::temp_directory_path() /
                             (onScreen ? "lq_every_control_xcb.png" : "lq_every_control.png"))
                                .string();
    image.save(QString::fromStdString(png));
    // The geometries below are used as pixel positions in the image, so it must be exactly the
    // size of the dialog.
    ASSERT_EQ(image.size(), dialog.size());
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        const QWidget* control = dialog.GetDlgItem(static_cast<int>(kFirstId + i));
        EXPECT_FALSE(Blank(image, control->geometry()))
            << Cases()[i].className << " draws nothing; see " << png;
    }
}

namespace {

class FormDialog : public CDialog
{
public:
    // Called for both directions: the exchange object decides whether the members are shown or
    // read back.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, 10, m_name);
        DDX_Text(dx, 11, m_count);
        DDX_CBIndex(dx, 12, m_choice);
    }
    BOOL OnInitDialog() override
    {
        // The choices go in before the base call, because that runs the exchange, and index 0
        // cannot be selected in an empty combo box.
        auto* combo = as<CComboBox>(GetDlgItem(12));
        for (const char* s : {"one", "two", "three"})
            combo->AddString(s);
        return CDialog::OnInitDialog();
    }

    CString m_name = "start";
    int m_count = 3;
    int m_choice = 0;
};

} // namespace

TEST(StandardControls, TypingAndChoosingReachTheDataExchangeMembers)
{
    lqtest::TestApp();
    FormDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(
        Dialog(120, 60,
               {
                   {10, kChild | WS_BORDER | ES_AUTOHSCROLL, 4, 4, 100, 12, "EDIT", "", 0},
                   {11, kChild | WS_BORDER | ES_NUMBER, 4, 20, 100, 12, "EDIT", "", 0},
                   {12, kChild | CBS_DROPDOWNLIST, 4, 36, 100, 40, "COMBOBOX", "", 0},
               })));
    dialog.show();
    auto* name = as<CEdit>(dialog.GetDlgItem(10));
    auto* count = as<CEdit>(dialog.GetDlgItem(11));
    EXPECT_EQ(name->GetWindowText(), "start") << "OnInitDialog shows the members";
    EXPECT_EQ(count->GetWindowText(), "3");

    name->SetSel(0, -1);
    QTest::keyClicks(name->GetLineEdit(), "Hello there");
    count->SetSel(0, -1);
    QTest::keyClicks(count->GetLineEdit(), "4x2"); // ES_NUMBER refuses the letter
    auto* combo = as<CComboBox>(dialog.GetDlgItem(12));
    // Two presses take the selection from index 0 by way of 1 to 2, which is three.
    QTest::keyClick(combo->GetComboWidget(), Qt::Key_Down);
    QTest::keyClick(combo->GetComboWidget(), Qt::Key_Down);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_name, "Hello there");
    EXPECT_EQ(dialog.m_count, 42);
    EXPECT_EQ(dialog.m_choice, 2);

    // A number field that does not read fails the exchange and keeps the member.
    count->SetWindowText("");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_count, 42);
}

namespace {

// Global because a Qt message handler is a plain function and cannot carry a pointer to its
// collector.
QStringList g_warnings;

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

// The items of a folder's scripts whose class no control registers, as "file: dialog d item i class c".
std::vector<std::string> UnregisteredItems(const std::filesystem::path& folder)
{
    // Looks at the folder itself and not below it. A script that cannot be read is listed by its
    // error message, so the caller treats it as a failure and not as a script without problems.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".rc")
            continue;
        ResourceScript script;
        std::string error;
        if (!ReadResourceScript(folder.string(), entry.path().string(), &script, &error)) {
            found.push_back(error);
            continue;
        }
        for (const auto& [id, dialog] : script.dialogs)
            for (const DialogItemTemplate& item : dialog.items)
                if (!CDialog::IsControlClassRegistered(item.className))
                    found.push_back(entry.path().string() + ": dialog " + std::to_string(id) + " item " +
                                    std::to_string(item.id) + " class " + item.className.GetString());
    }
    return found;
}

// Loads the libraries that own lang/ folders, so that their control classes are registered.
void LoadDialogLibraries()
{
    // A colon-separated list of library files. The handles are not kept: the libraries stay loaded
    // to the end of the process, and with them the classes they register.
    std::stringstream files(LQ_DIALOG_LIBRARIES);
    for (std::string file; std::getline(files, file, ':');)
        ASSERT_TRUE(dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL)) << dlerror();
}

} // namespace

TEST(StandardControls, AnUnregisteredClassIsWarnedAboutByDialogItemAndClass)
{
    lqtest::TestApp();
    // The id given here is what the warning must name, though the template itself comes from
    // memory.
    CDialog dialog(4711);
    g_warnings.clear();
    // Collects warnings during the creation alone. An unknown class does not make CreateIndirect
    // fail, so the one message is the sole sign of it.
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarning);
    ASSERT_TRUE(dialog.CreateIndirect(Dialog(40, 40, {{7, kChild, 0, 0, 20, 10, "NoSuchClass", "", 0}})));
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings[0].contains("4711") && g_warnings[0].contains("item 7") &&
                g_warnings[0].contains("\"NoSuchClass\""))
        << g_warnings[0].toStdString();
}

TEST(StandardControls, EveryTemplateOfTheTreeNamesRegisteredClasses)
{
    lqtest::TestApp();
    // Has to come first, or classes that live in those libraries would be reported as
    // unregistered.
    LoadDialogLibraries();
    int folders = 0;
    const std::filesystem::path root = LQ_SOURCE_DIR;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != decltype(it)(); ++it) {
        const std::string name = it->path().filename().string();
        // Hidden folders and build trees are neither checked nor entered. The recursion has to be
        // cancelled here, before the loop advances the iterator into the folder.
        if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_directory() || name != "lang")
            continue;
        ++folders;
        for (const std::string& item : UnregisteredItems(it->path()))
            ADD_FAILURE() << item << " would become a plain window";
    }
    // Guards against a pass in which no folder was found and so nothing was checked.
    EXPECT_GT(folders, 0) << "no lang/ folder under " << root;

    // A copy of a folder with an item of an unknown class is caught.
    lqtest::TempDir copy;
    // Item 6 is an ordinary edit and must not be reported; item 7 names a class without a control
    // and must be the single finding.
    std::ofstream(copy.File("ENG.rc")) << "DIALOG 5 0 0 50 20 0x80C00000 0 \"Copy\" 8 \"Tahoma\"\n"
                                       << "  EDITTEXT 6 2 2 40 12\n"
                                       << "  CONTROL 7 \"SysIPAddress32\" 2 2 40 12 0x50000000 \"\"\n"
                                       << "END\n";
    const auto found = UnregisteredItems(copy.Path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("dialog 5 item 7 class SysIPAddress32"), std::string::npos) << found[0];
}

namespace {

// A dialog that logs the control notifications its handlers get, as "id:code" with "!" when lParam
// is not the control's handle.
class NotifiedDialog : public CDialog
{
public:
    NotifiedDialog()
    {
        const std::vector<std::pair<UINT, std::vector<UINT>>> handlers = {
            {10, {EN_UPDATE, EN_CHANGE, EN_SETFOCUS, EN_KILLFOCUS, EN_MAXTEXT}},
            {12,
             {CBN_SELCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_SETFOCUS, CBN_KILLFOCUS, CBN_DROPDOWN,
              CBN_CLOSEUP}},
            {13, {LBN_SELCHANGE, LBN_DBLCLK}},
        };
        // The loops register a handler per id and code, and both are copied into it since it runs
        // long after the table is gone. Codes not in the table leave no trace in the log.
        for (const auto& [id, codes] : handlers)
            for (UINT code : codes)
                OnCommand(id, code, [this, id = id, code] {
                    const bool fromControl =
                        m_lParam == reinterpret_cast<LPARAM>(GetDlgItem(int(id))->m_hWnd);
                    log.push_back(std::to_string(id) + ":" + std::to_string(code) + (fromControl ? "" : "!"));
                });
    }
    // Handlers take no arguments, so the lParam of the message is stored before the base class
    // dispatches it and compared in the handler with the control's handle.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        m_lParam = lParam;
        return CDialog::OnWndMsg(message, wParam, lParam, result);
    }
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 10, m_text); }

    std::vector<std::string> log;
    CString m_text = "set by the exchange";

private:
    LPARAM m_lParam = 0;
};

std::string Code(UINT id, UINT code) { return std::to_string(id) + ":" + std::to_string(code); }

} // namespace

TEST(StandardControls, ControlsNotifyTheirDialogOfWhatTheUserAndTheProgramDo)
{
    lqtest::TestApp();
    NotifiedDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(
        Dialog(200, 120,
               {
                   {10, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 4, 4, 100, 12, "EDIT", "", 0},
                   {12, kChild | WS_TABSTOP | CBS_DROPDOWN, 4, 20, 100, 60, "COMBOBOX", "", 0},
                   {13, kChild | WS_BORDER | WS_TABSTOP | LBS_NOTIFY, 110, 4, 80, 60, "LISTBOX", "", 0},
               })));
    // The message is built just when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(dialog.log.empty()) << "creating and OnInitDialog's exchange notify no handler: "
                                    << dialog.log.front();
    EXPECT_EQ(as<CEdit>(dialog.GetDlgItem(10))->GetWindowText(), "set by the exchange");
    dialog.show();
    dialog.activateWindow();
    // Focus notifications depend on the window being active, so the steps wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* edit = as<CEdit>(dialog.GetDlgItem(10));
    auto* combo = as<CComboBox>(dialog.GetDlgItem(12));
    auto* list = as<CListBox>(dialog.GetDlgItem(13));
    for (const char* s : {"one", "two"}) {
        combo->AddString(s);
        list->AddString(s);
    }
    // Asks the list for the rectangle of a row and gives its middle, so the clicks do not depend
    // on font size or row height.
    const auto itemCentre = [&](int row) {
        RECT r{};
        list->SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    // Qt item views receive mouse input on their viewport and not on the outer widget.
    QWidget* rows = list->GetListWidget()->viewport();

    // One action and the exact notifications expected from it, in order. An empty list means that
    // nothing may arrive.
    struct Step
    {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> heard;
    };
    // Each step starts from what the one before left behind. The focus begins in the edit, its
    // text is xyz when the limit of 4 is set, and the caret at 3 lets 1 in as the fourth character
    // and has 2 refused with EN_MAXTEXT. The list has no LBS_SORT, so rows 0 and 1 are one and
    // two.
    const std::vector<Step> steps = {
        {"focus from the edit", [&] { combo->SetFocus(); }, {Code(10, EN_KILLFOCUS), Code(12, CBN_SETFOCUS)}},
        {"focus into the edit", [&] { edit->SetFocus(); }, {Code(12, CBN_KILLFOCUS), Code(10, EN_SETFOCUS)}},
        {"typing",
         [&] { QTest::keyClicks(edit->GetLineEdit(), "ab"); },
         {Code(10, EN_UPDATE), Code(10, EN_CHANGE), Code(10, EN_UPDATE), Code(10, EN_CHANGE)}},
        {"SetWindowText", [&] { edit->SetWindowText("xyz"); }, {Code(10, EN_UPDATE), Code(10, EN_CHANGE)}},
        {"the same text again changes nothing", [&] { edit->SetWindowText("xyz"); }, {}},
        {"typing past the limit",
         [&] {
             edit->LimitText(4);
             edit->SetSel(3, 3);
             QTest::keyClicks(edit->GetLineEdit(), "12");
         },
         {Code(10, EN_UPDATE), Code(10, EN_CHANGE), Code(10, EN_MAXTEXT)}},
        {"the limit does not cut what the program sets",
         [&] {
             edit->SetWindowText("longer than four");
             EXPECT_EQ(edit->GetWindowText(), "longer than four");
         },
         {Code(10, EN_UPDATE), Code(10, EN_CHANGE)}},
        {"focus to the combo", [&] { combo->SetFocus(); }, {Code(10, EN_KILLFOCUS), Code(12, CBN_SETFOCUS)}},
        {"typing into the combo",
         [&] { QTest::keyClicks(combo->GetComboWidget()->lineEdit(), "t"); },
         {Code(12, CBN_EDITUPDATE), Code(12, CBN_EDITCHANGE)}},
        {"choosing with the keyboard",
         [&] { QTest::keyClick(combo->GetComboWidget(), Qt::Key_Down); },
         {Code(12, CBN_SELCHANGE)}},
        {"CB_SETCURSEL is no user's choice", [&] { combo->SetCurSel(0); }, {}},
        {"clicking a row of the list",
         [&] { QTest::mouseClick(rows, Qt::LeftButton, {}, itemCentre(1)); },
         {Code(12, CBN_KILLFOCUS), Code(13, LBN_SELCHANGE)}},
        {"double-clicking a row",
         [&] { QTest::mouseDClick(rows, Qt::LeftButton, {}, itemCentre(0)); },
         {Code(13, LBN_SELCHANGE), Code(13, LBN_DBLCLK)}},
        {"the exchange's own changes reach no handler", [&] { dialog.UpdateData(FALSE); }, {}},
    };
    for (const Step& step : steps) {
        // Cleared per step and read after processEvents, so notifications that were queued count
        // towards the step that caused them.
        dialog.log.clear();
        step.act();
        QApplication::processEvents();
        EXPECT_EQ(dialog.log, step.heard) << step.what;
    }
}

namespace {

// A control of the program's own: an edit that types capitals and counts its creations.
class CapitalEdit : public CEdit
{
public:
    // Counts its calls so that the binding test can show the member was created just once.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override
    {
        ++created;
        return CEdit::Create(style, rect, parent, id);
    }
    int created = 0;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        // Moves a to z onto A to Z before the base class inserts the character: t, 116, becomes
        // 116 - 97 + 65 = 84, T. Other characters pass unchanged.
        CEdit::OnChar(nChar >= 'a' && nChar <= 'z' ? nChar - 'a' + 'A' : nChar, nRepCnt, nFlags);
    }
};

// What a member control must take over from the item it replaces. The comparison is member by
// member, so a new field is checked without further code.
struct Place
{
    QRect geometry;
    CString text;
    DWORD style;
    bool hidden, enabled;
    bool operator==(const Place&) const = default;
};

Place PlaceOf(CWnd* w)
{
    // isHidden() tells whether the control itself was hidden, which is the same before and after
    // its dialog is shown; isVisible() would be false as long as the dialog is.
    return {w->geometry(), GetWindowTextString(w->m_hWnd), w->GetStyle(), w->isHidden(), w->isEnabled()};
}

// The control ids in the order the focus chain visits their windows.
std::vector<UINT> TabOrder(QWidget* dialog)
{
    std::vector<UINT> ids;
    // The focus chain is a ring, so the walk ends when it comes back to the dialog.
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(dialog))
            continue;
        // The focus may lie in an inner Qt widget, so the walk climbs to the CWnd that sits
        // directly in the dialog. Several inner widgets of one control that follow each other in
        // the chain are recorded as one id.
        for (QWidget* p = w; p && p != dialog; p = p->parentWidget())
            if (auto* wnd = dynamic_cast<CWnd*>(p); wnd && wnd->m_hWnd && p->parentWidget() == dialog) {
                if (ids.empty() || ids.back() != wnd->GetDlgCtrlID())
                    ids.push_back(wnd->GetDlgCtrlID());
                break;
            }
    }
    return ids;
}

// One item of each class a member binds to; the up-down is bound before its buddy edit.
DialogTemplate BindingTemplate()
{
    // Items 23 and 24 are here for their disabled and hidden states, which the binding must keep.
    const DWORD tab = kChild | WS_TABSTOP;
    return Dialog(260, 200,
                  {
                      {20, tab | WS_BORDER, 4, 4, 80, 12, "EDIT", "first", 0},
                      {21, tab | CBS_DROPDOWNLIST, 4, 20, 80, 60, "COMBOBOX", "", 0},
                      {22, tab | WS_BORDER | LBS_NOTIFY, 4, 36, 80, 40, "LISTBOX", "", 0},
                      {23, tab | WS_DISABLED | BS_PUSHBUTTON, 4, 80, 80, 14, "BUTTON", "Disabled", 0},
                      {24, WS_CHILD, 4, 96, 80, 10, "STATIC", "Hidden label", 0},
                      {25, tab | TBS_AUTOTICKS, 4, 108, 80, 14, "msctls_trackbar32", "", 0},
                      {26, tab | WS_BORDER | ES_NUMBER, 4, 124, 80, 12, "EDIT", "5", 0},
                      {27, kChild | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT, 0, 0, 10, 12,
                       "msctls_updown32", "", 0},
                      {28, tab | WS_BORDER | LVS_REPORT, 90, 4, 80, 40, "SysListView32", "", 0},
                      {29, tab | WS_BORDER, 90, 48, 80, 40, "SysTreeView32", "", 0},
                      {30, tab, 90, 92, 80, 30, "SysTabControl32", "", 0},
                      {31, tab, 90, 126, 80, 14, "SysDateTimePick32", "", 0},
                      {32, tab | WS_BORDER | ES_AUTOHSCROLL, 90, 144, 80, 12, "EDIT", "", 0},
                  });
}

class BoundDialog : public CDialog
{
public:
    // The order is the order of binding: 27 comes before 26, so the up-down first holds the item's
    // own edit as buddy and must switch to m_buddy when that is bound.
    std::vector<std::pair<UINT, CWnd*>> Members()
    {
        return {{20, &m_edit},   {21, &m_combo}, {22, &m_list},  {23, &m_button}, {24, &m_label},
                {25, &m_slider}, {27, &m_spin},  {26, &m_buddy}, {28, &m_view},   {29, &m_tree},
                {30, &m_tabs},   {31, &m_date},  {32, &m_own}};
    }
    BOOL OnInitDialog() override
    {
        // The controls are still the template's own windows here. Their state has to be recorded
        // before the base call, whose exchange puts the members in their place.
        places.clear();
        for (const auto& [id, member] : Members())
            places[id] = PlaceOf(GetDlgItem(static_cast<int>(id)));
        places[32].text = m_text; // what the exchange shows
        tabOrder = TabOrder(this);
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        // Binding comes before DDX_Text, so the text goes to m_own and not to the window it
        // replaces. This runs again at each UpdateData, and a member already bound must be left
        // alone.
        for (const auto& [id, member] : Members())
            DDX_Control(dx, static_cast<int>(id), *member);
        DDX_Text(dx, 32, m_text);
    }

    CEdit m_edit, m_buddy;
    CComboBox m_combo;
    CListBox m_list;
    CButton m_button;
    CStatic m_label;
    CSliderCtrl m_slider;
    CSpinButtonCtrl m_spin;
    CListCtrl m_view;
    CTreeCtrl m_tree;
    CTabCtrl m_tabs;
    CDateTimeCtrl m_date;
    CapitalEdit m_own;
    CString m_text = "abc";
    std::map<UINT, Place> places;
    std::vector<UINT> tabOrder;
};

} // namespace

TEST(StandardControls, DataExchangeBindsEachMemberControlInThePlaceOfItsItem)
{
    lqtest::TestApp();
    BoundDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(BindingTemplate()));
    for (const auto& [id, member] : dialog.Members()) {
        const int i = static_cast<int>(id);
        EXPECT_EQ(dialog.GetDlgItem(i), member) << "item " << id;
        EXPECT_EQ(PlaceOf(member), dialog.places[id]) << "item " << id;
        // Counts the dialog's children with this id; a leftover template window would make it 2.
        int windows = 0;
        for (QObject* child : dialog.children())
            if (auto* w = dynamic_cast<CWnd*>(child); w && w->m_hWnd && w->GetDlgCtrlID() == id)
                ++windows;
        EXPECT_EQ(windows, 1) << "the item's own window is gone: " << id;
    }
    EXPECT_EQ(TabOrder(&dialog), dialog.tabOrder);
    EXPECT_EQ(dialog.m_spin.GetBuddy(), &dialog.m_buddy) << "the buddy's member replaced it";
    EXPECT_EQ(dialog.m_own.created, 1);
    EXPECT_EQ(dialog.m_own.GetWindowText(), "abc") << "the exchange after the binding reaches the member";

    const HWND edit = dialog.m_edit.m_hWnd;
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dialog.m_edit.m_hWnd, edit) << "a bound member stays bound";
    // Starts from an empty text, so that the capitals come from OnChar alone.
    dialog.m_own.SetWindowText("");
    QTest::keyClicks(dialog.m_own.GetLineEdit(), "typed");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_text, "TYPED") << "the member's own class handles the keys";
    dialog.m_spin.SetPos(9);
    EXPECT_EQ(dialog.m_buddy.GetWindowText(), "9");
    dialog.DestroyWindow();
    EXPECT_FALSE(dialog.m_edit.m_hWnd);

    // A member for an id the template lacks fails the exchange and stays unbound.
    struct Missing : CDialog
    {
        void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 99, m_edit); }
        CEdit m_edit;
    } missing;
    // The creation succeeds although the exchange it runs fails on id 99; the template has ids 20
    // to 32.
    ASSERT_TRUE(missing.CreateIndirect(BindingTemplate()));
    EXPECT_FALSE(missing.UpdateData(FALSE));
    EXPECT_FALSE(missing.m_edit.m_hWnd);
}

TEST(StandardControls, EditsTakeTheirFrameAndTheRoomForTextFromTheStyle)
{
    lqtest::TestApp();
    // The two results depend on one bit each: WS_BORDER gives the frame, ES_AUTOHSCROLL lets text
    // run past the box. The four rows cover both bits in both states.
    struct Case
    {
        DWORD style;
        bool framed;
        bool takesAll; // the whole typed text, however long
    };
    const Case cases[] = {
        {WS_BORDER | ES_AUTOHSCROLL, true, true},
        {ES_AUTOHSCROLL, false, true},
        {WS_BORDER, true, false}, // the text stops at the box's width
        {0, false, false},
    };
    // Sixty of a wide letter cannot fit in a box 40 dialog units across.
    const QString typed(60, QLatin1Char('W'));
    for (const Case& c : cases) {
        NotifiedDialog dialog;
        ASSERT_TRUE(
            dialog.CreateIndirect(Dialog(80, 20, {{10, kChild | c.style, 2, 2, 40, 12, "EDIT", "", 0}})));
        auto* edit = as<CEdit>(dialog.GetDlgItem(10));
        EXPECT_EQ(edit->GetLineEdit()->hasFrame(), c.framed) << std::hex << c.style;
        // Clears the text the exchange put there, so the length counts typed characters alone.
        edit->SetWindowText("");
        QTest::keyClicks(edit->GetLineEdit(), typed);
        const QString text = QString::fromUtf8(edit->GetWindowText().GetString());
        EXPECT_EQ(text == typed, c.takesAll) << std::hex << c.style << ": " << text.size() << " characters";
        EXPECT_FALSE(text.isEmpty());
        // The refusals come after the characters that fitted, so the last entry of the log tells
        // whether the box filled up.
        const bool full = !dialog.log.empty() && dialog.log.back() == Code(10, EN_MAXTEXT);
        EXPECT_EQ(full, !c.takesAll) << "EN_MAXTEXT tells of the refused characters";
        // What the program sets is not cut.
        edit->SetWindowText(typed.toUtf8().constData());
        EXPECT_EQ(edit->GetWindowText(), typed.toUtf8().constData());
    }
}

TEST(StandardControls, MonthCalendarTellsAChangedDayAndEveryPickedDay)
{
    lqtest::TestApp();
    class CalendarDialog : public CDialog
    {
    public:
        CalendarDialog()
        {
            OnNotify(20, MCN_SELCHANGE, [this](NMHDR*, LRESULT*) { heard.push_back("change"); });
            OnNotify(20, MCN_SELECT, [this](NMHDR*, LRESULT*) { heard.push_back("select"); });
        }
        std::vector<std::string> heard;
    } dialog;
    ASSERT_TRUE(dialog.CreateIndirect(
        Dialog(160, 120, {{20, kChild | WS_TABSTOP, 4, 4, 150, 110, "SysMonthCal32", "", 0}})));
    dialog.show();
    auto* calendar = as<CMonthCalCtrl>(dialog.GetDlgItem(20));
    ASSERT_NE(calendar, nullptr);
    SYSTEMTIME st{};
    st.wYear = 2024;
    st.wMonth = 5;
    st.wDay = 3;
    ASSERT_TRUE(calendar->SetCurSel(&st));
    EXPECT_TRUE(dialog.heard.empty()) << "the program's choice is not the user's";

    // The selection starts at day 3. The first click on 15 changes it and picks it, the second
    // picks the same day again and so brings MCN_SELECT alone, and 16 is a change once more.
    const struct
    {
        int day;
        std::vector<std::string> heard;
    } clicks[] = {{15, {"change", "select"}}, {15, {"select"}}, {16, {"change", "select"}}};
    for (const auto& click : clicks) {
        dialog.heard.clear();
        ASSERT_TRUE(lqtest::ClickCalendarDay(calendar->GetCalendarWidget(), click.day));
        EXPECT_EQ(dialog.heard, click.heard) << click.day;
    }
    ASSERT_TRUE(calendar->GetCurSel(&st));
    EXPECT_EQ(st.wDay, 16);
    EXPECT_EQ(st.wMonth, 5);
}

namespace {

class IconList : public CListCtrl
{
public:
    std::vector<std::pair<UINT, int>> told; // code, item

protected:
    BOOL OnReflectedNotify(NMHDR* header, LRESULT*) override
    {
        // The code decides which structure the header belongs to; both begin with an NMHDR, which
        // makes the cast possible.
        told.emplace_back(header->code, header->code == LVN_BEGINDRAG
                                            ? reinterpret_cast<NMLISTVIEW*>(header)->iItem
                                            : reinterpret_cast<NMITEMACTIVATE*>(header)->iItem);
        return TRUE;
    }
};

} // namespace

TEST(StandardControls, IconViewLaysOutSelectsAndStartsDrags)
{
    lqtest::TestApp();
    IconList list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, RECT{0, 0, 250, 300}, nullptr, 7));
    list.SetView(LV_VIEW_ICON);
    EXPECT_EQ(list.GetView(), LV_VIEW_ICON);
    // Sets the cell size that the rectangles below are built from: item i is in column i % 2 and
    // row i / 2, so item 4 starts at 2 * 124 = 248 and ends at 372, below the client's 300.
    list.SetIconSpacing(104, 124);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(list.InsertItem(i, ""), i);
        ASSERT_TRUE(list.SetItemData(i, static_cast<DWORD_PTR>(100 + i)));
    }
    EXPECT_EQ(list.GetItemData(3), 103u);
    EXPECT_EQ(list.GetItemData(9), 0u);

    // Two cells to a row of 250 pixels.
    const struct
    {
        int item;
        CRect cell;
    } cells[] = {{0, CRect(0, 0, 104, 124)},
                 {1, CRect(104, 0, 208, 124)},
                 {2, CRect(0, 124, 104, 248)},
                 {4, CRect(0, 248, 104, 372)}};
    for (const auto& c : cells) {
        CRect r;
        ASSERT_TRUE(list.GetItemRect(c.item, &r, LVIR_BOUNDS));
        EXPECT_EQ(r, c.cell) << c.item;
        EXPECT_EQ(list.HitTest(r.CenterPoint()), c.item);
    }
    // Two cells of 104 end at 208, so x 230 is right of both columns and hits no item.
    EXPECT_EQ(list.HitTest(CPoint(230, 10)), -1);

    // A click selects that item alone; a press moved past the drag distance tells one begin-drag.
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mousePress(&list, Qt::LeftButton, {}, QPoint(150, 50));
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), 0u);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
    // Both moves are past the drag distance, and still one begin-drag is expected for the press.
    QTest::mouseMove(&list, QPoint(150 + 2 * QApplication::startDragDistance(), 50));
    QTest::mouseMove(&list, QPoint(150 + 4 * QApplication::startDragDistance(), 50));
    QTest::mouseRelease(&list, Qt::LeftButton, {}, QPoint(200, 60));
    // The click of item 1 comes before its drag, so it is told without waiting for the release.
    const std::vector<std::pair<UINT, int>> expected = {{NM_CLICK, 0}, {NM_CLICK, 1}, {LVN_BEGINDRAG, 1}};
    EXPECT_EQ(list.told, expected);

    // A press on no item clears the selection and starts nothing.
    list.told.clear();
    QTest::mousePress(&list, Qt::LeftButton, {}, QPoint(230, 10));
    QTest::mouseMove(&list, QPoint(230, 60));
    QTest::mouseRelease(&list, Qt::LeftButton, {}, QPoint(230, 60));
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
    EXPECT_EQ(list.told, (std::vector<std::pair<UINT, int>>{{NM_CLICK, -1}}));
}

TEST(StandardControls, IconViewScrollsTheRowsThatDoNotFit)
{
    lqtest::TestApp();
    IconList list;
    // 150 pixels hold one column of 104, so the four items stand in four rows, 496 pixels in all.
    ASSERT_TRUE(list.Create(WS_VISIBLE | WS_VSCROLL, RECT{0, 0, 150, 300}, nullptr, 7));
    list.SetView(LV_VIEW_ICON);
    list.SetIconSpacing(104, 124);
    for (int i = 0; i < 4; ++i)
        list.InsertItem(i, "");
    list.Arrange(LVA_DEFAULT);
    // One column: four rows of 124 in a client of 300.
    EXPECT_EQ(list.GetScrollLimit(SB_VERT), 4 * 124 - 300);
    CRect last;
    ASSERT_TRUE(list.GetItemRect(3, &last, LVIR_BOUNDS));
    EXPECT_EQ(last.top, 3 * 124);

    QWheelEvent down(QPointF(50, 50), list.mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&list, &down);
    // One wheel notch, 120 units, moves by a quarter of a row: 124 / 4 = 31.
    EXPECT_EQ(list.GetScrollPos(SB_VERT), 31);
    list.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(list.GetScrollPos(SB_VERT), 4 * 124 - 300);
    ASSERT_TRUE(list.GetItemRect(3, &last, LVIR_BOUNDS));
    // Scrolled by 196, the last row ends at 496 - 196 = 300, the lower edge of the client. The
    // point at y 290 is then 486 in the whole view, row 3; after SB_TOP it is 290 again, row 2.
    EXPECT_EQ(last.bottom, 300);
    EXPECT_EQ(list.HitTest(CPoint(50, 290)), 3);
    list.SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(list.HitTest(CPoint(50, 290)), 2);
}

TEST(StandardControls, TemplateItemsAreShownOnlyWithWsVisible)
{
    lqtest::TestApp();
    // Visible and hidden items of the same class stand side by side for STATIC, EDIT and BUTTON,
    // so neither outcome can come from the class.
    const struct
    {
        UINT id;
        const char* className;
        DWORD style;
    } items[] = {
        {30, "STATIC", WS_CHILD | WS_VISIBLE},
        {31, "STATIC", WS_CHILD},
        {32, "EDIT", WS_CHILD | WS_VISIBLE | WS_BORDER},
        {33, "EDIT", WS_CHILD | WS_BORDER | ES_NUMBER},
        {34, "BUTTON", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON},
        {35, "BUTTON", WS_CHILD | BS_AUTOCHECKBOX},
        {36, "COMBOBOX", WS_CHILD | CBS_DROPDOWNLIST},
        {37, "SysListView32", WS_CHILD | WS_BORDER | LVS_REPORT},
    };
    DialogTemplate d = Dialog(200, 160, {});
    short y = 4;
    for (const auto& item : items) {
        d.items.push_back({item.id, item.style, 4, y, 100, 12, item.className, "", 0});
        y = static_cast<short>(y + 16);
    }
    // Shown by its template or by the program later: the items come up by their own style either way.
    for (const bool shownByTemplate : {true, false}) {
        DialogTemplate t = d;
        if (shownByTemplate)
            t.style |= WS_VISIBLE;
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(t));
        if (!shownByTemplate) {
            EXPECT_FALSE(dialog.IsWindowVisible());
            // Showing the dialog must not bring up the items that lack WS_VISIBLE.
            dialog.ShowWindow(SW_SHOW);
        }
        ASSERT_TRUE(dialog.IsWindowVisible());
        for (const auto& item : items)
            EXPECT_EQ(dialog.GetDlgItem(int(item.id))->IsWindowVisible() != FALSE,
                      (item.style & WS_VISIBLE) != 0)
                << item.className << " " << item.id << (shownByTemplate ? "" : " (shown later)");
        // The program shows and hides them as it likes.
        dialog.GetDlgItem(31)->ShowWindow(SW_SHOW);
        dialog.GetDlgItem(30)->ShowWindow(SW_HIDE);
        EXPECT_TRUE(dialog.GetDlgItem(31)->IsWindowVisible());
        EXPECT_FALSE(dialog.GetDlgItem(30)->IsWindowVisible());
        dialog.DestroyWindow();
    }
}

TEST(StandardControls, ADropDownIsOneLineHighAndItsTemplateHeightBoundsTheList)
{
    lqtest::TestApp();
    // Each drop-down kind comes with a low and a high template height, 40 and 120 units, so the
    // field and the list can be judged apart.
    const struct
    {
        DWORD kind;
        short cy;
    } cases[] = {
        {CBS_DROPDOWN, 40},      {CBS_DROPDOWN, 120}, {CBS_DROPDOWNLIST, 40},
        {CBS_DROPDOWNLIST, 120}, {CBS_SIMPLE, 120},
    };
    DialogTemplate d = Dialog(300, 160, {});
    short x = 4;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // An edit right under each combo box, as a dialog's next row.
        d.items.push_back(
            {UINT(40 + i), kChild | WS_VSCROLL | cases[i].kind, x, 4, 50, cases[i].cy, "COMBOBOX", "", 0});
        // The edit begins 16 units below the top of its combo box, so a combo that took its full
        // 40 or 120 units would cover it.
        d.items.push_back({UINT(50 + i), kChild | WS_BORDER, x, 20, 50, 12, "EDIT", "", 0});
        x = static_cast<short>(x + 56);
    }
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(d));
    RECT line{0, 0, 0, 12};
    dialog.MapDialogRect(&line);
    int field = -1;
    // Visible rows by template height, first for 40 and then for 120; 0 means not measured yet.
    int rows[2] = {0, 0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto* combo = as<CComboBox>(dialog.GetDlgItem(int(40 + i)));
        ASSERT_NE(combo, nullptr);
        RECT full{0, 0, 0, cases[i].cy};
        dialog.MapDialogRect(&full);
        const QRect g = combo->geometry();
        if (cases[i].kind == CBS_SIMPLE) {
            EXPECT_EQ(g.height(), full.bottom) << "a simple combo box shows its list in its own rectangle";
            continue;
        }
        if (field < 0)
            field = g.height();
        EXPECT_EQ(g.height(), field) << i << ": every drop-down has the same field, whatever its list";
        EXPECT_LE(g.height(), 2 * line.bottom) << i;
        EXPECT_LE(g.bottom(), dialog.GetDlgItem(int(50 + i))->geometry().top())
            << i << " covers the row below";
        EXPECT_EQ(combo->GetComboWidget()->geometry(), QRect(0, 0, g.width(), g.height())) << i;
        const int visible = combo->GetComboWidget()->maxVisibleItems();
        EXPECT_GE(visible, 1) << i;
        // A reference into rows: the first drop-down of a height stores its count, and the next
        // one of that height, of the other kind, must agree.
        int& bound = rows[cases[i].cy > 40 ? 1 : 0];
        if (bound) {
            EXPECT_EQ(visible, bound) << i;
        }
        bound = visible;
    }
    EXPECT_GT(rows[1], rows[0]) << "a taller list shows more rows";
}

namespace {

// Shows itself while it is created, as a frame that restores its placement in OnCreate does.
class ShowsItselfOnCreate : public CWnd
{
public:
    // The base call finishes first, then the window is shown while Create is still running. Create
    // must not hide it afterwards for want of WS_VISIBLE.
    int OnCreate(CREATESTRUCT* createStruct) override
    {
        const int result = CWnd::OnCreate(createStruct);
        ShowWindow(SW_SHOW);
        return result;
    }
};

} // namespace

// Windows made without WS_VISIBLE start hidden, with WS_VISIBLE shown; one that shows itself in OnCreate
// stays shown.
TEST(StandardControls, CreationVisibilityFollowsTheStyleAndWhatOnCreateDid)
{
    lqtest::TestApp();
    // The parent is shown, since isVisible() of a child is false under a hidden parent.
    CWnd parent;
    ASSERT_TRUE(
        parent.Create(nullptr, "parent", WS_OVERLAPPED | WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0));
    CWnd hidden, shown;
    ShowsItselfOnCreate itself;
    ASSERT_TRUE(hidden.Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 10, 10}, &parent, 1));
    ASSERT_TRUE(shown.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &parent, 2));
    ASSERT_TRUE(itself.Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 10, 10}, &parent, 3));
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(itself.isVisible());
    CWnd top;
    ShowsItselfOnCreate topItself;
    ASSERT_TRUE(top.Create(nullptr, "top", WS_OVERLAPPED, RECT{0, 0, 100, 100}, nullptr, 0));
    ASSERT_TRUE(topItself.Create(nullptr, "top itself", WS_OVERLAPPED, RECT{0, 0, 100, 100}, nullptr, 0));
    EXPECT_FALSE(top.isVisible());
    EXPECT_TRUE(topItself.isVisible());
}
