/*
 * Tests the page window end to end: objects are dropped, captioned, resized and moved, then the
 * result is checked in their rectangles, in a painted preview and in a PDF rendered back to an
 * image. The fixture sets up a window on a PDF printer and measures its printable area, and At
 * turns fractions of that area into client points, so the tests do not depend on the scale. Three
 * units meet here: page sizes and margins in twips (1440 per inch), rectangles in object units (p
 * per inch) and rendered pages in pixels.
 */
#include "CKpGraphicWnd.h"
#include "PdfPage.h"

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A bottom-up 24-bit image of one colour, as a DIB's memory lies.
struct Dib
{
    Dib(int w, int h, QColor c)
    {
        header.biSize = 40;
        header.biWidth = w;
        header.biHeight = h;
        header.biPlanes = 1;
        header.biBitCount = 24;
        // The rows carry the DIB padding, so pixels are addressed through this row size and not
        // through w * 3.
        const auto row = static_cast<std::size_t>(DibRowBytes(w, 24));
        bits.assign(row * static_cast<std::size_t>(h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char* p =
                    bits.data() + static_cast<std::size_t>(y) * row + static_cast<std::size_t>(x) * 3;
                // A DIB stores a pixel as blue, green, red.
                p[0] = static_cast<unsigned char>(c.blue());
                p[1] = static_cast<unsigned char>(c.green());
                p[2] = static_cast<unsigned char>(c.red());
            }
    }
    // Returns a new object that the caller has to pass on: most tests give it to the window with
    // AddObject, the resize test keeps it in a unique_ptr.
    CPageImageObject* Object(const char* name = "img") const
    {
        auto* o = new CPageImageObject;
        o->m_name = name;
        EXPECT_TRUE(o->SetPixels(header, bits.data(), nullptr));
        return o;
    }
    BITMAPINFOHEADER header{};
    std::vector<unsigned char> bits;
};

class GraphicWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reports one printer, so the tests do not depend on the printers installed on the
        // machine.
        CPrinterSetup::SetPrinterCountSource([] { return 1; });
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf));
        printer->setPageSize(QPageSize(QPageSize::A4));
        w.resize(600, 800);
        w.PrinterSetup().SelectPrinter(std::move(printer));
        w.SetUp();
        // Turns the page without its margins from twips into object units; at 72 units per inch,
        // 1440 twips would give 72. The values are taken once, so printing on another paper later
        // changes the window's page size but not these.
        p = w.ObjectUnitsPerInch();
        printableWidth = (w.m_pageWidth - w.m_marginLeft - w.m_marginRight) * p / 1440;
        printableHeight = (w.m_pageHeight - w.m_marginTop - w.m_marginBottom) * p / 1440;
    }
    // The source is set on the class and outlives the fixture, so it is cleared again for the
    // tests that follow.
    void TearDown() override { CPrinterSetup::SetPrinterCountSource({}); }

    // The client point at (fx, fy) of the printable area.
    CPoint At(double fx, double fy) const
    {
        return CPoint(w.m_originX + p * w.m_marginLeft / 1440 + static_cast<int>(fx * printableWidth),
                      w.m_originY + p * w.m_marginTop / 1440 + static_cast<int>(fy * printableHeight));
    }

    // The page rendered from the PDF at `dpi`.
    QImage Rendered(int dpi) { return RenderPdfPage(pdf, dir.File("page"), dpi); }

    QApplication& app = lqtest::TestApp(); // before the window
    // The order of these members matters: pdf is built from dir, and since destruction runs
    // backwards the window and its printer go before the folder they write to.
    lqtest::TempDir dir;
    std::string pdf = dir.File("page.pdf");
    CKpGraphicWnd w;
    int p = 0;
    int printableWidth = 0;
    int printableHeight = 0;
};

