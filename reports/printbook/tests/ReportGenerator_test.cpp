/*
 * Drives the whole generator from stored settings to saved workbook and compares each picture,
 * box, table and group with positions worked out by hand. The fixture stores the rows and the
 * visible columns in a temporary home, the fake host supplies images and tables, and the recording
 * engine is read afterwards. Layout is planned in pixels and handed over in points, at 0.75 points
 * a pixel, so a row of 20 pixels is 15 points. Cutting out an image is also tested directly, and
 * the last test loads the built language modules.
 */
#include "ReportGenerator.h"

#include "DibSection.h"
#include "ReportBookStrings.h"
#include "ReportGeneratorHost.h"

#include <win32/ModuleName.h>
#include <win32/Resource.h>

#include <dlfcn.h>

#include <filesystem>

using lqexcel::CellBlock;
using lqexcel::CellRange;
using reportbook::ChartOptions;

namespace {

// Gives each pixel a colour that tells where it came from: red is x and green is y, each modulo
// 256, with a constant blue. Pixel (80, 160) is 0x50A040. A shifted or flipped copy therefore
// shows up as a wrong colour.
std::uint32_t Pattern(int x, int y)
{
    return static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x40);
}

// Width, height and bits of a bitmap file's header.
std::vector<int> BitmapHeader(const std::string& bytes)
{
    // An empty result for something that is no bitmap fails the caller's comparison without
    // reading past the end.
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0)
        return {};
    const auto at = [&](std::size_t i, std::size_t n) {
        std::uint32_t v = 0;
        // The numbers are stored lowest byte first, so this goes from the last byte back: 00 05 00
        // 00 gives 0x500 = 1280.
        for (std::size_t k = n; k-- > 0;)
            v = v << 8 | static_cast<unsigned char>(bytes[i + k]);
        return static_cast<int>(v);
    };
    return {at(18, 4), at(22, 4), at(28, 2)};
}

// A selection of the image page made by hand earlier.
void StoreSelection(int left, int top, int width, int height)
{
    // The rectangle is in the image page's own pixels, not those of the image, and must be stored
    // before the generator is called.
    reportbook::WriteProfileInt("SELECTIONPOS", "Select All", 0);
    reportbook::WriteProfileInt("SELECTIONPOS", "Left", left);
    reportbook::WriteProfileInt("SELECTIONPOS", "Top", top);
    reportbook::WriteProfileInt("SELECTIONPOS", "Width", width);
    reportbook::WriteProfileInt("SELECTIONPOS", "Height", height);
}

// Compares with a tiny tolerance, since the points are computed in floating point.
bool SamePoints(const lqexcel::PointRect& a, const lqexcel::PointRect& b)
{
    return std::abs(a.left - b.left) < 1e-9 && std::abs(a.top - b.top) < 1e-9 &&
           std::abs(a.width - b.width) < 1e-9 && std::abs(a.height - b.height) < 1e-9;
}

class ReportGeneratorExport : public ReportGeneratorRun
{
protected:
    void SetUp() override
    {
        ReportGeneratorRun::SetUp();
        // Needs the base SetUp to have run, which moves the settings into a temporary home. One of
        // the three rows is hidden, so expected positions can tell the count of all rows from the
        // count of shown ones.
        StoreRows({{"Operator", "Kim", 1}, {"Lot", "L1", 0}, {"Sample", "S-7", 1}}, ChartOptions{});
        // Leaves out Y, the middle column, so that a filter which merely cut the table short would
        // be noticed.
        reportbook::WriteProfileString("HostSection", "VISIBLE", "X;Z;");
        m_host.tables[0] = {{"X", "Y", "Z"}, {"1.5", "a", "3"}, {"2", "b", "4"}};
        m_host.tables[1] = {{"X", "Y", "Z"}, {"mean", "m", "3.5"}};
        m_host.images[1] = [] { return MakeSection(1280, 960, 24, Pattern); };
        m_host.images[0] = [] { return MakeSection(1280, 960, 24, Pattern); };
        m_host.images[2] = [] { return MakeSection(1280, 960, 24, Pattern); };
    }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> out;
        // A title is written as a block of one cell. The tables here keep at least two columns, so
        // they cannot be mistaken for one.
        for (const auto& w : m_engine->writes)
            if (w.block.size() == 1 && w.block[0].size() == 1)
                out.push_back(w.block[0][0]);
        return out;
    }
};

