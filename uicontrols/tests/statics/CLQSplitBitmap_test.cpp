#include <lquiex/CLQSplitBitmap.h>

#include <lquiex/CLQSplitStatic.h>

#include <mfc/CDC.h>
#include <mfc/CImageList.h>

#include <gdi/BitmapFile.h>
#include <gdi/Painting.h>
#include <win32/Resource.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

const QRgb kParts[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

// A strip of three 2 x 2 parts: red, green, blue.
QImage Strip()
{
    QImage image(6, 2, QImage::Format_RGB32);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 2; ++y)
            image.setPixel(x, y, kParts[x / 2]);
    return image;
}

QByteArray BmpBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

void WriteFile(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A 10 x 4 memory DC behind a CDC.
struct Canvas
{
    Canvas() { dc.Attach(memory.dc); }
    ~Canvas() { dc.Detach(); }
    QRgb At(int x, int y) const { return memory.At(x, y) | 0xFF000000u; }
    MemoryDc memory{10, 4};
    CDC dc;
};

} // namespace

TEST(CLQSplitBitmap, LoadsWholeBmpFilesOnly)
{
    lqtest::TempDir dir;
    const QByteArray good = BmpBytes(Strip());
    QByteArray huge = good;
    const qint32 width = 0x40000000;
    std::memcpy(huge.data() + 18, &width, 4); // a width the file has no pixels for
    const struct
    {
        const char* name;
        QByteArray bytes;
        int loaded;
    } cases[] = {
        {"a.bmp", good, 1},          {"b.BMP", good, 1},
        {"c.Bmp", good, 1},          {"d.png", good, 0},
        {"e.bmp", good.left(60), 0}, {"f.bmp", good.left(10), 0},
        {"g.bmp", huge, 0},          {"h.bmp", QByteArray("BM not a bitmap at all, just text"), 0},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File(c.name);
        WriteFile(path, c.bytes);
        CLQSplitBitmap bitmap;
        ASSERT_EQ(bitmap.LoadImageA(0xFFF0u), 1); // ready, with an empty copy
        EXPECT_EQ(bitmap.LoadImageA(CString(path.c_str())), c.loaded) << c.name;
        EXPECT_EQ(bitmap.IsImageReady(), c.loaded) << c.name;
        EXPECT_EQ(bitmap.GetBMPWidth(), c.loaded ? 6 : 0) << c.name;
    }
    CLQSplitBitmap missing;
    EXPECT_EQ(missing.LoadImageA(CString(dir.File("none.bmp").c_str())), 0);
    EXPECT_EQ(missing.LoadImageA(static_cast<HBITMAP>(nullptr)), 0);
}

TEST(CLQSplitBitmap, DrawsPartsCellsAndDeepCopies)
{
    lqtest::TestApp();
    const HBITMAP source = CreateBitmapFromImage(Strip());
    CLQSplitStatic strip; // the split bitmap of a static, cut into 2 x 2 parts
    ASSERT_TRUE(strip.SetBitmap(source));
    DeleteObject(source);
    CLQSplitBitmap bitmap = strip;
    {
        Canvas canvas;
        EXPECT_EQ(bitmap.DrawEntireBitmap(&canvas.dc, 0, 0), 1);
        EXPECT_EQ(canvas.At(5, 1), kParts[2]);
        bitmap.SplitBitmap(3, 0); // rows below 1 count as 1
        EXPECT_EQ(bitmap.DrawPartOfBitmap(&canvas.dc, 8, 0, 2, 1), 1);
        EXPECT_EQ(canvas.At(8, 0), kParts[1]);
        EXPECT_EQ(bitmap.DrawPartOfBitmap(&canvas.dc, 8, 0, 0, 1), 0);
        EXPECT_EQ(bitmap.DrawPartOfBitmap(&canvas.dc, 8, 0, 1, 2), 0);
        EXPECT_EQ(bitmap.DrawCustomBMP(&canvas.dc, 0, 2, 2, 2, 4, 0), 1);
        EXPECT_EQ(canvas.At(1, 3), kParts[2]);
    }
    // Loading into the copy leaves the original alone.
    bitmap.LoadImageA(static_cast<UINT>(0xFFF0)); // no such resource: an empty copy
    EXPECT_EQ(bitmap.GetBMPWidth(), 0);
    EXPECT_EQ(strip.GetBMPWidth(), 6);
    CLQSplitBitmap empty;
    Canvas canvas;
    EXPECT_EQ(empty.DrawEntireBitmap(&canvas.dc, 0, 0), 0); // not ready
}