// The smallest box around all matching pixels, empty when none matches. QRect's right() and
// bottom() name the last pixel inside, which is why comparisons with an edge add 1.
QRect BoxOf(const QImage& image, const std::function<bool(QColor)>& match)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(GraphicWndTest, DropGoesIntoTheCellUnderTheCursor)
{
    w.SetTable(2, 3);
    const Dib wide(400, 100, Qt::red);
    CPageImageObject* o = wide.Object();
    // With 2 columns and 3 rows, 0.8 x 2 = 1.6 falls into the second column and 0.9 x 3 = 2.7 into
    // the third row, whose middle is at 2.5 cell heights.
    w.AddObject(o, At(0.8, 0.9));
    const int cellWidth = printableWidth / 2;
    const int cellHeight = printableHeight / 3;
    // A wide image meets the cell's sides 5 units inside and is centred between top and bottom.
    EXPECT_EQ(o->m_rect.left, cellWidth + 5);
    EXPECT_EQ(o->m_rect.right, 2 * cellWidth - 5);
    EXPECT_NEAR((o->m_rect.top + o->m_rect.bottom) / 2.0, 2.5 * cellHeight, 1);
    // Whole units round the height, so the ratio 400 : 100 is met only nearly.
    EXPECT_NEAR(o->m_rect.Width() / double(o->m_rect.Height()), 4.0, 0.1);
    // Adding an object also selects it, which later tests rely on.
    EXPECT_EQ(w.Objects().Selected(), std::vector<CPageObject*>{o});

    const Dib tall(100, 400, Qt::blue);
    CPageImageObject* t = tall.Object();
    w.AddObject(t, At(0.1, 0.1));
    // In the first cell, the tall image is bound by top and bottom instead and centred between the
    // sides.
    EXPECT_EQ(t->m_rect.top, 5);
    EXPECT_EQ(t->m_rect.bottom, cellHeight - 5);
    EXPECT_NEAR((t->m_rect.left + t->m_rect.right) / 2.0, cellWidth / 2.0, 1);
}

TEST_F(GraphicWndTest, CaptionShrinksAnImageWithoutRoomAndRestoresItExactly)
{
    w.SetTable(1, 1);
    const Dib tall(300, 600, Qt::blue);
    CPageImageObject* o = tall.Object("이름");
    w.AddObject(o, At(0.5, 0.5));
    // The tall image fills the cell's height up to the 5-unit border, so no room is left below it
    // for a caption.
    EXPECT_EQ(o->m_captionBelow, 0);
    const CRect before = o->m_rect;
    w.ShowNames(1);
    // The caption takes 15 units from the bottom while the top stays; the width shrinks too,
    // keeping the ratio 300 : 600.
    EXPECT_EQ(o->m_rect.bottom, before.bottom - 15);
    EXPECT_EQ(o->m_rect.top, before.top);
    EXPECT_NEAR(o->m_rect.Width() / double(o->m_rect.Height()), 0.5, 0.02);
    w.ShowSizes(1); // a second caption takes no more room
    EXPECT_EQ(o->m_rect.bottom, before.bottom - 15);
    EXPECT_EQ(o->CaptionText(), "이름 - (300 x 600)");
    w.ShowNames(0);
    EXPECT_EQ(o->CaptionText(), "(300 x 600)");
    w.ShowSizes(0);
    // Compared for equality, because scaling the smaller rectangle back up could be off by a unit
    // from rounding.
    EXPECT_EQ(o->m_rect, before);

    const Dib wide(600, 100, Qt::blue);
    CPageImageObject* b = wide.Object();
    w.AddObject(b, At(0.5, 0.5));
    // The wide image leaves enough of the cell free, so its caption goes below: the rectangle
    // stays as it is and only the outer one grows by 15.
    EXPECT_EQ(b->m_captionBelow, 1);
    const CRect rect = b->m_rect;
    w.ShowNames(1);
    EXPECT_EQ(b->m_rect, rect);
    EXPECT_EQ(b->GetOuterRect().bottom, rect.bottom + 15);
}