TEST_F(ReportGeneratorExport, TheSheetHoldsThePictureTablesAndGroupedTextBoxes)
{
    ReportGeneratorParams params = Params(0);
    // A field filled to its last byte has no end mark, so the generator has to stop at the field's
    // size.
    std::memset(params.footerValue2, 'x', sizeof params.footerValue2); // no NUL: all 256 bytes
    ::ReportGenerator(params);

    EXPECT_EQ(m_pages, 4);
    // Kind 1 is asked for before the dialog is answered, kind 2 afterwards for the report itself.
    EXPECT_EQ(m_host.imageKinds, (std::vector<int>{1, 2}));
    // One picture, two pairs of boxes for the shown rows and four footer boxes.
    ASSERT_EQ(m_engine->shapes.size(), 9u);
    // n = 3 rows, r = 20 pixels: the picture at y = (n + 6) x r, 1280 x 960 made 640 x 480 pixels.
    const RecordingEngine::Shape& picture = m_engine->shapes[0];
    EXPECT_EQ(picture.kind, "picture");
    // From pixels to points: y is (3 + 6) x 20 = 180 and becomes 135, and 640 x 480 becomes 480 x
    // 360. Only the drawn size is halved; the file checked next keeps all 1280 x 960 pixels.
    EXPECT_TRUE(SamePoints(picture.rect, {0, 135, 480, 360}));
    EXPECT_EQ(BitmapHeader(picture.bytes), (std::vector<int>{1280, 960, 24}));
    ASSERT_EQ(picture.bytes.size(), 54u + 1280u * 3u * 960u);
    // The file's first row is the image's bottom row.
    EXPECT_EQ(static_cast<unsigned char>(picture.bytes[54 + 1]), (959 & 0xFF));
    EXPECT_FALSE(std::filesystem::exists(picture.text)) << "temp.bmp stays behind";
    EXPECT_EQ(std::filesystem::path(picture.text).filename(), "temp.bmp");

    // Tables from rows(480) + n + 9 = 25 + 3 + 9, the hidden column Y left out.
    ASSERT_EQ(m_engine->writes.size(), 4u);
    EXPECT_EQ(m_engine->writes[0].row, 37);
    EXPECT_EQ(m_engine->writes[0].block, (CellBlock{{" Measured "}}));
    EXPECT_EQ(m_engine->writes[0].format, "0.00");
    EXPECT_EQ(m_engine->writes[1].row, 39);
    EXPECT_EQ(m_engine->writes[1].block, (CellBlock{{"X", "Z"}, {"1.5", "3"}, {"2", "4"}}));
    // The first table fills rows 39 to 41, and two rows stay free before the next title: 39 + 3 +
    // 2 = 44. Each table begins two rows below its title.
    EXPECT_EQ(m_engine->writes[2].row, 44);
    EXPECT_EQ(m_engine->writes[2].block, (CellBlock{{" Statistics "}}));
    EXPECT_EQ(m_engine->writes[3].row, 46);
    EXPECT_EQ(m_engine->writes[3].block, (CellBlock{{"X", "Z"}, {"mean", "3.5"}}));
    // Two borders a table: one around the whole of it, here columns 0 to 1 and rows 39 to 41, and
    // one around its heading row alone.
    ASSERT_EQ(m_engine->borders.size(), 4u);
    const RecordingEngine::Styled& border = m_engine->borders[0];
    EXPECT_EQ((std::vector<int>{border.range.col1, border.range.row1, border.range.col2, border.range.row2,
                                border.a, border.b, static_cast<int>(border.color)}),
              (std::vector<int>{0, 39, 1, 41, 1, 4, 0}));
    EXPECT_EQ(m_engine->borders[1].range.row2, 39);
    // Two fills a table as well, the title in the lighter grey and the heading row in the darker
    // one.
    ASSERT_EQ(m_engine->fills.size(), 4u);
    EXPECT_EQ(m_engine->fills[0].range.row1, 37);
    EXPECT_EQ(m_engine->fills[0].color, RGB(240, 240, 240));
    EXPECT_EQ(m_engine->fills[1].range.col2, 1);
    EXPECT_EQ(m_engine->fills[1].color, RGB(220, 220, 220));

    // Two shown rows of three: two pairs from row 2 on, the footer at the sixth row (5 x r pixels).
    const struct
    {
        const char* text;
        lqexcel::PointRect rect;
    } boxes[] = {{"Operator", {0, 30, 150, 15}}, {"Kim", {150, 30, 300, 15}},
                 {"Sample", {0, 45, 150, 15}},   {"S-7", {150, 45, 300, 15}},
                 {"Date", {0, 75, 150, 15}},     {"2026-12-28", {150, 75, 150, 15}},
                 {"Made by", {0, 90, 150, 15}}};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        SCOPED_TRACE(boxes[i].text);
        // Entry 0 is the picture, so the boxes start at 1.
        EXPECT_EQ(m_engine->shapes[i + 1].text, boxes[i].text);
        EXPECT_TRUE(SamePoints(m_engine->shapes[i + 1].rect, boxes[i].rect));
    }
    // The eighth box is checked apart from the others because its text is the field without an end
    // mark.
    EXPECT_EQ(m_engine->shapes[8].text, std::string(256, 'x'));
    // Shape numbers count from 1 with the picture as number 1, so the rows' boxes are 2 to 5 and
    // the footer's 6 to 9. The footer is grouped first.
    EXPECT_EQ(m_engine->groups, (std::vector<std::pair<int, int>>{{6, 9}, {2, 5}}));

    // Saved under the time in the documents folder, shown, and the choices remembered.
    const std::string saved = Documents() + "/ReportBook 20261228-093005.xlsx";
    EXPECT_EQ(m_opened, std::vector<std::string>{saved});
    lqexcel::FakeWorkbookEngine::Book book;
    EXPECT_TRUE(lqexcel::FakeWorkbookEngine::Load(saved, book));
    // The workbook must be closed again in the engine once it has been saved.
    EXPECT_EQ(m_engine->Books().size(), 0u);
    EXPECT_EQ(reportbook::ReadLastFile(reportbook::SettingsFile("LastFile")),
              CString(reportbook::SettingsFile("Default.rg")));
    EXPECT_EQ(reportbook::GetProfileString("HostSection", "VISIBLE"), "X;Z;");
    EXPECT_TRUE(m_messages.empty());

    // A second report in the same second does not replace the first.
    m_opened.clear();
    ::ReportGenerator(Params(0));
    // The clock stands still, so both reports ask for the same name and the second has to get a
    // number.
    EXPECT_EQ(m_opened, std::vector<std::string>{Documents() + "/ReportBook 20261228-093005 (2).xlsx"});
}

