/*
 * Tests an owner-drawn list box that keeps a record for each item, with data, a pointer, an image
 * and an enabled flag. Moves are checked by reading the record back at the new index, heights by
 * comparing text and icon sizes, and drawing by looking for system colours in a memory DC. Strings
 * added through the CListBox base have no record, and one test covers how they answer. The parent
 * window records commands, which shows whether a double-click got through.
 */
#include <lquiex/CLQListBox.h>

#include "../frame/CommandHost.h"

#include <testsupport/MemoryDc.h>

#include <mfc/CImageList.h>

#include <gdi/SysColor.h>

#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Turns a COLORREF, which has red in its lowest byte, into the 0xRRGGBB order of MemoryDc::At:
// RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
DWORD rgbOf(COLORREF c) { return DWORD(GetRValue(c)) << 16 | DWORD(GetGValue(c)) << 8 | GetBValue(c); }

// Whether some pixel of the text area has (nearly: glyph edges are blended) the colour.
bool hasInk(const MemoryDc& mem, DWORD rgb)
{
    for (int y = 0; y < 24; ++y)
        for (int x = 22; x < 120; ++x) {
            const DWORD p = mem.At(x, y);
            int distance = 0;
            for (int shift = 0; shift < 24; shift += 8)
                distance += std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF));
            // The limit applies to the sum over the three channels: against black, a grey of 15
            // (sum 45) still counts and one of 16 (sum 48) does not.
            if (distance < 48)
                return true;
        }
    return false;
}

class ListBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_list.Create(WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS,
                                  RECT{0, 0, 200, 150}, &m_host, 9));
        // The strip is two images wide, 2 * 16 = 32, so that image index 1 exists as well as 0.
        QImage strip(32, 16, QImage::Format_ARGB32);
        strip.fill(Qt::black);
        m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 1);
        m_images.Add(strip);
    }
    // Draws item `index` into a fresh white DC of 200 x 24.
    void Draw(MemoryDc& mem, int index, UINT state)
    {
        const RECT all{0, 0, 200, 24};
        // Clearing first lets a test draw into the same DC again without finding pixels of the
        // earlier drawing.
        FillSolidRect(mem.dc, &all, RGB(255, 255, 255));
        DRAWITEMSTRUCT item{ODT_LISTBOX, 9, UINT(index), ODA_DRAWENTIRE, state, m_list.GetSafeHwnd(), mem.dc,
                            all,         0};
        m_list.DrawItem(&item);
    }

    CommandHost m_host;
    CLQListBox m_list;
    CImageList m_images;
};

} // namespace

TEST_F(ListBox, MovesKeepTheRecordAndStopAtTheEnds)
{
    for (const char* text : {"a", "b", "c", "d"})
        m_list.AddString(text, 0);
    int pointee = 0;
    // Data and pointer are separate fields of the record: setting the pointer must not overwrite
    // the 42, as it would in a plain CListBox, where both share one value.
    m_list.SetItemData(1, 42);
    m_list.SetItemDataPtr(1, &pointee);
    m_list.SetImage(1, 1, FALSE);
    m_list.EnableItem(1, FALSE, FALSE);

    // A move that is already at its end returns the same index and is no error; only an index
    // outside the list, here 4, gives LB_ERR.
    EXPECT_EQ(m_list.MoveUp(0), 0);
    EXPECT_EQ(m_list.MoveTop(0), 0);
    EXPECT_EQ(m_list.MoveDown(3), 3);
    EXPECT_EQ(m_list.MoveBottom(3), 3);
    EXPECT_EQ(m_list.MoveUp(4), LB_ERR);

    struct Step
    {
        int (CLQListBox::*move)(int, BOOL);
        int from, to;
    };
    int at = 1;
    // Follows "b" through the list: down gives a c b d, bottom a c d b, top b a c d, and the last
    // move up leaves it at 0. Each step starts where the one before ended, so their order is
    // fixed.
    for (const Step& s : {Step{&CLQListBox::MoveDown, 1, 2}, Step{&CLQListBox::MoveBottom, 2, 3},
                          Step{&CLQListBox::MoveTop, 3, 0}, Step{&CLQListBox::MoveUp, 0, 0}}) {
        ASSERT_EQ(at, s.from);
        at = (m_list.*s.move)(at, TRUE);
        EXPECT_EQ(at, s.to);
        CString text;
        m_list.CListBox::GetText(at, text);
        EXPECT_EQ(text, "b");
        EXPECT_EQ(m_list.GetItemData(at), 42u);
        EXPECT_EQ(m_list.GetItemDataPtr(at), &pointee);
        int image = -1;
        m_list.GetImage(at, &image);
        EXPECT_EQ(image, 1);
        EXPECT_FALSE(m_list.IsItemEnabled(at));
        EXPECT_EQ(m_list.GetCurSel(), at);
    }
    EXPECT_EQ(m_list.GetCount(), 4);
    EXPECT_EQ(m_list.MoveDown(0, FALSE), 1);
    EXPECT_EQ(m_list.GetCurSel(), 0) << "no selection asked";
}

