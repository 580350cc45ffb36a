/*
 * Checks the sizes and positions that the paint manager works out for fonts, icons, bitmaps and
 * captions. The drawing tests paint a solid blue picture on a white canvas and compare the
 * bounding box of the blue with the expected rectangle, along with the x position the draw call
 * returns. Tests of the manager alone call lqtest::TestApp() first; the stretch and caption tests
 * take a whole control from ReportTest.
 */
#include "ReportFixture.h"

#include <lquiex/CLQReportPaintManager.h>

#include <lqui/LQUiPaintDC.h>

#include <gdi/Bitmap.h>

#include <QFontMetrics>

#include <cstring>

using reporttest::ReportTest;

namespace {

constexpr QRgb kBlue = 0xFF0000FF;

QImage SolidImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(kBlue);
    return image;
}

// The bounding box of the (mostly) blue pixels.
QRect BlueBox(const QImage& image)
{
    // Uniting a null rectangle with another gives the other, so a canvas without blue returns
    // QRect(), which the not-drawn cases expect.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

struct Canvas
{
    QImage image{200, 200, QImage::Format_RGB32};
    Canvas() { image.fill(Qt::white); }
};

TEST(CLQReportPaintManager, FontRatioScalesTheFontsAndHeights)
{
    lqtest::TestApp();
    CLQReportPaintManager pm;
    LOGFONT lf{};
    lf.lfHeight = -12;
    std::strcpy(lf.lfFaceName, "Tahoma");
    pm.SetTextFont(lf);
    EXPECT_EQ(lf.lfWeight, FW_BOLD); // the caller's record keeps the bold weight
    // Without this reset the caption font would be set from a bold record.
    lf.lfWeight = FW_NORMAL;
    pm.SetCaptionFont(lf);
    // -12 * 1.5 = -18; the later ratio of 2.0 multiplies that result and gives -36, not -24.
    pm.SetFontRatio(1.5);
    EXPECT_EQ(pm.GetFontRatio(), 1.5);
    LOGFONT text{};
    LOGFONT bold{};
    LOGFONT caption{};
    ASSERT_TRUE(pm.m_fontText.GetLogFont(&text));
    pm.m_fontBoldText.GetLogFont(&bold);
    pm.GetCaptionFont()->GetLogFont(&caption);
    EXPECT_EQ(text.lfHeight, -18);
    EXPECT_EQ(bold.lfHeight, -18);
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(caption.lfHeight, -18);
    const int blank = QFontMetrics(LQUiFontFromLogFont(text)).height();
    EXPECT_EQ(pm.m_nRowHeight, blank + 4);
    EXPECT_EQ(pm.m_nHeaderHeight, blank + 8);
    // Ratios compound.
    pm.SetFontRatio(2.0);
    pm.m_fontText.GetLogFont(&text);
    EXPECT_EQ(text.lfHeight, -36);
}

TEST(CLQReportPaintManager, GlyphsShrinkToTheRectangle)
{
    lqtest::TestApp();
    CLQReportPaintManager pm;
    pm.GetImageManager()->SetIcon(SolidImage(16, 16), 10);
    struct Case
    {
        CRect rect;
        QRect drawn;
        int result;
    };
    // The 16x16 icon shrinks to the smaller side and is centred vertically: 12 pixels in a height
    // of 30 start at (30 - 12) / 2 = 9. The result is left + drawn width + 1, as in 10 + 16 + 1 =
    // 27.
    const Case cases[] = {
        {CRect(0, 0, 20, 12), QRect(0, 0, 12, 12), 13},
        {CRect(10, 10, 30, 30), QRect(11, 12, 16, 16), 27},
        {CRect(0, 0, 12, 30), QRect(0, 9, 12, 12), 13},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        QPainter painter(&canvas.image);
        LQUiPaintDC dc(&painter);
        EXPECT_EQ(pm.DrawGlyph(&dc, c.rect, 10), c.result);
        painter.end();
        EXPECT_EQ(BlueBox(canvas.image), c.drawn);
    }
    // No icon 99 was set, so the left edge comes back unchanged.
    EXPECT_EQ(pm.DrawGlyph(nullptr, CRect(5, 0, 25, 20), 99), 5);
}

TEST(CLQReportPaintManager, CentredBitmapsOnlyWhenTheyFit)
{
    lqtest::TestApp();
    CLQReportPaintManager pm;
    struct Case
    {
        int w, h;
        QRect drawn;
    };
    // 8x6 in 20x20 lands at y = (20 - 6) / 2 = 7 and at x = 7, one right of the plain centre 6. A
    // width equal to the rectangle's already counts as too wide.
    const Case cases[] = {{8, 6, QRect(7, 7, 8, 6)}, {30, 30, QRect()}, {20, 6, QRect()}};
    for (const Case& c : cases) {
        BITMAPINFO info{};
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), c.w, -c.h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        auto* p = static_cast<DWORD*>(bits);
        // A 32-bit section stores 0x00RRGGBB, so this is blue, whereas the same number as a
        // COLORREF would be red.
        for (int i = 0; i < c.w * c.h; ++i)
            p[i] = 0x0000FF;
        Canvas canvas;
        QPainter painter(&canvas.image);
        LQUiPaintDC dc(&painter);
        EXPECT_EQ(pm.DrawCenterBitmap(&dc, bitmap, CRect(0, 0, 20, 20), 0, 0xFFFFFFFF), c.w + 1);
        painter.end();
        EXPECT_EQ(BlueBox(canvas.image), c.drawn) << c.w << "x" << c.h;
        DeleteObject(bitmap);
    }
}