TEST_F(ReportGeneratorExport, ModeThreeNeitherCropsNorFiltersColumns)
{
    // Mode 3 must ignore both this selection and the stored column list: the picture stays at full
    // size and Y comes back.
    StoreSelection(60, 80, 40, 40);
    ::ReportGenerator(Params(3));
    EXPECT_EQ(m_pages, 2);
    ASSERT_FALSE(m_engine->shapes.empty());
    EXPECT_EQ(BitmapHeader(m_engine->shapes[0].bytes), (std::vector<int>{1280, 960, 24}));
    ASSERT_EQ(m_engine->writes.size(), 4u);
    EXPECT_EQ(m_engine->writes[1].block[0], (std::vector<std::string>{"X", "Y", "Z"}));
    EXPECT_EQ(m_engine->writes[3].block[1], (std::vector<std::string>{"mean", "m", "3.5"}));
}

TEST_F(ReportGeneratorExport, TheStoredSelectionCutsTheImage)
{
    // The page's frame for 1280 x 960 is (60, 50)-(300, 230): a selection 15 and 30 pixels inside it, 75 x
    // 60, is image pixels (80, 160)-(480, 480).
    StoreSelection(75, 80, 75, 60);
    CRect area;
    // The area has to be read while the dialog is up, because the sheet is handed out only there.
    m_onDialog = [&](CReportManagerSheet& sheet) { area = sheet.GetImageAreaRect(); };
    ::ReportGenerator(Params(0));
    ASSERT_EQ(area, CRect(80, 160, 480, 480));
    ASSERT_FALSE(m_engine->shapes.empty());
    const std::string& bytes = m_engine->shapes[0].bytes;
    ASSERT_EQ(BitmapHeader(bytes), (std::vector<int>{area.Width(), area.Height(), 24}));
    // The file's last row is the area's top row, its first pixel the area's top-left corner.
    const std::size_t row = static_cast<std::size_t>((area.Width() * 24 + 31) / 32 * 4);
    const std::size_t top = 54 + row * static_cast<std::size_t>(area.Height() - 1);
    const std::uint32_t corner = Pattern(area.left, area.top);
    // Bytes within a pixel run blue, green, red, so red is at offset 2 and green at offset 1.
    EXPECT_EQ(static_cast<unsigned char>(bytes[top + 2]), (corner >> 16) & 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[top + 1]), (corner >> 8) & 0xFF);
    // A picture narrower than 640 pixels keeps its size.
    EXPECT_NEAR(m_engine->shapes[0].rect.width, area.Width() * 0.75, 1e-9);
}

