/*
 * Checks the exchange of pictures with Qt, both as a view on the image's own memory and as a
 * converted copy. The image stores its rows bottom-up and QImage counts from the top, so the view
 * appears upside down, while conversion and drawing turn the rows round. Formats that cannot be
 * handled give a null QImage or 0.
 */
#include <lqdata/CLQImage.h>
#include <lqdata/LQImageQt.h>

#include <QPainter>

#include <gtest/gtest.h>

TEST(LQImageQt, ViewSharesTheBlock)
{
    CLQImage img;
    img.Create(LQCM_RGB8, 5, 3, 1);
    BYTE* p = img.GetAt(1, 0); // top row, pixel 1: blue, green, red
    p[0] = 10, p[1] = 20, p[2] = 30;
    const QImage view = LQF_GetQImageView(img);
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(view.format(), QImage::Format_BGR888);
    // The view points into the image's block, so the image must outlive it and must not be
    // re-created while it is in use.
    EXPECT_EQ(view.constBits(), img.GetData());
    EXPECT_EQ(view.bytesPerLine(), img.GetStride());
    // Block order: the top row of the picture is the view's last row.
    EXPECT_EQ(view.pixel(1, 2), qRgb(30, 20, 10));

    // The conversion puts the rows in QImage order, so the same pixel is now found at y = 0.
    const QImage copy = LQF_ImageToQImage(img);
    EXPECT_EQ(copy.pixel(1, 0), qRgb(30, 20, 10));

    QImage canvas(5, 3, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // Drawing shows the picture upright as well, so callers need not flip it themselves.
    EXPECT_EQ(LQF_DrawImage(painter, QRectF(0, 0, 5, 3), img), 1);
    painter.end();
    EXPECT_EQ(canvas.pixel(1, 0), qRgb(30, 20, 10));
}

TEST(LQImageQt, RoundTripsKeepPixels)
{
    struct Row
    {
        QImage::Format format;
        int model;
    };
    // RGB888 and RGB32 both arrive as model 106, with three bytes per pixel, whereas ARGB32
    // becomes the four-channel model 155. The way back can thus give another QImage format, which
    // is why pixels are compared and not formats.
    const Row rows[] = {{QImage::Format_Grayscale8, 8}, {QImage::Format_Grayscale16, 12},
                        {QImage::Format_BGR888, 106},   {QImage::Format_ARGB32, 155},
                        {QImage::Format_RGB888, 106},   {QImage::Format_RGB32, 106}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.model);
        QImage q(7, 4, r.format);
        // The largest values are 6 * 30 = 180 and 3 * 50 = 150, so every channel fits a byte.
        // Alpha varies too but is not compared below.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 7; ++x)
                q.setPixel(x, y,
                           r.format == QImage::Format_Grayscale8 || r.format == QImage::Format_Grayscale16
                               ? qRgb(x * 30, x * 30, x * 30)
                               : qRgba(x * 30, y * 50, 90, 128 + x));
        CLQImage img;
        ASSERT_EQ(LQF_QImageToImage(q, img), 1);
        EXPECT_EQ(img.GetColorModel(), r.model);
        const QImage back = LQF_ImageToQImage(img);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 7; ++x) {
                const QRgb a = q.pixel(x, y), b = back.pixel(x, y);
                EXPECT_EQ(qRed(a), qRed(b));
                EXPECT_EQ(qGreen(a), qGreen(b));
                EXPECT_EQ(qBlue(a), qBlue(b));
            }
    }
}

TEST(LQImageQt, SixteenBitColourAndUnsupported)
{
    CLQImage img;
    img.Create(LQCM_RGB16, 1, 1, 1);
    BYTE* p = img.GetAt(0, 0);
    const BYTE words[6] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06}; // B 0x0201, G 0x0403, R 0x0605
    std::memcpy(p, words, 6);
    const QImage q = LQF_ImageToQImage(img);
    ASSERT_FALSE(q.isNull());
    // Both bytes of the channel must survive; a detour through 8 bits would lose the low byte
    // 0x05.
    EXPECT_EQ(q.pixelColor(0, 0).rgba64().red(), 0x0605);
    EXPECT_EQ(q.pixelColor(0, 0).rgba64().blue(), 0x0201);
    // For this model pixels are available through conversion only, so a null view does not mean
    // that the image cannot be shown.
    EXPECT_TRUE(LQF_GetQImageView(img).isNull());

    CLQImage f;
    f.Create(LQCM_GRAYF, 2, 2, 1);
    EXPECT_TRUE(LQF_ImageToQImage(f).isNull());
    // A null QImage is refused with 0.
    EXPECT_EQ(LQF_QImageToImage(QImage(), f), 0);
}