TEST_F(GraphicWndTest, HandlesResizeKeepingTheAspectAtTheCorners)
{
    struct Case
    {
        int handle, dx, dy;
        CRect expected; // from (100, 100, 300, 200), aspect 2
    };
    // Handles run clockwise from the top left corner, 0; even numbers are corners and odd ones
    // edges. At a corner the larger movement leads: (20, 3) on handle 4 widens by 20 and so adds
    // 10 to the height, and (2, 10) adds 10 to the height and so 20 to the width. An edge moves
    // alone and ignores the other direction: handle 3 with (30, 5) changes only the right side.
    const Case cases[] = {
        {4, 20, 3, CRect(100, 100, 320, 210)}, {4, 2, 10, CRect(100, 100, 320, 210)},
        {0, -20, 1, CRect(80, 90, 300, 200)},  {2, 1, -10, CRect(100, 90, 320, 200)},
        {6, 2, 20, CRect(60, 100, 300, 220)},  {3, 30, 5, CRect(100, 100, 330, 200)},
        {1, 9, -7, CRect(100, 93, 300, 200)},  {5, 0, 4, CRect(100, 100, 300, 204)},
        {7, -6, 2, CRect(94, 100, 300, 200)},
    };
    const Dib dib(200, 100, Qt::green);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        // A fresh object for each case, so that one resize does not feed the next; it is not given
        // to the window, so the test frees it.
        std::unique_ptr<CPageImageObject> o(dib.Object());
        o->SetRect(100, 100, 300, 200);
        o->ResizeByHandle(c.handle, c.dx, c.dy);
        EXPECT_EQ(o->m_rect, c.expected);
    }
}

TEST_F(GraphicWndTest, HitTestPrefersTheSelectionAndDeleteWithoutSelectionKeepsAll)
{
    const Dib dib(200, 100, Qt::green);
    CPageImageObject* a = dib.Object("a");
    CPageImageObject* b = dib.Object("b");
    w.AddObject(a, At(0.5, 0.5));
    w.AddObject(b, At(0.5, 0.5)); // on top of a, selected
    bool onSelection = false;
    const CPoint centre = a->m_rect.CenterPoint();
    // Both objects cover the point; b is found because it is the selected one.
    EXPECT_EQ(w.Objects().HitTest(centre, onSelection), b);
    EXPECT_TRUE(onSelection);
    w.Objects().ClearSelection();
    // Without a selection the object added first is found, although b was added on top of it.
    EXPECT_EQ(w.Objects().HitTest(centre, onSelection), a);
    EXPECT_FALSE(onSelection);
    // Grown by 3, right and bottom edges outside as the platform's rectangles have them.
    EXPECT_EQ(w.Objects().HitTest(CPoint(a->m_rect.right + 2, centre.y), onSelection), a);
    EXPECT_EQ(w.Objects().HitTest(CPoint(a->m_rect.left - 3, centre.y), onSelection), a);
    EXPECT_EQ(w.Objects().HitTest(CPoint(a->m_rect.right + 3, centre.y), onSelection), nullptr);
    // Nothing is selected here, so both objects must remain.
    w.Objects().RemoveSelected();
    EXPECT_EQ(w.Objects().GetCount(), 2);
    // Select adds to the selection and does not replace it: the move keeps both left sides equal,
    // and the removal below then takes both objects.
    w.Objects().Select(a);
    w.Objects().Select(b);
    w.Objects().MoveSelected(1, 0);
    EXPECT_EQ(a->m_rect.left, b->m_rect.left);
    w.Objects().RemoveSelected();
    EXPECT_EQ(w.Objects().GetCount(), 0);
}

