/*
 * Tests the thumbnail window as its owner sees it: adding and replacing by path, removal by theme,
 * keys, clicks, renaming and drops. Input goes in through simulated events or direct calls to the
 * drop target. RecordingWnd counts the notices and keeps the paths and drop entries it receives,
 * and its answer fields let a test refuse a delete or a rename. The fixture can rebuild its window
 * with another theme, after which the control pointer is fetched again.
 */
#include <lquiex/CLQThumbnailWnd.h>

#include <lquiex/CLQThumbnailCtrlInplaceEdit.h>
#include <lquiex/CLQThumbnailDropTarget.h>

#include "ThumbnailTestSupport.h"

#include <win32/Clipboard.h>
#include <win32/WindowInput.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using thumbtest::RecordingWnd;

namespace {

// AppFirst is listed first so that it is constructed before the CWnd part, whose window the
// constructor creates.
class Host : private thumbtest::AppFirst, public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 460, 400}, nullptr, 0); }
};

// The control belongs to the window, so ctrl is valid only as long as the current wnd object.
class ThumbnailWnd : public ::testing::Test
{
protected:
    // Can be called again within a test. The assignment destroys the previous window before Create
    // runs for the new one, and ctrl, which pointed into the old window, is then replaced.
    void Make(LQThumbnailTheme theme)
    {
        lqtest::TestApp();
        wnd = std::make_unique<RecordingWnd>();
        ASSERT_TRUE(wnd->Create("", WS_VISIBLE, RECT{0, 0, 450, 380}, &host, theme, nullptr, 1));
        ctrl = wnd->GetThumbnailCtrl();
    }
    void SetUp() override { Make(LQTHUMB_THEME0); }
    void Add(const char* path)
    {
        const auto dib = thumbtest::SolidDib(40, 30, qRgb(1, 2, 3));
        wnd->AddImage(path, thumbtest::Header(dib), 24, 0, 0, "", 1, CSize(0, 0));
    }
    // Returns the paths in list order, so comparing them checks order as well as content.
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (int i = 0; i < ctrl->GetItemCount(); ++i)
            paths.push_back(ctrl->GetItemThumb(i)->strPath.GetString());
        return paths;
    }
    // Builds a drag payload of local file URLs. The caller keeps ownership and must hold the
    // result while the drop target works on the raw pointer.
    static std::unique_ptr<QMimeData> Files(const std::vector<std::string>& paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const std::string& p : paths)
            urls.push_back(QUrl::fromLocalFile(QString::fromStdString(p)));
        data->setUrls(urls);
        return data;
    }

    // Declared before wnd and therefore destroyed after it, so the parent outlives its child.
    Host host;
    std::unique_ptr<RecordingWnd> wnd;
    CLQThumbnailCtrl* ctrl = nullptr;
};

TEST_F(ThumbnailWnd, AListedPathIsReplacedAndPathsCompareExactly)
{
    Add("/img/a.bmp");
    LQTHUMBITEM* first = ctrl->GetItemThumb(0);
    const auto dib = thumbtest::SolidDib(300, 100, qRgb(5, 5, 5));
    // Adding a listed path updates the existing record and returns the same pointer: the width
    // goes from 40 to 300 and the note becomes the info text.
    EXPECT_EQ(wnd->AddImage("/img/a.bmp", thumbtest::Header(dib), 8, 0, 0, "note", 1, CSize(0, 0)), first);
    EXPECT_EQ(first->nImageWidth, 300);
    EXPECT_STREQ(first->strInfo.GetString(), "note");
    // Another spelling is another file here: it is added, not lost.
    EXPECT_NE(wnd->AddImage("/img/A.bmp", thumbtest::Header(dib), 8, 0, 0, "", 1, CSize(0, 0)), nullptr);
    EXPECT_EQ(ctrl->GetItemCount(), 2);
    CBitmap bitmap;
    thumbtest::FillBitmap(bitmap, 10, 10, qRgb(0, 0, 0));
    // With 0 as fourth argument a listed path is refused with null; with 1, as in the next call,
    // the duplicate is accepted.
    EXPECT_EQ(wnd->AddDefaultImage("/img/a.bmp", bitmap, 0, 0, 0, 1, CSize(0, 0)), nullptr);
    EXPECT_NE(wnd->AddDefaultImage("/img/a.bmp", bitmap, 0, 1, 0, 1, CSize(0, 0)), nullptr);
    // Replacing needs a listed path; it does not fall back to adding.
    EXPECT_EQ(wnd->ReplaceImage("/img/none.bmp", bitmap, 0, "", 1, CSize(0, 0)), nullptr);
    EXPECT_STREQ(ctrl->GetItemThumb(0)->strName.GetString(), "a");
}

