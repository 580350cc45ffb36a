// The image layer control: the layer stack's z orders and the composed back buffer.

#include <quendalviews/CImageLayerCtrl.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/OwnerDraw.h>

#include <gdi/SysColor.h>

#include <win32/Message.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the control's stack order and its composed picture against a picture worked out in plain
// loops. Stripes and Layer make the input, Order reads the stack back, and Reference draws the
// expected result from a RefLayer list kept in step with the stack. The fixture puts a live
// control in a popup window, and the tests change layers, redraw through Refresh or a click, then
// compare. The last test builds its own windows, because it needs a parent of each kind, and
// changes the application's palette for a while.
constexpr int kW = 60;
constexpr int kH = 40;

// A w x h picture: stripes of `a` and `b` by column, so a key colour leaves out every other column.
QImage Stripes(int w, int h, QRgb a, QRgb b)
{
    // RGB32 pixels read back with alpha 255, so 0xFF0000 given without alpha comes out as
    // qRgb(255, 0, 0).
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, (x % 2) ? b : a);
    return image;
}

// Leaves m_nZOrder alone: numbering the layers is the control's work, and Order checks it.
CImageLayer Layer(int id, const QImage& picture, POINT at, BYTE visible = 1)
{
    CImageLayer layer;
    layer.m_nID = id;
    layer.m_bVisible = visible;
    layer.m_ptPosition = at;
    layer.SetImage(picture);
    return layer;
}

// Ids from the bottom layer to the top. On the way it checks that z orders run from 0 without
// gaps; a mismatch fails the test but the ids are still returned.
std::vector<int> Order(const CImageLayerCtrl& ctrl)
{
    std::vector<int> ids;
    for (int i = 0; i < ctrl.GetLayerCount(); ++i) {
        EXPECT_EQ(ctrl.GetLayer(i).m_nZOrder, i);
        ids.push_back(ctrl.GetLayer(i).m_nID);
    }
    return ids;
}

// One expected layer; its index in the list stands for its z order.
struct RefLayer
{
    QImage picture;
    POINT at;
    bool visible, transparent;
    // Compared with whole pixels, so it needs alpha 255 as qRgb gives it. It is ignored unless
    // transparent is set.
    QRgb key;
};

// The outcome by definition: layers in order over the background; inside a transparent layer's
// rectangle its key-colour pixels leave what is below.
QImage Reference(const std::vector<RefLayer>& layers, QRgb background)
{
    QImage out(kW, kH, QImage::Format_RGB32);
    out.fill(background);
    for (const RefLayer& l : layers) {
        if (!l.visible)
            continue;
        for (int y = 0; y < l.picture.height(); ++y)
            for (int x = 0; x < l.picture.width(); ++x) {
                const QPoint p(l.at.x + x, l.at.y + y);
                const QRgb pixel = l.picture.pixel(x, y);
                // Clips to the control: a 20 row picture at y = 25 fills rows 25 to 39, and its
                // last five rows fall outside.
                if (out.rect().contains(p) && !(l.transparent && pixel == l.key))
                    out.setPixel(p, pixel);
            }
    }
    return out;
}

// Member order matters: app comes first so that the application exists before any window, and ctrl
// is destroyed before its parent dialog.
class LayerCtrl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(dialog.Create(nullptr, "", WS_POPUP, RECT{0, 0, 200, 200}, nullptr, 0));
        // The rectangle measures kW by kH, the size Reference draws, so the two images can be
        // compared whole.
        ASSERT_TRUE(ctrl.Create("", WS_CHILD | WS_VISIBLE, RECT{10, 10, 10 + kW, 10 + kH}, &dialog));
    }
    // The application exists before the windows below.
    struct App
    {
        App() { lqtest::TestApp(); }
    } app;
    CWnd dialog;
    CImageLayerCtrl ctrl;
};