TEST_F(ListBox, ItemsWithoutARecordAnswerErrorsAndMoveWithAZeroedOne)
{
    // Calling the base class directly adds the string without a record.
    m_list.CListBox::AddString("foreign");
    m_list.AddString("own", 0);
    EXPECT_EQ(m_list.GetItemData(0), static_cast<DWORD_PTR>(LB_ERR));
    EXPECT_EQ(m_list.GetItemDataPtr(0), reinterpret_cast<void*>(static_cast<intptr_t>(LB_ERR)));
    EXPECT_TRUE(m_list.IsItemEnabled(0));
    // Set to 5 beforehand, so that the -1 can only come from GetImage.
    int image = 5;
    m_list.GetImage(0, &image);
    EXPECT_EQ(image, -1);
    EXPECT_EQ(m_list.SetItemData(7, 1), LB_ERR);
    EXPECT_EQ(m_list.GetItemData(7), static_cast<DWORD_PTR>(LB_ERR));

    // The move gives the item a record of its own: where its data was LB_ERR before, it is now 0,
    // and its pointer is null.
    EXPECT_EQ(m_list.MoveDown(0), 1);
    EXPECT_EQ(m_list.GetItemData(1), 0u);
    EXPECT_EQ(m_list.GetItemDataPtr(1), nullptr);

    EXPECT_EQ(m_list.ReplaceString(0, "new", 0), 0);
    CString text;
    m_list.CListBox::GetText(0, text);
    EXPECT_EQ(text, "new");
    EXPECT_EQ(m_list.ReplaceString(5, "x"), LB_ERR);
    m_list.ResetContent();
    EXPECT_EQ(m_list.GetCount(), 0);
}

TEST_F(ListBox, HeightsFollowTheTextLinesAndTheIcon)
{
    const int oneLine = m_list.GetItemHeight(m_list.AddString("one"));
    const int twoLines = m_list.GetItemHeight(m_list.AddString("first\nsecond"));
    EXPECT_GT(oneLine, 2);
    // An item is its text lines plus 2 pixels. If one line makes 15, the text takes 13 and two
    // lines make 2 * 13 + 2 = 28.
    EXPECT_EQ(twoLines - 2, 2 * (oneLine - 2));
    m_list.SetImageList(&m_images);
    // An item with an icon needs 16 + 4 = 20 pixels, unless its text is higher still.
    EXPECT_EQ(m_list.GetItemHeight(m_list.AddString("x", 0)), std::max(oneLine, 16 + 4));
}

TEST_F(ListBox, DrawingShowsSelectionModesAndDisabledItems)
{
    m_list.SetImageList(&m_images);
    m_list.AddString("Selected", 0);
    MemoryDc mem(200, 24);
    const DWORD highlight = rgbOf(GetSysColor(COLOR_HIGHLIGHT));
    const DWORD window = rgbOf(GetSysColor(COLOR_WINDOW));

    Draw(mem, 0, ODS_SELECTED);
    EXPECT_EQ(mem.At(0, 22), highlight) << "mode 0: the icon area too";
    EXPECT_EQ(mem.At(195, 22), highlight) << "and the whole text area";
    // The mask drops the top byte that ~ sets: black window text, 0x000000, becomes white,
    // 0xFFFFFF.
    EXPECT_TRUE(hasInk(mem, rgbOf(~GetSysColor(COLOR_WINDOWTEXT) & 0xFFFFFF)))
        << "selected text in the complement of the window text";

    m_list.SetRowSelect(2, FALSE);
    Draw(mem, 0, ODS_SELECTED);
    EXPECT_EQ(mem.At(0, 22), window);
    EXPECT_EQ(mem.At(195, 12), window) << "mode 2: only around the text";
    // There is no mode 7, so the call is ignored and mode 2 stays.
    m_list.SetRowSelect(7, FALSE);
    EXPECT_EQ(m_list.GetRowSelect(), 2);

    // Back to the mode that highlights the whole row, so that a missing highlight below is due to
    // the disabled item and not to the mode.
    m_list.SetRowSelect(0, FALSE);
    m_list.EnableItem(0, FALSE, FALSE);
    Draw(mem, 0, ODS_SELECTED | ODS_FOCUS);
    const DWORD shadow = rgbOf(GetSysColor(COLOR_3DSHADOW));
    EXPECT_TRUE(hasInk(mem, rgbOf(GetSysColor(COLOR_GRAYTEXT))));
    EXPECT_FALSE(hasInk(mem, rgbOf(GetSysColor(COLOR_WINDOWTEXT)))) << "no text in the window-text colour";
    EXPECT_EQ(mem.At(5, 5), shadow) << "the icon embossed";
    EXPECT_EQ(mem.At(0, 22), window) << "no highlight and no focus dots";
    EXPECT_EQ(mem.At(199, 0), window);
}

TEST_F(ListBox, ADoubleClickOnADisabledItemStaysInTheControl)
{
    m_list.AddString("on", -1);
    m_list.AddString("off", -1);
    m_list.EnableItem(1, FALSE);
    QListView* view = m_list.GetListWidget();
    const auto centre = [&](int row) { return view->visualRect(view->model()->index(row, 0)).center(); };
    const auto doubleClicks = [&] {
        int n = 0;
        // The notification code is in the high word of wParam and the control's id, 9, in the low
        // word.
        for (const SentMessage& m : m_host.Of(WM_COMMAND))
            n += HIWORD(m.wParam) == LBN_DBLCLK && LOWORD(m.wParam) == 9;
        return n;
    };
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(doubleClicks(), 0);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre(0));
    EXPECT_EQ(doubleClicks(), 1);
    // The point is near the bottom of a list 150 high with only two items, so it is below both of
    // them.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(100, 140));
    EXPECT_EQ(doubleClicks(), 2) << "outside the items the parent hears it";
}
