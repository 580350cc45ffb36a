/*
 * Checks how printer metrics in device pixels become page measures in thousandths of an inch, and
 * how the print window turns those into twips, a centred preview and a print job. The window tests
 * give the printer setup a PDF printer, call SetUp so that the measures come from it, and then
 * read the window's fields. A number held by the fixture takes the place of the system's printer
 * count.
 */
#include "CPrintWnd.h"

#include <testsupport/TempDir.h>
#include <testsupport/TempHome.h>
#include <testsupport/TestApp.h>

#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(CPrinterSetup, MeasuresWithoutPrinterInformationAreTheDefaults)
{
    CPrinterSetup setup;
    setup.TakeMeasures();
    const PageMeasures& m = setup.Measures();
    // 300 dpi, 2500 x 3300, offsets 75 and 12, printable 203 x 266.
    EXPECT_EQ(m.paperWidth, 2500 * 1000 / 300);
    EXPECT_EQ(m.paperHeight, 3300 * 1000 / 300);
    EXPECT_EQ(m.unprintableLeft, 75 * 1000 / 300);
    EXPECT_EQ(m.unprintableTop, 12 * 1000 / 300);
    // Each term is truncated on its own: 8333 - 676 - 250 = 7407. One division over the whole
    // pixel difference would give 2222 * 1000 / 300 = 7406, so the order of the divisions matters.
    EXPECT_EQ(m.unprintableRight, m.paperWidth - 203 * 1000 / 300 - m.unprintableLeft);
    EXPECT_EQ(m.unprintableBottom, m.paperHeight - 266 * 1000 / 300 - m.unprintableTop);
}

TEST(CPrinterSetup, EachAxisIsMeasuredByItsOwnResolution)
{
    CPrinterSetup setup;
    PrinterMetrics m;
    m.logPixelsX = 600;
    m.logPixelsY = 300;
    m.physicalWidth = 4960;  // 8.266 in
    m.physicalHeight = 3507; // 11.69 in
    m.physicalOffsetX = 60;
    m.physicalOffsetY = 30;
    m.horzRes = 4840;
    m.vertRes = 3447;
    setup.TakeMeasures(m);
    // 4960 * 1000 / 600 truncates to 8266; with the vertical resolution it would be 16533, so
    // mixed-up axes show.
    EXPECT_EQ(setup.Measures().paperWidth, 8266);
    EXPECT_EQ(setup.Measures().paperHeight, 11690);
    EXPECT_EQ(setup.Measures().unprintableLeft, 100);
    EXPECT_EQ(setup.Measures().unprintableTop, 100);
    EXPECT_EQ(setup.Measures().unprintableRight, 8266 - 8066 - 100);
    EXPECT_EQ(setup.Measures().unprintableBottom, 11690 - 11490 - 100);
}

class PrintWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        // The lambda reads printers at each call, so a test can change the count after SetUp has
        // run.
        CPrinterSetup::SetPrinterCountSource([this] { return printers; });
    }
    // The source is static and captures this fixture, so it is emptied before the fixture goes
    // away.
    void TearDown() override { CPrinterSetup::SetPrinterCountSource({}); }

    std::unique_ptr<QPrinter> PdfPrinter(const std::string& file)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(file));
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }

    int printers = 1;
    lqtest::TempDir dir;
};

TEST_F(PrintWndTest, TenMillimetreMarginsInThousandthsAndTwips)
{
    CPrintWnd w;
    w.resize(600, 800);
    w.PrinterSetup().SelectPrinter(PdfPrinter(dir.File("a.pdf")));
    w.SetUp();
    // 10 mm is 393.7 thousandths of an inch, cut to 393.
    EXPECT_EQ(CPrintWnd::ThousandthsOfMM(10000), 393);
    EXPECT_EQ(w.PrinterSetup().Measures().marginLeft, 393);
    // 393 * 1440 / 1000 truncates 565.92 to 565 twips.
    EXPECT_EQ(w.m_marginLeft, 393 * 1440 / 1000);
    EXPECT_EQ(w.m_marginBottom, 393 * 1440 / 1000);
    // A4 is 210 x 297 mm (Qt's 595 x 842 points, then truncated through device pixels and thousandths).
    EXPECT_NEAR(w.m_pageWidth, 210 / 25.4 * 1440, 10);
    EXPECT_NEAR(w.m_pageHeight, 297 / 25.4 * 1440, 10);
    EXPECT_EQ(w.m_zoom, 50);
    // Centred: the sheet at 50 % sits in the middle of the window.
    EXPECT_EQ(w.m_originX, (600 - w.m_extentWidth) / 2);
    EXPECT_EQ(w.m_originY, (800 - w.m_extentHeight) / 2);

    // Kept first because SetOrientation(0) turns the sheet: the old width becomes the height, and
    // the origin has to be centred again for the new extent.
    const int width = w.m_pageWidth;
    w.SetOrientation(0);
    EXPECT_EQ(w.m_pageHeight, width);
    EXPECT_EQ(w.m_originX, (600 - w.m_extentWidth) / 2);
}

TEST_F(PrintWndTest, WithoutPrinterAPdfStandsInWhereTheDocumentsFolderIs)
{
    printers = 0;
    for (const bool documents : {false, true}) {
        lqtest::TempHome home;
        // A plain file named Documents keeps a folder of that name from being there, so no PDF can
        // stand in.
        if (!documents)
            std::ofstream(home.Path() / "Documents") << "not a folder";
        CPrintWnd w;
        EXPECT_EQ(w.PrinterSetup().Initialise(&w, 1, 1, 1000, 1000, 1000, 1000, DMORIENT_PORTRAIT),
                  documents ? 1 : 0);
        w.SetUp();
        EXPECT_EQ(w.PrinterSetup().IsPdfStandIn(), documents);
        const QPrinter* printer = w.PrinterSetup().GetPrinter();
        ASSERT_EQ(printer != nullptr, documents);
        if (documents) {
            EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
            EXPECT_GT(w.PrinterSetup().Measures().paperWidth, 7000);
        } else {
            EXPECT_FALSE(w.Print("Report Print"));
        }
    }
}

TEST_F(PrintWndTest, FailingStartOfDocumentPrintsNothing)
{
    CPrintWnd w;
    // The parent folders do not exist, so Qt cannot open the output file and the job cannot begin.
    const std::string file = dir.File("missing/folder/a.pdf");
    w.PrinterSetup().SelectPrinter(PdfPrinter(file));
    w.SetUp();
    EXPECT_FALSE(w.Print("Report Print"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_NE(w.PrinterSetup().GetPrinter()->printerState(), QPrinter::Active);
}

TEST_F(PrintWndTest, PreviewShowsTheSheetAndItsPrintableArea)
{
    CPrintWnd w;
    w.resize(600, 800);
    w.PrinterSetup().SelectPrinter(PdfPrinter(dir.File("a.pdf")));
    w.SetUp();
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    {
        // The block ends the painter before the pixels are read.
        QPainter dc(&image);
        w.DrawPreview(dc, w.rect());
    }
    const int p = w.m_pixelsPerInch;
    const int left = w.m_originX;
    const int top = w.m_originY;
    // Twips to pixels: 565 twips at 48 pixels per inch would be 18.
    const int margin = w.m_marginLeft * p / 1440;
    // Inside the margin: the sheet's grey; inside the printable area: white, but for the inch squares.
    EXPECT_EQ(image.pixelColor(left + margin / 2, top + margin / 2), QColor(224, 224, 224));
    EXPECT_EQ(image.pixelColor(left + margin + 5, top + margin + 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(left - 5, top + 20), QColor(128, 128, 128));
}

} // namespace