TEST_F(LayerCtrl, KeepsDistinctZOrdersThroughAddRemoveAndBringToTop)
{
    for (int id : {100, 101, 102, 103})
        ASSERT_TRUE(ctrl.AddLayer(Layer(id, Stripes(4, 4, 0xFF0000, 0x00FF00), {0, 0})));
    // The position differs from the first 101, so x would read 5 below if the duplicate had
    // replaced it.
    CImageLayer duplicate = Layer(101, Stripes(2, 2, 0, 0), {5, 5});
    EXPECT_FALSE(ctrl.AddLayer(duplicate));
    EXPECT_EQ(ctrl.GetLayerCount(), 4);
    EXPECT_EQ(ctrl.FindLayer(101)->m_ptPosition.x, 0) << "the first 101 stays";
    EXPECT_EQ(Order(ctrl), (std::vector<int>{100, 101, 102, 103}));

    EXPECT_TRUE(ctrl.RemoveLayer(100)); // the lowest z order
    EXPECT_EQ(Order(ctrl), (std::vector<int>{101, 102, 103}));
    EXPECT_TRUE(ctrl.BringLayerToTop(101));
    // 101 goes from index 0 to 2, and 102 and 103 each move down one to close the gap.
    EXPECT_EQ(Order(ctrl), (std::vector<int>{102, 103, 101}));
    EXPECT_TRUE(ctrl.ShowLayer(103, 0));
    EXPECT_EQ(ctrl.FindLayer(103)->m_bVisible, 0);

    // Unknown ids change nothing.
    EXPECT_FALSE(ctrl.RemoveLayer(7));
    EXPECT_FALSE(ctrl.ShowLayer(7, 1));
    EXPECT_FALSE(ctrl.BringLayerToTop(7));
    EXPECT_EQ(ctrl.FindLayer(7), nullptr);
    EXPECT_EQ(Order(ctrl), (std::vector<int>{102, 103, 101}));
}

TEST_F(LayerCtrl, ComposesVisibleLayersInZOrderWithKeyColoursLeftOut)
{
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255),
               key = qRgb(255, 0, 255);
    std::vector<RefLayer> ref = {
        {Stripes(40, 30, red, green), {0, 0}, true, false, 0},
        // Transparent, partly outside the control.
        {Stripes(30, 20, key, blue), {30, 25}, true, true, key},
        // Opaque but hidden.
        {Stripes(10, 10, blue, blue), {5, 5}, false, false, 0},
        // Transparent in green over the first layer's green columns: they keep the red-green below.
        {Stripes(20, 20, green, qRgb(9, 9, 9)), {10, 0}, true, true, green},
    };
    for (size_t i = 0; i < ref.size(); ++i) {
        CImageLayer layer = Layer(static_cast<int>(i), ref[i].picture, ref[i].at, ref[i].visible);
        layer.m_bTransparent = ref[i].transparent;
        // A COLORREF holds red in its low byte and a QRgb holds it in the third, so the key is
        // rebuilt channel by channel: qRgb(255, 0, 0) becomes 0x0000FF.
        layer.m_crKey = RGB(qRed(ref[i].key), qGreen(ref[i].key), qBlue(ref[i].key));
        ASSERT_TRUE(ctrl.AddLayer(layer));
    }
    EXPECT_TRUE(ctrl.GetBackBuffer().isNull()) << "nothing drawn before Refresh";
    ASSERT_TRUE(ctrl.Refresh());
    EXPECT_EQ(ctrl.GetBackBuffer(), Reference(ref, qRgb(0, 0, 0)));
    // The conversion is needed because QImage equality also compares formats.
    EXPECT_EQ(ctrl.grab().toImage().convertToFormat(QImage::Format_RGB32), ctrl.GetBackBuffer());

    // The hidden layer reappears in its place (below the last one) once shown and refreshed.
    ctrl.ShowLayer(2, 1);
    // Layers 2 and 3 overlap in columns 10 to 14, rows 5 to 14. There blue must show through the
    // key columns 10, 12 and 14, while 11 and 13 keep the top layer's dark stripe; a wrong order
    // would be all blue.
    ref[2].visible = true;
    ctrl.Refresh();
    EXPECT_EQ(ctrl.GetBackBuffer(), Reference(ref, qRgb(0, 0, 0)));
    ctrl.BringLayerToTop(1);
    // Two swaps move entry 1 to the end as BringLayerToTop does: 0 1 2 3 becomes 0 2 1 3, then 0 2
    // 3 1.
    std::swap(ref[1], ref[2]);
    std::swap(ref[2], ref[3]);
    ctrl.Refresh();
    EXPECT_EQ(ctrl.GetBackBuffer(), Reference(ref, qRgb(0, 0, 0)));
}

