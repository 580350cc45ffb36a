/*
 * Tests tool bar controls by the windows they create and the pixels they paint. The font combo is
 * checked for its list window and the names in it, and the list for drawing an item without
 * leaving its colours in the DC. A caption and a dash button are then judged by where their dark
 * pixels fall. Each test starts the application first, because the widgets need it.
 */
#include <lquiex/CLQControlFontComboBox.h>

#include <lquiex/CLQControlButtonDashStyle.h>
#include <lquiex/CLQControlFontComboBoxList.h>
#include <lquiex/CLQControlStatic.h>
#include <lquiex/CLQToolBarEx.h>

#include <lqui/LQUiTheme.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gdi/Painting.h>
#include <gdi/Text.h>

#include <QFontDatabase>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The box around the pixels darker than mid grey.
QRect InkBox(const MemoryDc& mem, int w, int h)
{
    // A default QRect is empty, and uniting it with a 1 x 1 square gives that square. The box so
    // grows pixel by pixel, and stays empty if nothing dark was drawn.
    QRect box;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qGray(static_cast<QRgb>(mem.At(x, y))) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(CLQControlFontComboBox, ItsListIsAPopupOfTheParentWithTheInstalledFonts)
{
    lqtest::TestApp();
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
    CLQControlFontComboBox combo(&parent);
    EXPECT_EQ(combo.GetType(), LQUI_CONTROL_COMBO);
    auto* list = dynamic_cast<CLQControlFontComboBoxList*>(combo.GetCommandBarList());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->GetSafeHwnd());
    // In Qt a widget can have a parent and still be a window of its own: the parent deletes it but
    // does not clip it, so the list can reach beyond the parent's edges.
    EXPECT_TRUE(list->isWindow());
    EXPECT_EQ(list->parentWidget(), &parent);
    EXPECT_EQ(list->GetOwnerWnd(), &parent);
    EXPECT_TRUE(list->GetStyle() & WS_POPUP);
    EXPECT_FALSE(list->GetStyle() & WS_CHILD);
    EXPECT_TRUE(list->GetStyle() & LBS_OWNERDRAWFIXED);
    const int count = list->GetCount();
    ASSERT_GT(count, 0);
    // Only an upper bound: the list may leave some families out.
    EXPECT_LE(count, static_cast<int>(QFontDatabase::families().size()));
    CString previous, name;
    for (int i = 0; i < count; ++i, previous = name) {
        list->GetText(i, name);
        EXPECT_FALSE(name.IsEmpty());
        // A result below 1 means that the previous name sorts before this one or equals it apart
        // from case. In the first round the previous name is empty, which sorts before any other.
        EXPECT_LT(QString(previous.GetString()).compare(name.GetString(), Qt::CaseInsensitive), 1) << i;
    }
    // A clone is a font combo of the library again.
    std::unique_ptr<LQUiControl> clone(combo.Clone(TRUE));
    EXPECT_NE(dynamic_cast<CLQControlFontComboBox*>(clone.get()), nullptr);
}

TEST(CLQControlFontComboBoxList, TheSelectedFontIsDrawnOnTheHighlightAndTheDcIsRestored)
{
    lqtest::TestApp();
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 300, 200}, nullptr, 0));
    CLQControlFontComboBox combo(&parent);
    auto* list = dynamic_cast<CLQControlFontComboBoxList*>(combo.GetCommandBarList());
    ASSERT_TRUE(list && list->GetCount() > 0);
    MemoryDc mem(200, 20);
    // Blue text is set on purpose before drawing: if DrawItem left its own colours behind, the two
    // checks after the pixel test would see it.
    SetTextColor(mem.dc, RGB(0, 0, 255));
    SetBkColor(mem.dc, RGB(255, 255, 255));
    DRAWITEMSTRUCT item{};
    item.itemID = 0;
    item.hDC = mem.dc;
    item.rcItem = RECT{0, 0, 200, 20};
    item.itemState = ODS_SELECTED;
    list->DrawItem(&item);
    const COLORREF fill = LQUiTheme::GetColor(31);
    // Swapping red and blue turns a COLORREF into the pixel's 0xRRGGBB order: RGB(1, 2, 3) is
    // 0x030201 and becomes 0x010203. The mask drops the pixel's top byte.
    EXPECT_EQ(mem.At(100, 1) & 0xFFFFFF,
              static_cast<DWORD>(RGB(GetBValue(fill), GetGValue(fill), GetRValue(fill))));
    EXPECT_EQ(GetTextColor(mem.dc), RGB(0, 0, 255));
    EXPECT_EQ(GetBkColor(mem.dc), RGB(255, 255, 255));
    // Not selected: the background colour the DC had.
    item.itemState = 0;
    list->DrawItem(&item);
    // The same DC still held the highlight from the first drawing, so white here also shows that
    // the item's background is painted anew.
    EXPECT_EQ(mem.At(199, 1), 0xFFFFFFu);
    EXPECT_FALSE(InkBox(mem, 200, 20).isEmpty()) << "the font's name";
}

TEST(CLQControlStatic, OnAVerticalBarTheCaptionRunsDown)
{
    lqtest::TestApp();
    CLQControlStatic label;
    label.SetCaption("Width");
    MemoryDc across(100, 100);
    label.SetRect(CRect(0, 0, 100, 100));
    label.Draw(across.dc);
    // The same caption is drawn twice at the same size, with only the vertical flag changed. Five
    // letters side by side give a box wider than high, and running down they must give one higher
    // than wide.
    const QRect flat = InkBox(across, 100, 100);
    label.SetVerticalBar(TRUE);
    MemoryDc down(100, 100);
    label.Draw(down.dc);
    const QRect turned = InkBox(down, 100, 100);
    ASSERT_FALSE(flat.isEmpty());
    ASSERT_FALSE(turned.isEmpty());
    EXPECT_GT(flat.width(), flat.height());
    EXPECT_GT(turned.height(), turned.width());
}

TEST(LQUiToolBar, TheBarPaintsItsControls)
{
    lqtest::TestApp();
    CWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 300, 60}, nullptr, 0));
    CLQToolBarEx bar;
    ASSERT_TRUE(bar.Create(&frame, 0xE800));
    bar.AddControl(std::make_unique<CLQControlButtonDashStyle>());
    // The frame must be shown, and Invalidate with UpdateWindow paints at once, so that the image
    // fetched next already holds the button.
    frame.show();
    bar.Invalidate();
    bar.UpdateWindow();
    const QImage image = bar.ClientBufferImage();
    const CRect r = bar.GetControl(0)->GetRect();
    const int middle = (r.top + r.bottom) / 2;
    // Black is expected halfway down the control but not just below its top edge, so a button
    // filled with black would fail.
    EXPECT_EQ(image.pixel(r.left + 20, middle) & 0xFFFFFF, 0u) << "the dash sample line";
    EXPECT_NE(image.pixel(r.left + 20, r.top + 1) & 0xFFFFFF, 0u);
}