TEST_F(ThumbnailWnd, ThemesDecideWhetherRemovalMarksOrRemoves)
{
    struct Case
    {
        LQThumbnailTheme theme;
        LQThumbnailTheme taken;
        std::vector<std::string> left;
        int hatched;
    };
    // The file is removed under each theme here; only themes 2 and 3 keep "Image 1", hatched. The
    // unknown theme 7 is taken as theme 0.
    const Case cases[] = {
        {LQTHUMB_THEME0, LQTHUMB_THEME0, {}, 0},
        {LQTHUMB_THEME2, LQTHUMB_THEME2, {"Image 1"}, 1},
        {LQTHUMB_THEME3, LQTHUMB_THEME3, {"Image 1"}, 1},
        {static_cast<LQThumbnailTheme>(7), LQTHUMB_THEME0, {}, 0},
    };
    for (const Case& c : cases) {
        Make(c.theme);
        EXPECT_EQ(wnd->GetCurrentTheme(), c.taken);
        Add("/img/f.bmp");
        Add("Image 1");
        wnd->RemoveImage(CString("/img/f.bmp"));
        // The file has gone by now, so the last index is 0 and refers to "Image 1".
        wnd->RemoveImage(0 + (ctrl->GetItemCount() - 1));
        EXPECT_EQ(Paths(), c.left) << c.theme;
        if (c.hatched) {
            EXPECT_EQ(ctrl->GetItemThumb(0)->bPresent, 0);
        }
    }
}