TEST(CLQSplitStatic, CutsAResourceIntoPartsAndRefusesAZeroWidth)
{
    lqtest::TestApp();
    const QByteArray bytes = BmpBytes(Strip());
    constexpr UINT id = 0x7A01;
    AddModuleResource(nullptr, RT_BITMAP, id, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    CLQSplitStatic icon;
    ASSERT_TRUE(icon.Create("", WS_VISIBLE, RECT{0, 0, 20, 20}, &parent, 5));
    EXPECT_FALSE(icon.SetBitmap(id, 0, 2));
    ASSERT_TRUE(icon.SetBitmap(id, 2, -1));
    icon.SetBitmapIndex(1);
    const QImage shown = icon.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10) | 0xFF000000u, kParts[1]); // part 1 scaled to 20 x 20
}

TEST(CLQSplitStatic, ShowsItsOwnCopyOfAnImageListBeforeTheBitmap)
{
    lqtest::TestApp();
    // Two 32 x 32 icons, red and green, each with a transparent top-left quarter.
    QImage icons(64, 32, QImage::Format_ARGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 32; ++y)
            icons.setPixel(x, y, x % 32 < 16 && y < 16 ? qRgba(0, 0, 0, 0) : kParts[x < 32 ? 0 : 1]);
    auto list = std::make_unique<CImageList>();
    ASSERT_TRUE(list->Create(32, 32, ILC_COLOR32 | ILC_MASK, 2, 0));
    ASSERT_EQ(list->Add(icons), 0);

    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 100, 100}, nullptr, 0));
    CLQSplitStatic icon;
    ASSERT_TRUE(icon.Create("", WS_VISIBLE, RECT{0, 0, 66, 66}, &parent, 5));
    const QRgb background = qRgb(0x10, 0x20, 0x30);
    icon.SetBKColor(RGB(0x10, 0x20, 0x30));
    const QByteArray bytes = BmpBytes(Strip());
    constexpr UINT id = 0x7A02;
    AddModuleResource(nullptr, RT_BITMAP, id, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    ASSERT_TRUE(icon.SetBitmap(id, 2, -1)); // red, green, blue parts of 2 x 2
    icon.SetImageList(list.get());
    list.reset(); // the static keeps its own copy
    icon.SetBitmapIndex(1);

    // The icon is stretched onto the client less one pixel: 64 x 64 from (1, 1), twice its size.
    const struct
    {
        int x, y;
        QRgb colour;
    } cases[] = {
        {0, 0, background},   {65, 65, background}, // the margin
        {10, 10, background},                       // a transparent pixel shows the background
        {50, 50, kParts[1]},  {50, 10, kParts[1]},  {10, 50, kParts[1]},
    };
    QImage shown = icon.grab().toImage();
    for (const auto& c : cases)
        EXPECT_EQ(shown.pixel(c.x, c.y) | 0xFF000000u, c.colour) << c.x << "," << c.y;

    // An index the list does not hold falls back to the split bitmap; without either nothing is drawn.
    icon.SetBitmapIndex(2);
    shown = icon.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10) | 0xFF000000u, kParts[2]);
    icon.SetImageList(nullptr);
    icon.SetBitmapIndex(0);
    shown = icon.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 10) | 0xFF000000u, kParts[0]);
}