TEST_F(GraphicWndTest, OverlayFallsBackToThePlainImage)
{
    const Dib plain(20, 10, Qt::red);
    const Dib overlay(20, 10, Qt::blue);
    auto* o = new CPageImageObject;
    ASSERT_TRUE(o->SetPixels(plain.header, plain.bits.data(), nullptr));
    w.AddObject(o, At(0.5, 0.5));
    EXPECT_EQ(w.AnySelectedHasOverlay(), 0);
    // The object takes the setting although it has no overlay, so the drawing below has to fall
    // back to the plain pixels.
    w.UseOverlay(1);
    EXPECT_EQ(w.AnySelectedUsesOverlay(), 1);
    QImage page(w.size(), QImage::Format_RGB32);
    page.fill(Qt::gray);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter dc(&page);
        w.DrawPreview(dc, w.rect());
    }
    // Red shows that the plain image was drawn on the grey ground.
    EXPECT_FALSE(
        BoxOf(page, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }).isEmpty());
    // New pixels can be given to an object that already has some; this time an overlay comes with
    // them.
    ASSERT_TRUE(o->SetPixels(plain.header, plain.bits.data(), overlay.bits.data()));
    EXPECT_EQ(w.AnySelectedHasOverlay(), 1);

    BITMAPINFOHEADER eight = plain.header;
    eight.biBitCount = 8;
    // An object of its own, to show that a refused header leaves the pixel pointer null.
    CPageImageObject refused;
    EXPECT_FALSE(refused.SetPixels(eight, plain.bits.data(), nullptr));
    EXPECT_EQ(refused.m_imageBits, nullptr);
}

TEST_F(GraphicWndTest, PrintedPageShowsTheImageCentredWithoutHandlesOrLines)
{
    w.SetTable(1, 1);
    const Dib dib(400, 300, Qt::red);
    CPageImageObject* o = dib.Object();
    // The object is selected by being added, so a handle that slipped into the print would be seen
    // by the last check.
    w.AddObject(o, At(0.5, 0.5));
    ASSERT_TRUE(w.Print("Report Print"));
    const int dpi = 100;
    const QImage page = Rendered(dpi);
    ASSERT_FALSE(page.isNull());
    const QRect red = BoxOf(page, [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; });
    ASSERT_FALSE(red.isEmpty());
    // Where the object's rectangle lies, in pixels of the rendered page.
    const double s = 1440 / p;
    // From twips to pixels of the rendered page: 1440 twips are 100 pixels at 100 dpi.
    const auto px = [&](double twips) { return twips * dpi / 1440; };
    // The printed image is expected one object unit narrower and lower than its rectangle.
    const QRectF expected(px(w.m_marginLeft + s * o->m_rect.left), px(w.m_marginTop + s * o->m_rect.top),
                          px(s * (o->m_rect.Width() - 1)), px(s * (o->m_rect.Height() - 1)));
    EXPECT_NEAR(red.left(), expected.left(), 1);
    EXPECT_NEAR(red.top(), expected.top(), 1);
    // right() is the last red pixel; the edge lies one further.
    EXPECT_NEAR(red.right() + 1, expected.right(), 1);
    EXPECT_NEAR(red.bottom() + 1, expected.bottom(), 1);
    // Centred in the printable area (A4 with equal margins: the sheet's centre) within one object unit.
    const double unit = double(dpi) / p;
    // Centring happens in whole object units, so the middle may be off by one unit, here in
    // pixels, plus one pixel of rendering.
    EXPECT_NEAR((red.left() + red.right() + 1) / 2.0, page.width() / 2.0, unit + 1);
    EXPECT_NEAR((red.top() + red.bottom() + 1) / 2.0, page.height() / 2.0, unit + 1);
    // Nothing else on the sheet: no handles, no table lines.
    const QRect other =
        BoxOf(page, [](QColor c) { return c != QColor(Qt::white) && !(c.red() > 200 && c.green() < 80); });
    // Pixels blended at the image's rim are neither white nor red enough, so a border of one pixel
    // around it is allowed.
    EXPECT_TRUE(other.isEmpty() || red.adjusted(-1, -1, 1, 1).contains(other))
        << other.x() << "," << other.y();
}