TEST_F(ReportGeneratorExport, ChartOptionsAndModeChooseImageAndTables)
{
    const struct Case
    {
        ChartOptions options;
        int mode;
        int imageKind;
        // Titles show which tables were written. The last option alone brings the statistics in
        // mode 0, yet in mode 7 they are missing although that option is on.
        std::vector<std::string> titles;
    } cases[] = {
        {{1, 1, 1, 1}, 0, 2, {" Measured ", " Statistics "}},
        {{0, 1, 1, 1}, 7, 2, {" Measured "}},
        {{0, 0, 0, 1}, 0, 0, {" Statistics "}},
        {{0, 0, 0, 0}, 0, 0, {}},
        {{1, 0, 0, 0}, 6, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " kind " << c.imageKind);
        StoreRows({{"Operator", "Kim", 1}}, c.options);
        // A fresh engine for each case, since the records of one engine add up over several
        // reports.
        m_engine = std::make_shared<RecordingEngine>();
        m_host.imageKinds.clear();
        ::ReportGenerator(Params(c.mode));
        EXPECT_EQ(m_host.imageKinds, (std::vector<int>{1, c.imageKind}));
        EXPECT_EQ(Titles(), c.titles);
        // Always the picture, one pair of boxes and the footer.
        EXPECT_EQ(m_engine->shapes.size(), 7u);
    }
}

TEST_F(ReportGeneratorExport, WithoutAWorkbookEngineAMessageSaysSoAndNothingIsStored)
{
    // Having no engine at all and having one that says it is not available must end in the same
    // way.
    const std::function<std::shared_ptr<lqexcel::WorkbookEngine>()> factories[] = {
        [] { return std::shared_ptr<lqexcel::WorkbookEngine>(); },
        [] {
            auto engine = std::make_shared<RecordingEngine>();
            engine->SetAvailable(false);
            return engine;
        },
    };
    for (const auto& factory : factories) {
        m_messages.clear();
        CExcelReportWriter::SetEngineFactory(factory);
        ::ReportGenerator(Params(0));
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_NE(m_messages[0].find("No workbook application"), std::string::npos) << m_messages[0];
        EXPECT_TRUE(m_opened.empty());
        // The folder may not exist in the temporary home. Asking that first keeps is_empty from
        // throwing on a missing path.
        EXPECT_FALSE(std::filesystem::exists(Documents()) && !std::filesystem::is_empty(Documents()));
        // The last-file note is written only when a report gets through, so a failed attempt
        // leaves no trace of the settings used.
        EXPECT_FALSE(std::filesystem::exists(reportbook::SettingsFile("LastFile")));
        EXPECT_EQ(reportbook::GetProfileString("HostSection", "VISIBLE"), "X;Z;");
    }
}