TEST_F(ThumbnailWnd, DeleteKeyRemovesTheSelectionFromTheTopIndexAndLeavesTheClipboard)
{
    QApplication::clipboard()->setText("kept");
    for (const char* p : {"/a", "/b", "/c", "/d"})
        Add(p);
    for (int i : {0, 2, 3})
        wnd->SelectItem(i);
    ctrl->SetFocus();
    // Shift+Delete is also the customary key for cutting, hence the clipboard check below.
    QTest::keyClick(ctrl, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(wnd->deleteFlag, 1);
    // Highest index first: removing item 3 leaves indexes 2 and 0 valid, whereas starting at 0
    // would shift the others down before their turn.
    EXPECT_EQ(wnd->deleteAsked, (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(wnd->removed, (std::vector<std::string>{"/d", "/c", "/a"}));
    EXPECT_EQ(Paths(), std::vector<std::string>{"/b"});
    EXPECT_EQ(ctrl->GetItemThumb(0)->nIndex, 0);
    // One notice for the whole operation, although three items went.
    EXPECT_EQ(wnd->Count(LQUXM_THUMBNAIL_DELETED), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("kept"));

    wnd->SelectItem(0);
    // The window now refuses, and the plain Delete key reports flag 0 where Shift gave 1.
    wnd->allowDelete = 0;
    QTest::keyClick(ctrl, Qt::Key_Delete);
    EXPECT_EQ(wnd->deleteFlag, 0);
    EXPECT_EQ(ctrl->GetItemCount(), 1); // refused as a whole
    // With the delete style off the key does nothing, even though the window would now allow it.
    ctrl->SetDeleteStyle(0);
    wnd->allowDelete = 1;
    QTest::keyClick(ctrl, Qt::Key_Delete);
    EXPECT_EQ(ctrl->GetItemCount(), 1);
    QTest::keyClick(ctrl, Qt::Key_Return);
    EXPECT_EQ(wnd->Count(LQUXM_THUMBNAIL_ENTER), 1);
}

TEST_F(ThumbnailWnd, SelectionNoticesAndDefaultDragPaths)
{
    Add("/a");
    Add("/b");
    // SelectItem adds to the selection, so both items are selected and each sends its own activate
    // notice.
    wnd->SelectItem(1);
    wnd->SelectItem(0);
    EXPECT_EQ(wnd->Count(LQUXM_THUMBNAIL_ACTIVATE), 2);
    CStringArray paths;
    UINT format = 0;
    EXPECT_EQ(wnd->BeginDrag(paths, format), 1);
    EXPECT_EQ(format, CF_HDROP);
    ASSERT_EQ(paths.GetSize(), 2);
    // Paths come in list order, not in the order of selection: /b was selected first.
    EXPECT_STREQ(paths[0].GetString(), "/a");
    // Index -1 stands for all items, hence two inactivate notices.
    wnd->UnselectItem(-1);
    EXPECT_EQ(wnd->Count(LQUXM_THUMBNAIL_INACTIVATE), 2);
    EXPECT_EQ(ctrl->GetCurrentItemThumb(), nullptr);
    CStringArray none;
    // Without a selection there is nothing to drag, and the call returns 0.
    EXPECT_EQ(wnd->BeginDefaultDrag(none), 0);
}

TEST_F(ThumbnailWnd, ClicksReachTheOwnerWithClientCoordinates)
{
    Add("/a");
    // A separate top-level window that stores the LPARAM of each button press and then passes the
    // message on.
    struct Owner : CWnd
    {
        Owner() { Create(nullptr, "owner", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override
        {
            if (m == WM_LBUTTONDOWN)
                downs.push_back(l);
            return CWnd::WindowProc(m, w, l);
        }
        std::vector<LPARAM> downs;
    } owner;
    ctrl->SetOwner(&owner);
    const CRect icon = ctrl->GetItemRect(0, CLQThumbnailCtrl::LVIR_ICON);
    QTest::mouseClick(ctrl, Qt::LeftButton, Qt::NoModifier, QPoint(icon.left + 20, icon.top + 30));
    ASSERT_EQ(owner.downs.size(), 1u);
    // The low word is x and the high word y, both relative to the control and not to the item or
    // the screen.
    EXPECT_EQ(owner.downs[0], MAKELPARAM(icon.left + 20, icon.top + 30));
    // Forwarding the press does not replace the control's own handling: the item is selected as
    // well.
    EXPECT_EQ(ctrl->GetNextSelected(-1), 0);
}

// ---- label editing ----------------------------------------------------------------------------------

TEST(ThumbnailEditPlacement, EditorRectanglesAndLimits)
{
    const CRect label(100, 50, 200, 66); // 100 wide, inner 94, 16 high
    // 40 fits into the inner 94, so the editor is centred on x = 150, from 130 to 170, with 2
    // pixels added above and below.
    EXPECT_EQ(CLQThumbnailCtrlInplaceEdit::BeginPlacement(label, 40), CRect(130, 48, 170, 68));
    // 210 over an inner width of 94 needs three lines, so the editor takes the full inner width
    // and grows by two line heights of 16.
    EXPECT_EQ(CLQThumbnailCtrlInplaceEdit::BeginPlacement(label, 210), CRect(103, 48, 197, 68 + 2 * 16));
    // No inner width: one line, no division.
    EXPECT_EQ(CLQThumbnailCtrlInplaceEdit::BeginPlacement(CRect(10, 0, 16, 16), 40), CRect(13, -2, 13, 18));
    // Width 10 plus 3 on each side gives 16, centred on x = 10. In the next case 56 exceeds the
    // label's 20, so the full width is used, with 3 * 16 + 4 = 52 as height.
    EXPECT_EQ(CLQThumbnailCtrlInplaceEdit::UpdatePlacement(CRect(0, 10, 20, 26), 10, 1), CRect(2, 8, 18, 28));
    EXPECT_EQ(CLQThumbnailCtrlInplaceEdit::UpdatePlacement(CRect(0, 10, 20, 26), 50, 3),
              CRect(0, 8, 20, 8 + 48 + 4));
    // The folder part counts against 260 characters: "/images/" takes 8 and leaves 252. A name
    // without a folder gets the full 260.
    EXPECT_EQ(CLQThumbnailCtrlInplaceEdit::TextLimit("/images/a.bmp"), 252);
    EXPECT_EQ(CLQThumbnailCtrlInplaceEdit::TextLimit("Image 1"), 260);
}

TEST(ThumbnailNames, LegalNames)
{
    struct Case
    {
        const char* name;
        int legal;
    };
    // A dot inside a name or a blank between words is fine; names of dots only and blanks at
    // either end are not.
    const Case cases[] = {
        {"photo 1", 1}, {"a.b", 1},  {"a/b", 0},         {"a:b", 0}, {"say \"x\"", 0}, {"a\\b", 0}, {"a*", 0},
        {"a?", 0},      {"<a>", 0},  {"a|b", 0},         {"", 0},    {".", 0},         {"..", 0},   {" a", 0},
        {"a ", 0},      {"a\tb", 0}, {"line\nbreak", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLQThumbnailCtrl::IsLegalItemName(c.name), c.legal) << '"' << c.name << '"';
}

TEST_F(ThumbnailWnd, RenamingAsksTheOwnerAndEscapeKeepsTheName)
{
    Add("/img/old.bmp");
    LQTHUMBITEM* record = ctrl->GetItemThumb(0);
    // Opens the editor on item 0 and replaces its text. An ASSERT failing in here leaves only the
    // lambda, not the test.
    auto edit = [this](const char* text) {
        ASSERT_EQ(ctrl->EditLabel(0), 1);
        CLQThumbnailCtrlInplaceEdit* editor = ctrl->GetEditControl();
        ASSERT_NE(editor, nullptr);
        // "/img/" takes 5 of the 260 characters, leaving 255.
        EXPECT_EQ(editor->GetLimit(), 259 - 4);
        editor->setPlainText(QString::fromUtf8(text));
    };

    edit("fresh");
    // Escape closes the editor before any notice goes out, so the window is not even asked.
    QTest::keyClick(ctrl->GetEditControl(), Qt::Key_Escape);
    EXPECT_EQ(ctrl->GetEditingIndex(), -1);
    EXPECT_EQ(wnd->Count(LQUXM_THUMBNAIL_RENAME), 0);
    EXPECT_STREQ(record->strName.GetString(), "old");

    edit("fresh");
    QTest::keyClick(ctrl->GetEditControl(), Qt::Key_Return);
    EXPECT_EQ(wnd->Count(LQUXM_THUMBNAIL_RENAME), 1);
    EXPECT_STREQ(record->strName.GetString(), "fresh");

    // A non-zero answer refuses the rename, and the record keeps its earlier name.
    wnd->renameAnswer = 1; // refused by the owner
    edit("other");
    QTest::keyClick(ctrl->GetEditControl(), Qt::Key_Return);
    EXPECT_STREQ(record->strName.GetString(), "fresh");

    for (const char* bad : {"a/b", "..", ""}) {
        edit(bad);
        QTest::keyClick(ctrl->GetEditControl(), Qt::Key_Return);
        // Return first closes the editor; the restart waits in the event queue, which is why
        // processEvents stands between the two index checks.
        EXPECT_EQ(ctrl->GetEditingIndex(), -1);
        QCoreApplication::processEvents();
        EXPECT_EQ(ctrl->GetEditingIndex(), 0) << bad; // editing starts again
        // Drops the reopened edit so that the next bad name starts with no editor open.
        ctrl->EndEditLabel(1);
    }
    EXPECT_EQ(wnd->Count(LQUXM_THUMBNAIL_BADNAME), 3);
    EXPECT_STREQ(record->strName.GetString(), "fresh");
}

// ---- dropping ---------------------------------------------------------------------------------------

TEST_F(ThumbnailWnd, DragsAreRefusedWithoutTheDropStyleOrWithThePrivateFormat)
{
    CLQThumbnailDropTarget* target = ctrl->GetDropTarget();
    const auto files = Files({"/tmp"});
    EXPECT_EQ(target->OnDragOver(files.get(), 0), DROPEFFECT_NONE);
    wnd->SetDropStyle(1);
    EXPECT_EQ(target->OnDragOver(files.get(), 0), DROPEFFECT_COPY);
    EXPECT_EQ(target->OnDragOver(files.get(), MK_SHIFT), DROPEFFECT_MOVE);
    // Shift alone means move, but with the right button held the effect stays copy, since the
    // choice is left to the menu at the drop.
    EXPECT_EQ(target->OnDragOver(files.get(), MK_RBUTTON | MK_SHIFT), DROPEFFECT_COPY);
    EXPECT_EQ(target->IsRightDrag(), 1);
    // Leaving clears the right-drag state; otherwise a later plain drop would bring up the menu.
    target->OnDragLeave();
    EXPECT_EQ(target->IsRightDrag(), 0);
    CStringArray paths;
    paths.Add("/tmp");
    // CreateDragData returns a raw pointer that the caller owns. The data has URLs like any file
    // drag, so the refusal below rests on the private format it also carries.
    std::unique_ptr<QMimeData> own(CLQThumbnailDropTarget::CreateDragData(paths, wnd->GetCustomClipboard()));
    EXPECT_TRUE(own->hasUrls());
    EXPECT_EQ(target->OnDragOver(own.get(), 0), DROPEFFECT_NONE);
    QMimeData text;
    text.setText("no files");
    EXPECT_EQ(target->OnDragOver(&text, 0), DROPEFFECT_NONE);
}

TEST_F(ThumbnailWnd, DroppedFoldersExpandDepthFirstAndALinkLoopEnds)
{
    lqtest::TempDir dir;
    namespace fs = std::filesystem;
    // Folder a holds x.bmp and s; s holds y.bmp and a link back to a. Following that link without
    // a check would not end.
    const fs::path a = dir.Path() / "a";
    fs::create_directories(a / "s");
    std::ofstream(a / "x.bmp") << "x";
    std::ofstream(a / "s" / "y.bmp") << "y";
    fs::create_directory_symlink(a, a / "s" / "z_loop");
    const std::string loose = dir.File("loose.bmp");
    std::ofstream(loose) << "l";

    // The missing file and the web address must be skipped without stopping the files around them.
    auto data = Files({a.string(), dir.File("missing.bmp"), loose});
    QList<QUrl> urls = data->urls();
    urls.push_back(QUrl("http://example.invalid/remote.bmp"));
    data->setUrls(urls);
    CLQThumbnailDropTarget* target = ctrl->GetDropTarget();
    ASSERT_EQ(target->ReadHdropData(data.get(), 1), 1);

    struct Expected
    {
        int kind;
        std::string path;
        int parent;
    };
    // Kind 1 is a folder and 0 a file; parent is an index into this same list, -1 for what was
    // dropped directly. Thus y.bmp has parent 1, the entry of s. The link is listed as a folder
    // but has no children.
    const std::vector<Expected> expected = {
        {1, a.string(), -1},
        {1, (a / "s").string(), 0},
        {0, (a / "s" / "y.bmp").string(), 1},
        {1, (a / "s" / "z_loop").string(), 1},
        {0, (a / "x.bmp").string(), 0},
        {0, loose, -1},
    };
    // Must be fatal, because the loop indexes dropped up to the expected size.
    ASSERT_EQ(wnd->dropped.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(wnd->dropped[i].nKind, expected[i].kind) << i;
        EXPECT_EQ(wnd->dropped[i].strPath.GetString(), expected[i].path) << i;
        EXPECT_EQ(wnd->dropped[i].nParent, expected[i].parent) << i;
    }
    EXPECT_EQ(wnd->dropMove, 1);
    QMimeData text;
    text.setText("x");
    EXPECT_EQ(target->ReadHdropData(&text, 0), 0);
}

TEST_F(ThumbnailWnd, ARightDragDropAsksCopyOrMoveAndCancelDropsNothing)
{
    lqtest::TempDir dir;
    const std::string file = dir.File("f.bmp");
    std::ofstream(file) << "f";
    const auto data = Files({file});
    wnd->SetDropStyle(1);
    CLQThumbnailDropTarget* target = ctrl->GetDropTarget();
    QString defaultText;
    UINT answer = ID_LQTHUMB_CANCEL;
    // Stands in for showing the menu, which would wait for a user. It reads answer by reference,
    // so each drop can be given another choice.
    target->SetMenuTracker([&](QMenu& menu, const QPoint&) {
        defaultText = menu.defaultAction() ? menu.defaultAction()->text() : QString();
        return answer;
    });

    // OnDrop receives no button state, so the preceding OnDragOver has to record that the right
    // button is used.
    target->OnDragOver(data.get(), MK_RBUTTON);
    EXPECT_FALSE(target->OnDrop(data.get(), DROPEFFECT_COPY, CPoint(5, 5)));
    EXPECT_EQ(defaultText, QString("Copy Here"));
    EXPECT_EQ(wnd->Count(LQUXM_THUMBNAIL_DROPFILES), 0);
    EXPECT_EQ(target->IsRightDrag(), 0);

    answer = ID_LQTHUMB_MOVEHERE;
    // The first drop reset the right-drag state, so it has to be set again to get the menu.
    target->OnDragOver(data.get(), MK_RBUTTON);
    EXPECT_TRUE(target->OnDrop(data.get(), DROPEFFECT_MOVE, CPoint(5, 5)));
    // The default entry follows the effect passed to OnDrop: copy gave "Copy Here", move gives
    // this one.
    EXPECT_EQ(defaultText, QString("Move Here"));
    EXPECT_EQ(wnd->dropMove, 1);
    ASSERT_EQ(wnd->dropped.size(), 1u);

    // A plain drop takes the effect as it is.
    EXPECT_TRUE(target->OnDrop(data.get(), DROPEFFECT_COPY, CPoint(5, 5)));
    EXPECT_EQ(wnd->dropMove, 0);
}

} // namespace