TEST_F(GraphicWndTest, TableLinesAndHandlesOnlyInThePreview)
{
    w.SetTable(2, 2);
    const Dib dib(400, 300, Qt::red);
    w.AddObject(dib.Object("Lot 7"), At(0.25, 0.25)); // selected, so the preview shows its handles
    w.ShowNames(1);
    QImage preview(w.size(), QImage::Format_RGB32);
    preview.fill(QColor(128, 128, 128));
    {
        QPainter dc(&preview);
        w.DrawPreview(dc, w.rect());
    }
    // On the line between the two columns, halfway down the second row and so clear of the image
    // in the first cell.
    const CPoint middle = At(0.5, 0.75);
    bool line = false;
    // Looks one pixel to each side, since rounding may shift the line; on failure the message
    // gives the colours found there.
    for (int dx = -1; dx <= 1; ++dx)
        line = line || preview.pixelColor(middle.x + dx, middle.y) == QColor(200, 200, 200);
    EXPECT_TRUE(line) << preview.pixelColor(middle.x - 1, middle.y).name().toStdString() << " "
                      << preview.pixelColor(middle.x, middle.y).name().toStdString() << " "
                      << preview.pixelColor(middle.x + 1, middle.y).name().toStdString() << " "
                      << preview.pixelColor(middle.x + 2, middle.y).name().toStdString();

    ASSERT_TRUE(w.Print("Report Print"));
    const QImage page = Rendered(100);
    // The line colour found in the preview must be missing from the printed page.
    const QRect grey = BoxOf(page, [](QColor c) { return c == QColor(200, 200, 200); });
    EXPECT_TRUE(grey.isEmpty());
    // Only the image and, below it, its caption.
    const QRect red = BoxOf(page, [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; });
    // The caption is the only dark thing on the page, so this box is the caption's: it must start
    // below the image, end within 30 pixels of it and share its middle.
    const QRect dark =
        BoxOf(page, [](QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; });
    ASSERT_FALSE(dark.isEmpty());
    EXPECT_GT(dark.top(), red.bottom());
    EXPECT_LT(dark.bottom(), red.bottom() + 30);
    EXPECT_NEAR((dark.left() + dark.right()) / 2.0, (red.left() + red.right()) / 2.0, 3);

    // The caption is text in the PDF, its top two object units below the image (points: 72 per inch).
    QProcess text;
    // With -bbox the tool lists each word with its box in points, and "-" sends that to standard
    // output. It has to be installed, or the wait fails the test.
    text.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    // The tool splits text at blanks, so "Lot 7" is searched for by its first word; the second
    // group is the top of its box.
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Lot</word>)re");
    const QRegularExpressionMatch m = word.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    const CPageObject* o = w.Objects().GetAt(0);
    const double s = 1440 / p;
    // 20 twips make a point, as 1440 / 72.
    const double captionTop = (w.m_marginTop + s * (o->m_rect.bottom + 2)) / 20.0;
    EXPECT_NEAR(m.captured(2).toDouble(), captionTop, 3);
}