TEST_F(ReportGeneratorExport, CancelWritesNothingAndAsksForNothingMore)
{
    const std::string before = lqtest::FileText(reportbook::SettingsFile("Default.rg"));
    m_confirm = false;
    ::ReportGenerator(Params(0));
    // The engine factory is not even called when the dialog is cancelled.
    EXPECT_EQ(m_engines, 0);
    // The image for the dialog is fetched before the user answers, so that one request remains.
    EXPECT_EQ(m_host.imageKinds, std::vector<int>{1});
    EXPECT_EQ(lqtest::FileText(reportbook::SettingsFile("Default.rg")), before);
    EXPECT_FALSE(std::filesystem::exists(reportbook::SettingsFile("LastFile")));
}

TEST_F(ReportGeneratorExport, AnEngineErrorIsShownAndTheRestIsWritten)
{
    // One refused box must not end the report: the error is shown once, and the workbook is still
    // saved and opened.
    m_engine->FailOn("AddTextBox", lqexcel::WorkbookError::kRefused, 0);
    ::ReportGenerator(Params(0));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find("AddTextBox"), std::string::npos) << m_messages[0];
    // One box short: the rows stay ungrouped, the footer (shapes 5 to 8 now) is grouped.
    EXPECT_EQ(m_engine->shapes.size(), 8u);
    // With one row box gone, the picture is 1, the rows are 2 to 4 and the footer moves up to 5 to
    // 8. Grouping the rows by their usual numbers would have taken in a footer box.
    EXPECT_EQ(m_engine->groups, (std::vector<std::pair<int, int>>{{5, 8}}));
    EXPECT_EQ(m_opened.size(), 1u);
}

TEST_F(ReportGeneratorExport, ImagesThatAreNoUsableSectionAreLeftOut)
{
    // An 8-bit section and no image at all: no picture, the tables right below the boxes.
    const std::function<HBITMAP()> images[] = {
        [] { return MakeEightBitSection(16, 16); },
        [] { return HBITMAP(nullptr); },
    };
    for (const auto& image : images) {
        m_engine = std::make_shared<RecordingEngine>();
        // Both kinds are replaced, so the dialog has to manage without a usable image too. The
        // 8-bit bitmap must still be deleted, which TearDown checks.
        m_host.images[1] = image;
        m_host.images[2] = image;
        ::ReportGenerator(Params(0));
        ASSERT_FALSE(m_engine->writes.empty());
        // With a picture the first title was at row 37; without one it moves up to n + 6 = 9.
        EXPECT_EQ(m_engine->writes[0].row, 3 + 6);
        EXPECT_EQ(m_engine->shapes.size(), 8u);
        EXPECT_EQ(m_engine->shapes[0].kind, "text");
        // No picture takes number 1, so both groups start one lower than in the full report.
        EXPECT_EQ(m_engine->groups, (std::vector<std::pair<int, int>>{{5, 8}, {1, 4}}));
    }
}

TEST_F(ReportGeneratorExport, AHostWithoutCallbacksGetsTheBoxesOnly)
{
    ReportGeneratorParams params = Params(0);
    params.imageCallback = nullptr;
    // Null callbacks are a valid way to call the generator: the report is saved and opened without
    // any message, just without picture and tables.
    params.tableCallback = nullptr;
    ::ReportGenerator(params);
    EXPECT_TRUE(m_engine->writes.empty());
    EXPECT_EQ(m_engine->shapes.size(), 8u);
    EXPECT_EQ(m_opened.size(), 1u);
    EXPECT_TRUE(m_messages.empty());
}

