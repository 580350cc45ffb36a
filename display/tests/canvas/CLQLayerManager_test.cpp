/*
 * Checks the ordered list of layers behind a canvas: moving, swapping and deleting entries,
 * composing them in either direction, thumbnails and archiving. The helpers give each layer its
 * starting index as name and grey value, so a test can read the order back from the names and tell
 * from a pixel which layer was drawn there. Deleting a layer frees it, whereas RemoveAll just
 * empties the list, which is why tests end with a removal.
 */
#include <lqdisplay/CLQLayerManager.h>

#include <lqdata/CLQArchiveElement.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A manager of n grey layers of 2 x 2 named "0".."n-1", each filled with its index.
void fill(CLQLayerManager& m, int n)
{
    for (int i = 0; i < n; ++i) {
        CLQImage image;
        image.Create(8, 2, 2, 1);
        image.SetAll(static_cast<BYTE>(i));
        m.AddLayer(image);
        m.GetLayer(i)->SetName(CString(std::to_string(i).c_str()));
    }
}

// Returns the starting indexes in their present order. Names have to be numbers, as std::stoi
// throws on others.
std::vector<int> order(CLQLayerManager& m)
{
    std::vector<int> names;
    for (int i = 0; i < m.GetLayerCount(); ++i)
        names.push_back(std::stoi(m.GetLayer(i)->GetName().GetString()));
    return names;
}

} // namespace

TEST(CLQLayerManager, MoveSwapAndDeleteKeepTheDesignedOrder)
{
    CLQLayerManager m;
    fill(m, 5);
    // The moved layer lands directly behind the target: 3 goes after 0, not in front of it. Moving
    // 1 to 3 below follows the same rule and puts it after 3.
    m.MoveLayerIndex(3, 0);
    EXPECT_EQ(order(m), (std::vector<int>{0, 3, 1, 2, 4}));
    CLQLayerManager n;
    fill(n, 5);
    n.MoveLayerIndex(1, 3);
    EXPECT_EQ(order(n), (std::vector<int>{0, 2, 3, 1, 4}));

    CLQLayerManager s;
    fill(s, 4);
    // Passing -1 for both indexes reverses the whole list.
    s.SwapLayerIndex(-1, -1);
    EXPECT_EQ(order(s), (std::vector<int>{3, 2, 1, 0}));

    CLQLayerManager d;
    fill(d, 3);
    // Deleting the last layer moves the active index back to the new last one, 1. Index 7 does not
    // exist, so that call changes nothing.
    d.DeleteLayer(2);
    EXPECT_EQ(d.GetActiveLayerIndex(), 1);
    d.DeleteLayer(7);
    EXPECT_EQ(d.GetLayerCount(), 2);
    CLQLayerManager e;
    fill(e, 3);
    e.DeleteLayer(0);
    EXPECT_EQ(e.GetActiveLayerIndex(), 0);
    e.DeleteLayer(0);
    // One layer is left at this point, so the number in the name does not come from the current
    // count.
    EXPECT_EQ(e.GetDefaultLayerName(), CString("Layer - 3"));
    e.RemoveAll();
    EXPECT_EQ(e.GetLayerCount(), 0);
    EXPECT_EQ(e.GetLayer(0), nullptr);
    // The manager frees no layer itself; its owner removes them.
    for (CLQLayerManager* owner : {&m, &n, &s, &d})
        owner->RemoveAll();
}

TEST(CLQLayerManager, AfterRemoveAllLayersCanBeAddedAndCopiesShareOneArray)
{
    CLQLayerManager m;
    m.RemoveAll();
    m.AddLayer(8, 4, 4);
    EXPECT_EQ(m.GetLayerCount(), 1);
    CLQLayerManager copy(m);
    // The copy holds the same array, not a copy of it, so a change made through one manager is
    // seen by the other.
    EXPECT_EQ(copy.GetLayerArray(), m.GetLayerArray());
    m.DeleteAllLayers();
    EXPECT_EQ(copy.GetLayerCount(), 0); // no pointer to a deleted layer stays behind
    // Inserting past the end of the empty list fills the gap: entries 0 to 2 are null as well,
    // which makes four.
    m.InsertLayer(3, nullptr);
    EXPECT_EQ(m.GetLayerCount(), 4);
    EXPECT_EQ(m.IsShowLayer(3), 0);
    m.ShowAllLayer(0); // null entries are left alone
    m.RemoveAll();
}