TEST_F(GraphicWndTest, PrinterChosenAtPrintTimeGetsTheLayoutOfItsPaper)
{
    w.SetTable(1, 1);
    const Dib dib(400, 300, Qt::red);
    w.AddObject(dib.Object(), At(0.5, 0.5));
    // Kept from the A4 layout, to show below that printing on another paper really changed the
    // page width.
    const int a4Width = w.m_pageWidth;
    auto letter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    letter->setOutputFormat(QPrinter::PdfFormat);
    letter->setOutputFileName(QString::fromStdString(pdf));
    letter->setPageSize(QPageSize(QPageSize::Letter));
    // Brings its own printer, so the window has to lay the page out anew before it prints.
    ASSERT_TRUE(w.PrintOn(std::move(letter), "Report Print"));
    // Letter is 8.5 x 11 in.
    EXPECT_NEAR(w.m_pageWidth, 8.5 * 1440, 10);
    EXPECT_NE(w.m_pageWidth, a4Width);
    // 393 thousandths of an inch in twips: 565920 / 1000, cut to 565.
    EXPECT_EQ(w.m_marginLeft, 393 * 1440 / 1000);
    const QImage page = Rendered(50);
    // The sheet itself must be Letter too: 425 x 550 pixels at 50 dpi.
    EXPECT_NEAR(page.width(), 8.5 * 50, 1);
    EXPECT_NEAR(page.height(), 11 * 50, 1);
    EXPECT_FALSE(BoxOf(page, [](QColor c) { return c.red() > 200 && c.green() < 80; }).isEmpty());
}

} // namespace

#include <QTest>

namespace {

TEST_F(GraphicWndTest, CtrlClickKeepsTheSelectionAndArrowsMoveAll)
{
    w.SetTable(2, 1);
    const Dib dib(200, 100, Qt::green);
    CPageImageObject* a = dib.Object("a");
    CPageImageObject* b = dib.Object("b");
    w.AddObject(a, At(0.25, 0.5));
    w.AddObject(b, At(0.75, 0.5));
    // The reverse of the window's own conversion: adds the origin and the margins to an object
    // point, giving the widget point a mouse event needs.
    const auto client = [&](CPoint object) {
        return QPoint(object.x + w.m_originX + p * w.m_marginLeft / 1440,
                      object.y + w.m_originY + p * w.m_marginTop / 1440);
    };
    // Starts at a value that no check expects, so that the 0 below proves the callback ran.
    int overlayState = -1;
    w.m_onOverlayState = [&](int state) { overlayState = state; };
    // b is selected from being added last; a plain click must replace it with a.
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, client(a->m_rect.CenterPoint()));
    EXPECT_EQ(w.Objects().Selected(), std::vector<CPageObject*>{a});
    EXPECT_EQ(overlayState, 0);
    // With Ctrl held the clicked object joins the selection.
    QTest::mouseClick(&w, Qt::LeftButton, Qt::ControlModifier, client(b->m_rect.CenterPoint()));
    EXPECT_EQ(w.Objects().Selected(), (std::vector<CPageObject*>{a, b}));
    const CRect ra = a->m_rect;
    const CRect rb = b->m_rect;
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Down);
    // Each key press moves all selected objects by one unit: once right and twice down.
    EXPECT_EQ(a->m_rect, CRect(ra.left + 1, ra.top + 2, ra.right + 1, ra.bottom + 2));
    EXPECT_EQ(b->m_rect, CRect(rb.left + 1, rb.top + 2, rb.right + 1, rb.bottom + 2));

    // A plain click elsewhere clears it; a band over both selects both again.
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, client(CPoint(1, 1)));
    EXPECT_TRUE(w.Objects().Selected().empty());
    // The band has to start on empty ground, since a press on an object would take hold of that
    // object instead. It runs to just inside the opposite corner, around both images.
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, client(CPoint(1, 1)));
    QTest::mouseMove(&w, client(CPoint(printableWidth - 2, printableHeight - 2)));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier,
                        client(CPoint(printableWidth - 2, printableHeight - 2)));
    EXPECT_EQ(w.Objects().Selected().size(), 2u);
    // The band selected both, so one key press empties the page.
    QTest::keyClick(&w, Qt::Key_Delete);
    EXPECT_EQ(w.Objects().GetCount(), 0);
}