TEST_F(ReportTest, StretchedIconsFitAndFollowTheAlignment)
{
    control.GetImageManager()->SetIcon(SolidImage(32, 16), 3);
    CLQReportPaintManager* pm = control.GetPaintManager();
    struct Case
    {
        CRect rect;
        int alignment;
        QRect drawn;
        int result;
    };
    // The icon keeps its 2:1 shape and the usable height is one less than the rectangle's. A
    // height of 21 gives 40x20; a height of 101 would give 200x100, so the width of 100 limits it
    // to 100x50. Alignment moves the picture but not the result.
    const Case cases[] = {
        {CRect(0, 0, 100, 21), DT_VCENTER, QRect(0, 0, 40, 20), 41},
        {CRect(0, 0, 100, 101), DT_VCENTER, QRect(0, 25, 100, 50), 101},
        {CRect(0, 0, 100, 21), DT_RIGHT, QRect(60, 0, 40, 20), 41},
        {CRect(0, 0, 100, 101), DT_BOTTOM, QRect(0, 50, 100, 50), 101},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        QPainter painter(&canvas.image);
        LQUiPaintDC dc(&painter);
        EXPECT_EQ(pm->DrawStretchBitmap(&dc, &control, c.rect, 3, c.alignment), c.result);
        painter.end();
        EXPECT_EQ(BlueBox(canvas.image), c.drawn);
        // Without a DC the call only measures and must agree with the drawing.
        EXPECT_EQ(pm->DrawStretchBitmap(nullptr, &control, c.rect, 3, c.alignment), c.result);
    }
    EXPECT_EQ(pm->DrawStretchBitmap(nullptr, &control, CRect(4, 0, 100, 21), 77, DT_VCENTER), 4);
}

TEST_F(ReportTest, SortedLongCaptionKeepsRoomForTheTriangle)
{
    struct Case
    {
        CRect rect;
        int captionWidth;
        int right;
    };
    // A long caption ends at right - 19 = 81, a short one at left + 30 + 8 = 38. In the narrow
    // column 20 - 19 = 1 would lie left of the rectangle, so the result stays at left + 3 = 13.
    const Case cases[] = {
        {CRect(0, 0, 100, 20), 200, 81}, {CRect(0, 0, 100, 20), 30, 38}, {CRect(10, 0, 20, 20), 50, 13}};
    for (const Case& c : cases)
        EXPECT_EQ(CLQReportPaintManager::SortedCaptionRect(c.rect, c.captionWidth).right, c.right);

    text->SetCaption("A long caption that cannot fit at all");
    control.GetColumns()->SetSortColumn(text, TRUE);
    control.Populate();
    const QImage image = Render();
    const CRect r = text->GetRect();
    // The caption's text (near black) stays left of the last 19 pixels, which hold the triangle.
    bool textSeen = false;
    for (int x = r.left; x < r.right; ++x)
        for (int y = r.top; y < r.bottom; ++y) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60) {
                EXPECT_LT(x, r.right - 19) << "text at " << x;
                textSeen = true;
            }
        }
    // Without this the test would also pass on a header that painted no text.
    EXPECT_TRUE(textSeen);
}

} // namespace
