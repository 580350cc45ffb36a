#include <mfcwnd/CDialog.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CDateTimeCtrl.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CListBox.h>
#include <mfcwnd/CListCtrl.h>
#include <mfcwnd/CRichEditCtrl.h>
#include <mfcwnd/CScrollBar.h>
#include <mfcwnd/CSliderCtrl.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/CTabCtrl.h>
#include <mfcwnd/CTreeCtrl.h>
#include <mfcwnd/ResourceScript.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

constexpr UINT kChild = WS_CHILD | WS_VISIBLE;

struct ControlCase
{
    const char* className;
    DWORD style;
    const char* text;
    // The framework class the item became, with the style bits in its widget.
    std::function<bool(CWnd*)> check;
};

template <class T> T* as(CWnd* w) { return dynamic_cast<T*>(w); }

// One item of each class a template can name; items are laid out down the dialog in this order.
const std::vector<ControlCase>& Cases()
{
    static const std::vector<ControlCase> cases = {
        {"EDIT", WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, "read only",
         [](CWnd* w) { return as<CEdit>(w) && as<CEdit>(w)->GetLineEdit()->isReadOnly(); }},
        {"Edit", WS_BORDER | ES_PASSWORD, "secret",
         [](CWnd* w) {
             return as<CEdit>(w) && as<CEdit>(w)->GetLineEdit()->echoMode() == QLineEdit::Password;
         }},
        {"EDIT", WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN, "first line\nsecond line",
         [](CWnd* w) {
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
        short x = static_cast<short>(4 + column * 120);
        short cx = static_cast<short>(column ? 200 : 110);
        if (name == "msctls_updown32") { // over the edit before it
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

// Every pixel of the control's rectangle alike: nothing was drawn there.
bool Blank(const QImage& image, const QRect& r)
{
    const QRgb first = image.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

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
    list->GetText(2, text);
    EXPECT_EQ(text, "zeta");
    as<CTabCtrl>(dialog.GetDlgItem(kFirstId + 9))->InsertItem(0, "General");
    as<CTabCtrl>(dialog.GetDlgItem(kFirstId + 9))->InsertItem(1, "Advanced");
    auto* tree = as<CTreeCtrl>(dialog.GetDlgItem(kFirstId + 8));
    tree->Expand(tree->InsertItem("Child", tree->InsertItem("Root")), TVE_EXPAND);
    auto* spin = as<CSpinButtonCtrl>(dialog.GetDlgItem(kFirstId + 15));
    spin->SetRange32(0, 50);
    EXPECT_EQ(spin->SendMessage(UDM_SETPOS32, 0, 7), 0);
    EXPECT_EQ(GetWindowTextString(dialog.GetDlgItem(kFirstId + 14)->m_hWnd), "7") << "UDS_SETBUDDYINT";
    auto* slider = as<CSliderCtrl>(dialog.GetDlgItem(kFirstId + 6));
    slider->SetRange(10, 20);
    slider->SetPos(25);
    EXPECT_EQ(slider->GetPos(), 20);

    dialog.show();
    QApplication::processEvents();
    const QImage image = dialog.grab().toImage();
    const std::string png = (std::filesystem::temp_directory_path() / "lq_every_control.png").string();
    image.save(QString::fromStdString(png));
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
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, 10, m_name);
        DDX_Text(dx, 11, m_count);
        DDX_CBIndex(dx, 12, m_choice);
    }
    BOOL OnInitDialog() override
    {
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
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION;
    d.cx = 120;
    d.cy = 60;
    d.items = {
        {10, kChild | WS_BORDER | ES_AUTOHSCROLL, 4, 4, 100, 12, "EDIT", "", 0},
        {11, kChild | WS_BORDER | ES_NUMBER, 4, 20, 100, 12, "EDIT", "", 0},
        {12, kChild | CBS_DROPDOWNLIST, 4, 36, 100, 40, "COMBOBOX", "", 0},
    };
    FormDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(d));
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

QStringList g_warnings;

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

// The items of a folder's scripts whose class no control registers, as "file: dialog d item i class c".
std::vector<std::string> UnregisteredItems(const std::filesystem::path& folder)
{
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
    std::stringstream files(LQ_DIALOG_LIBRARIES);
    for (std::string file; std::getline(files, file, ':');)
        ASSERT_TRUE(dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL)) << dlerror();
}

} // namespace

TEST(StandardControls, AnUnregisteredClassIsWarnedAboutByDialogItemAndClass)
{
    lqtest::TestApp();
    DialogTemplate d;
    d.style = WS_POPUP;
    d.cx = d.cy = 40;
    d.items = {{7, kChild, 0, 0, 20, 10, "NoSuchClass", "", 0}};
    CDialog dialog(4711);
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarning);
    ASSERT_TRUE(dialog.CreateIndirect(d));
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings[0].contains("4711") && g_warnings[0].contains("item 7") &&
                g_warnings[0].contains("\"NoSuchClass\""))
        << g_warnings[0].toStdString();
}

TEST(StandardControls, EveryTemplateOfTheTreeNamesRegisteredClasses)
{
    lqtest::TestApp();
    LoadDialogLibraries();
    int folders = 0;
    const std::filesystem::path root = LQ_SOURCE_DIR;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != decltype(it)(); ++it) {
        const std::string name = it->path().filename().string();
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
    EXPECT_GT(folders, 0) << "no lang/ folder under " << root;

    // A copy of a folder with an item of an unknown class is caught.
    lqtest::TempDir copy;
    std::ofstream(copy.File("ENG.rc")) << "DIALOG 5 0 0 50 20 0x80C00000 0 \"Copy\" 8 \"Tahoma\"\n"
                                       << "  EDITTEXT 6 2 2 40 12\n"
                                       << "  CONTROL 7 \"SysIPAddress32\" 2 2 40 12 0x50000000 \"\"\n"
                                       << "END\n";
    const auto found = UnregisteredItems(copy.Path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("dialog 5 item 7 class SysIPAddress32"), std::string::npos) << found[0];
}