TEST_F(GraphicWndTest, DraggingTheBottomRightHandleSidewaysKeepsTheAspect)
{
    const Dib dib(200, 100, Qt::green);
    CPageImageObject* a = dib.Object("a");
    w.AddObject(a, At(0.5, 0.5));
    const auto client = [&](CPoint object) {
        return QPoint(object.x + w.m_originX + p * w.m_marginLeft / 1440,
                      object.y + w.m_originY + p * w.m_marginTop / 1440);
    };
    // Shrink it first so the drag has room.
    a->SetRect(10, 10, 110, 60);
    // The object is still selected from being added, so a press on its bottom right corner takes
    // the handle.
    const CPoint corner(a->m_rect.right, a->m_rect.bottom);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, client(corner));
    QTest::mouseMove(&w, client(CPoint(corner.x + 20, corner.y + 2)));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, client(CPoint(corner.x + 20, corner.y + 2)));
    // 20 to the right widens 100 to 120, and the ratio 2 : 1 makes the height 60; following the
    // mouse's 2 units down would have given 52.
    EXPECT_EQ(a->m_rect, CRect(10, 10, 130, 70));
}

} // namespace

#include <gdi/GdiObject.h>

namespace {

// A positive height makes the section bottom-up. The pixels stay untouched, because the tests only
// look at size, depth and ownership; the caller has to delete the handle.
HBITMAP Section(int w, int h, int bits)
{
    BITMAPINFO info{};
    // An 8-bit section gets one palette entry, all BITMAPINFO holds.
    info.bmiHeader = BITMAPINFOHEADER{
        sizeof(BITMAPINFOHEADER), w, h, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0, bits <= 8 ? 1u : 0u, 0};
    void* pixels = nullptr;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
}

TEST(CPageImageObject, CallerBitmapsAreCheckedAndNeverFreed)
{
    // What SetBitmaps must do with each pair: taken tells whether the image is accepted,
    // overlayTaken whether the overlay is kept with it.
    struct Case
    {
        const char* what;
        HBITMAP image, overlay;
        bool taken, overlayTaken;
    };
    // An overlay that differs in size or depth is left out while its image is still accepted. A
    // device bitmap is refused because it offers no pixel memory to read, unlike a DIB section.
    const Case cases[] = {
        {"24 bits with overlay", Section(30, 20, 24), Section(30, 20, 24), true, true},
        {"32 bits without overlay", Section(31, 7, 32), nullptr, true, false},
        {"overlay of another size", Section(30, 20, 24), Section(20, 30, 24), true, false},
        {"overlay of another depth", Section(30, 20, 24), Section(30, 20, 32), true, false},
        {"8 bits", Section(30, 20, 8), nullptr, false, false},
        {"a device bitmap", CreateCompatibleBitmap(nullptr, 30, 20), nullptr, false, false},
        {"none", nullptr, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The block destroys the object before the bitmaps are deleted, so a destructor that
            // freed them would make the deletions below fail.
            CPageImageObject o;
            // An empty rectangle at (4, 5): the position must be kept and the size come from the
            // bitmap, so 30 x 20 gives (4, 5, 34, 25).
            o.SetRect(4, 5, 4, 5);
            EXPECT_EQ(o.SetBitmaps(c.image, c.overlay), c.taken);
            EXPECT_EQ(o.m_imageBits != nullptr, c.taken);
            EXPECT_EQ(o.m_overlayBits != nullptr, c.overlayTaken);
            if (c.taken) {
                BITMAP bm{};
                GetObjectA(c.image, sizeof bm, &bm);
                EXPECT_EQ(o.m_rect, CRect(4, 5, 4 + bm.bmWidth, 5 + bm.bmHeight));
                // The size counts whole rows: 31 pixels of 4 bytes are 124, times 7 rows 868.
                EXPECT_EQ(o.m_header.biSizeImage, static_cast<DWORD>(bm.bmWidthBytes * bm.bmHeight));
            }
        }
        // Still the caller's to free.
        if (c.image) {
            EXPECT_TRUE(DeleteObject(c.image));
        }
        if (c.overlay) {
            EXPECT_TRUE(DeleteObject(c.overlay));
        }
    }
}

} // namespace