TEST_F(LayerCtrl, TakesTheKeyColourFromTheKeyPixelAtEveryDrawing)
{
    const QRgb white = qRgb(255, 255, 255), a = qRgb(200, 10, 10), b = qRgb(10, 10, 200);
    CImageLayer base = Layer(1, Stripes(kW, kH, white, white), {0, 0});
    CImageLayer top = Layer(2, Stripes(10, 10, a, b), {0, 0});
    top.m_bTransparent = 1;
    // Matches neither stripe, so nothing would be left out if this value were used instead of the
    // key pixel.
    top.m_crKey = RGB(1, 1, 1);
    top.m_ptKeyPixel = {0, 0}; // a column of a
    ctrl.AddLayer(base);
    ctrl.AddLayer(top);
    ctrl.Refresh();
    // Drawing stores the sampled colour in the control's layer, which is why it is read through
    // FindLayer.
    EXPECT_EQ(ctrl.FindLayer(2)->m_crKey, RGB(200, 10, 10));
    EXPECT_EQ(ctrl.GetBackBuffer().pixel(0, 0), white);
    EXPECT_EQ(ctrl.GetBackBuffer().pixel(1, 0), b);
    // A new picture with the colours swapped: the key follows the pixel.
    ASSERT_TRUE(ctrl.FindLayer(2)->SetImage(Stripes(10, 10, b, a)));
    ctrl.Refresh();
    EXPECT_EQ(ctrl.FindLayer(2)->m_crKey, RGB(10, 10, 200));
    // Column 0 now holds b. With the old key it would be drawn, and column 1 would turn white
    // instead.
    EXPECT_EQ(ctrl.GetBackBuffer().pixel(0, 0), white);
    EXPECT_EQ(ctrl.GetBackBuffer().pixel(1, 0), a);
}

TEST_F(LayerCtrl, AClickRebuildsThePictureFromTheLayers)
{
    ctrl.AddLayer(Layer(1, Stripes(kW, kH, qRgb(0, 200, 0), qRgb(0, 200, 0)), {0, 0}));
    ctrl.Refresh();
    ctrl.ShowLayer(1, 0);
    EXPECT_EQ(ctrl.GetBackBuffer().pixel(5, 5), qRgb(0, 200, 0)) << "ShowLayer draws nothing";
    QTest::mouseClick(&ctrl, Qt::LeftButton, {}, QPoint(5, 5));
    // The only layer is hidden, so the rebuilt picture is bare black background.
    EXPECT_EQ(ctrl.GetBackBuffer().pixel(5, 5), qRgb(0, 0, 0));
}

TEST(CImageLayerCtrl, TheSystemBackgroundFollowsTheSystemColoursOfItsParentKind)
{
    lqtest::TestApp();
    // The palette belongs to the whole application, so it is kept here and restored on the last
    // line.
    const QPalette saved = QApplication::palette();
    CDialog dialog(0u);
    CWnd window;
    ASSERT_TRUE(window.Create(nullptr, "", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    CImageLayerCtrl inDialog, inWindow;
    ASSERT_TRUE(inDialog.Create("", WS_CHILD, RECT{0, 0, 20, 20}, &dialog));
    ASSERT_TRUE(inWindow.Create("", WS_CHILD, RECT{0, 0, 20, 20}, &window));
    inDialog.SetBackground(1, 1);
    inWindow.SetBackground(1, 1);
    EXPECT_EQ(inDialog.GetBackgroundColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(inWindow.GetBackgroundColor(), GetSysColor(COLOR_WINDOW));

    QPalette changed = saved;
    changed.setColor(QPalette::Button, QColor(12, 34, 56));
    // Button and Window get the same colour while Base differs, so a face colour taken from either
    // of the first two is told apart from one taken from Base.
    changed.setColor(QPalette::Window, QColor(12, 34, 56));
    changed.setColor(QPalette::Base, QColor(65, 43, 21));
    // From here on only EXPECT is used: a failing ASSERT would return early and leave the changed
    // palette to later tests.
    QApplication::setPalette(changed);
    // Read after the palette change, so the control is compared with the new system colour.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    ::SendMessage(inDialog.GetSafeHwnd(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(inDialog.GetBackgroundColor(), face);
    // The message alone must redraw the back buffer, as no Refresh is called.
    EXPECT_EQ(inDialog.GetBackBuffer().pixel(3, 3), qRgb(GetRValue(face), GetGValue(face), GetBValue(face)));

    inDialog.SetBackground(0, 1);
    // Black shows at once, before the next colour message, which must not bring the system colour
    // back.
    EXPECT_EQ(inDialog.GetBackBuffer().pixel(3, 3), qRgb(0, 0, 0));
    ::SendMessage(inDialog.GetSafeHwnd(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(inDialog.GetBackgroundColor(), 0u) << "off: stays black";
    QApplication::setPalette(saved);
}

} // namespace