TEST(ReportGeneratorCutOut, CopiesTheAreaRowsTheRightWayUp)
{
    // This test uses no fixture, so it has to set up the application itself.
    lqtest::TestApp();
    const struct Case
    {
        int height; // negative: a top-down source
        int bits;
        CRect area;
        CRect expected; // empty: no cut-out
    } cases[] = {
        {4, 24, {1, 1, 4, 3}, {1, 1, 4, 3}}, {-4, 24, {1, 1, 4, 3}, {1, 1, 4, 3}},
        {4, 32, {2, 0, 6, 2}, {2, 0, 6, 2}}, {4, 24, {-2, -2, 2, 2}, {0, 0, 2, 2}},
        {4, 24, {4, 3, 1, 1}, {1, 1, 4, 3}}, {4, 24, {10, 10, 12, 12}, {}},
        {4, 24, {0, 0, 6, 4}, {0, 0, 6, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.height << " " << c.bits << " " << c.area.left << "," << c.area.top);
        HBITMAP source = MakeSection(6, c.height, c.bits, Pattern);
        HBITMAP cut = reportbook::CutOut(source, c.area);
        if (c.expected.IsRectEmpty()) {
            EXPECT_EQ(cut, nullptr);
        } else {
            reportbook::Dib dib;
            ASSERT_TRUE(reportbook::ReadDib(cut, dib));
            // The result is stored bottom row first even when the source is top-down.
            EXPECT_TRUE(dib.bottomUp);
            EXPECT_EQ(dib.bits, c.bits);
            EXPECT_EQ(CSize(dib.width, dib.height), c.expected.Size());
            const QImage image = reportbook::DibToImage(dib);
            for (int y = 0; y < dib.height; ++y)
                for (int x = 0; x < dib.width; ++x)
                    EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, Pattern(c.expected.left + x, c.expected.top + y));
            // The cut-out belongs to the caller, and cutting leaves the source to its owner, so
            // both are deleted here. This one goes only after its pixels have been compared.
            DeleteObject(cut);
        }
        DeleteObject(source);
    }
    HBITMAP eight = MakeEightBitSection(4, 4);
    EXPECT_EQ(reportbook::CutOut(eight, {0, 0, 2, 2}), nullptr);
    DeleteObject(eight);
}

} // namespace

namespace {

TEST(ReportGeneratorModules, EachLanguageExportsTheGeneratorWithItsTexts)
{
    const struct
    {
        const char* path;
        const char* question;
        const char* caption;
    } cases[] = {{LQ_REPORTBOOK_KOR, "열을 삭제하시겠습니까?", "보고서 관리자"},
                 {LQ_REPORTBOOK_ENG, "Delete the column?", "Report manager"}};
    for (const auto& c : cases) {
        // Both modules export the same name. Loading them locally and looking it up through the
        // handle makes sure that each answers for itself and not for the test program, which has a
        // ReportGenerator too.
        void* module = dlopen(c.path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        void* entry = dlsym(module, "ReportGenerator");
        ASSERT_NE(entry, nullptr) << c.path;
        // Finds the module from an address inside it, since the texts must come from that module's
        // own resources.
        HMODULE handle = GetModuleHandleFromAddress(entry);
        char text[256] = {};
        EXPECT_GT(LoadStringA(handle, reportbook::IDS_DELETE_COLUMN, text, sizeof text), 0) << c.path;
        EXPECT_STREQ(text, c.question);
        EXPECT_GT(LoadStringA(handle, reportbook::IDS_SHEET_CAPTION, text, sizeof text), 0) << c.path;
        EXPECT_STREQ(text, c.caption);
        // The entry address and the resource handle are no longer used after this; the texts were
        // copied into a local buffer.
        dlclose(module);
    }
}

} // namespace