TEST(CLQLayerManager, CanvasComposesFromTheLastLayerToTheFirst)
{
    CLQLayerManager m;
    fill(m, 2);
    // Layer 0 covers columns 0 and 1, layer 1 now columns 1 and 2. Column 1 is the overlap that
    // shows which one was drawn last.
    m.GetLayer(1)->SetStartPoint(LQPoint(1, 0));
    CLQImage out;
    m.GetCanvasImage(out, LQRect(0, 0, 3, 2), -1);
    ASSERT_EQ(out.GetColorModel(), 155);
    EXPECT_EQ(out.GetAt(1, 0)[0], 0); // the first layer is drawn last, on top
    EXPECT_EQ(out.GetAt(2, 0)[0], 1);
    // With 1 the layers are drawn from first to last, so layer 1 ends on top in column 1.
    m.GetCanvasImage(out, LQRect(0, 0, 3, 2), 1);
    EXPECT_EQ(out.GetAt(0, 0)[0], 0);
    EXPECT_EQ(out.GetAt(1, 0)[0], 1);
    m.RemoveAll();
}

TEST(CLQLayerManager, ThumbnailSizesAndRefusedFactors)
{
    CLQLayerManager m;
    m.AddLayer(8, 101, 51);
    struct Case
    {
        float factor;
        int result, width, height;
    };
    // A factor of -1 means the original size. Zero, other negative factors and sizes too large for
    // an image are refused, and the output stays empty. Halves round up, so 50.5 becomes 51.
    for (const Case c : {Case{0.5f, 1, 51, 26}, Case{-1.0f, 1, 101, 51}, Case{2.0f, 1, 202, 102},
                         Case{0.0f, 0, 0, 0}, Case{-2.0f, 0, 0, 0}, Case{1e9f, 0, 0, 0}}) {
        CLQImage out;
        EXPECT_EQ(m.GetThumbnailImage(out, LQSize(101, 51), c.factor, 0, -1), c.result) << c.factor;
        EXPECT_EQ(out.Width(), c.width) << c.factor;
        EXPECT_EQ(out.Height(), c.height) << c.factor;
    }
    m.RemoveAll();
}

TEST(CLQLayerManager, ThumbnailCarriesTheCanvasPixels)
{
    CLQLayerManager m;
    CLQImage image;
    image.Create(8, 40, 20, 1);
    image.SetAll(200);
    m.AddLayer(image);
    CLQImage out;
    ASSERT_EQ(m.GetThumbnailImage(out, LQSize(40, 20), 0.5f, 0, -1), 1);
    ASSERT_EQ(out.Width(), 20);
    ASSERT_EQ(out.Height(), 10);
    CLQImage full;
    ASSERT_EQ(m.GetThumbnailImage(full, LQSize(40, 20), -1.0f, 0, -1), 1);
    ASSERT_EQ(out.GetColorModel(), full.GetColorModel());
    ASSERT_EQ(out.GetByteCount(), full.GetByteCount());
    // At half size thumbnail row y corresponds to full row 2y. The first pixel of each row is
    // compared; the image has one colour, so interpolation cannot change the value.
    for (int y : {0, 5, 9})
        EXPECT_EQ(
            std::memcmp(out.GetLine(y), full.GetLine(2 * y), static_cast<std::size_t>(out.GetByteCount())), 0)
            << y;
    // Two blank images would also be equal, so this shows that the layer was really drawn.
    EXPECT_NE(out.GetLine(5)[0], 0);
    m.RemoveAll();
}

TEST(CLQLayerManager, ArchiveRoundTripAndDamagedCounts)
{
    CLQLayerManager m;
    fill(m, 2);
    m.SetActiveLayerIndex(1);
    CLQArchiveElement element;
    ASSERT_EQ(m.Write(&element), 1);
    CLQLayerManager read;
    ASSERT_EQ(read.Read(&element), 1);
    EXPECT_EQ(order(read), (std::vector<int>{0, 1}));
    EXPECT_EQ(read.GetActiveLayerIndex(), 1);
    EXPECT_EQ(*read.GetLayer(1)->GetImage().GetAt(1, 1), 1);

    // A count far past the children present reads what is there.
    element.RemoveAttribute("Layer Count");
    element.AddAttribute(CLQDataCell(1000000), "Layer Count");
    ASSERT_EQ(read.Read(&element), 1);
    // Still 2, not 4: reading replaces the layers already there.
    EXPECT_EQ(read.GetLayerCount(), 2);

    CLQArchiveElement noLayers;
    // An element without layers fails, but the old layers are gone all the same and the manager
    // can be filled again.
    EXPECT_EQ(read.Read(&noLayers), 0);
    EXPECT_EQ(read.GetLayerCount(), 0);
    read.AddLayer(8, 1, 1);
    EXPECT_EQ(read.GetLayerCount(), 1);
    read.RemoveAll();
    m.RemoveAll();
}
