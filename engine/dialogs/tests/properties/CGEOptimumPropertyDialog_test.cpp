// The fitting-method dialogs: the method shown, the display bits kept, Save and Print.
#include <gaugeengine/CGEOptimumPropertyDialog.h>

#include "../options/GEOptionDialogFixture.h"
#include "GERecordingPrint.h"

#include <gaugeengine/CGEEngineDialogProvider.h>
#include <gaugeengine/CGEGaugeEngine.h>
#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEMeasureObjectArc.h>
#include <gaugeengine/CGEOptimumCirclePropertyDlg.h>
#include <gaugeengine/CGEOptimumLinePropertyDlg.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionObjectOptimumArc.h>
#include <gaugeengine/CGEOptionObjectOptimumCircle.h>

#include <gdi/Bitmap.h>
#include <gdi/GdiObject.h>

#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/LanguageFolder.h>

#include <QFileDialog>
#include <QImage>
#include <QTimer>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The place in the array is the method number: 19436 at index 2 is method 2. The ids must stay
// consecutive, because Shown counts up from the first one.
constexpr UINT kCircleRadios[4] = {19434, 19435, 19436, 19437};
// The circle and line dialogs use different ids for the same three display bits, in the same
// order, so index 1 means 0x010 in both arrays.
constexpr UINT kCircleDisplay[3] = {19439, 19440, 19441};
constexpr UINT kLineDisplay[3] = {19417, 19418, 19419};

// A circle dialog whose preview lacks the minimum zone circle, as points that give none would.
class NoZoneCircleDlg : public CGEOptimumCirclePropertyDlg
{
public:
    using CGEOptimumCirclePropertyDlg::CGEOptimumCirclePropertyDlg;

protected:
    // Refuses method 3 whatever the points are and leaves the other methods to the real check. The
    // test need not find points for which the fit fails.
    int IsMethodAvailable(CGEOptionObjectOptimumCircle& preview, int method) override
    {
        return method == 3 ? 0 : CGEOptimumCirclePropertyDlg::IsMethodAvailable(preview, method);
    }
};

// Adds measures with known points and a message box hook to the option dialog bench. Tests read
// boxes to see what the user would have been told.
struct Optimum : public OptionDialogBench
{
    // Every message box is answered and kept.
    std::vector<std::string> boxes;
    MessageBoxHook previousHook;

    Optimum()
    {
        previousHook = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            boxes.push_back(r.text);
            return IDOK;
        });
    }
    // The hook writes to this object's boxes, so the earlier one is put back before the members
    // are destroyed.
    ~Optimum() override { SetMessageBoxHook(previousHook); }

    // Eight points round (cx, cy), slightly out of round so every fit differs, stored method given.
    template <class Measure = CGEMeasureObjectCircle>
    CGEMeasureBase* roundMeasure(const GUID& kind, int method, double sweep = 360.0)
    {
        auto* m = create<Measure>(kind);
        if (!m)
            return nullptr;
        m->SetDeviceMinCount(8, 0);
        std::vector<LQPoint3D> points = circlePoints(10, 5, 20, 8, 0.0, sweep);
        // Even points move by -0.2 and odd ones by 0.3, in X alone. Neighbours are thus pulled in
        // opposite directions and no circle passes through them all.
        for (size_t i = 0; i < points.size(); ++i)
            points[i].X += (i % 2 ? 0.3 : -0.2);
        feed(*m, points);
        m->SetCalcMethod(method);
        return m;
    }
    CGEMeasureBase* lineMeasure(int method)
    {
        auto* m = create<CGEMeasureObjectLine>(GEID_MEASURE_LINE);
        if (!m)
            return nullptr;
        m->SetDeviceMinCount(6, 0);
        // The points run along y = 2, three of them 0.2 above and three 0.2 below: (0, 2.2), (10,
        // 1.8), (20, 1.8), (30, 2.2), (40, 1.8), (50, 2.2). No straight line meets them all.
        const int wobble[] = {1, -1, -1, 1, -1, 1};
        std::vector<LQPoint3D> points;
        for (int i = 0; i < 6; ++i)
            points.push_back(P(10.0 * i, 2.0 + 0.2 * wobble[i]));
        feed(*m, points);
        m->SetCalcMethod(method);
        return m;
    }
    // Walks count buttons from the id first. With one checked it gives its distance from first, so
    // 19436 with first 19434 gives 2; with none checked it gives -1.
    static int Shown(CGEOptimumPropertyDialog& dialog, int count, UINT first)
    {
        int shown = -1;
        for (int i = 0; i < count; ++i)
            if (Checked(dialog, first + static_cast<UINT>(i)))
                shown = shown < 0 ? i : -2;
        return shown;
    }
};

TEST_F(Optimum, CircleOpensWithTheStoredMethodOrTheFirstAvailable)
{
    CGEMeasurePtrArray measures;
    selection(measures, {roundMeasure(GEID_MEASURE_CIRCLE, 2)});
    {
        CGEOptimumCirclePropertyDlg dialog(&measures, 3);
        ASSERT_TRUE(Open(dialog, CGEOptimumCirclePropertyDlg::kTemplate));
        EXPECT_EQ(dialog.GetCalculateMethod(), 2);
        EXPECT_EQ(Shown(dialog, 4, kCircleRadios[0]), 2);
        // The option has four bits per method: method 0 gives 0x1, method 1 gives 0x10 and method
        // 2 gives 0x100.
        EXPECT_EQ(dialog.GetOptionFlags(), 0x100u);
        EXPECT_TRUE(OkEnabled(dialog));
        for (UINT id : kCircleRadios)
            EXPECT_TRUE(Enabled(dialog, id)) << id;
        ASSERT_NE(dynamic_cast<CGEOptionObjectOptimumCircle*>(Preview(dialog)), nullptr);
        EXPECT_EQ(dynamic_cast<CGEOptionObjectOptimumArc*>(Preview(dialog)), nullptr);
        // The captions read from the radios name the methods.
        EXPECT_EQ(dialog.GetMethodCaption(0), "Least Square Circle (LSC)");
        EXPECT_EQ(dialog.GetMethodCaption(3), "Minimum Zone Circle (MZC)");
        dialog.DestroyWindow();
    }
    // A stored minimum zone circle that the points do not give: least squares, the radio disabled.
    measures[0]->SetCalcMethod(3);
    // Opened on the same measure after the first dialog has closed. The stored method is now 3,
    // the one this dialog class refuses.
    NoZoneCircleDlg dialog(&measures, 3);
    ASSERT_TRUE(Open(dialog, CGEOptimumCirclePropertyDlg::kTemplate));
    EXPECT_EQ(dialog.GetCalculateMethod(), 0);
    EXPECT_EQ(Shown(dialog, 4, kCircleRadios[0]), 0);
    EXPECT_FALSE(Enabled(dialog, kCircleRadios[3]));
    EXPECT_TRUE(Enabled(dialog, kCircleRadios[1]));
    EXPECT_EQ(dialog.GetOptionFlags(), 0x1u);
    // OK stays usable because the dialog fell back to method 0, which the points do give.
    EXPECT_TRUE(OkEnabled(dialog));
    // A click on another radio makes it the method the previews draw.
    Click(dialog, kCircleRadios[1]);
    EXPECT_EQ(dialog.GetCalculateMethod(), 1);
    // The preview must follow the click: method 1 shows as 0x10 in the option object itself, not
    // just in the dialog.
    EXPECT_EQ(dynamic_cast<CGEOptionObjectOptimumCircle*>(Preview(dialog))->GetCircleOption(), 0x10u);
    dialog.DestroyWindow();
}

TEST_F(Optimum, ArcOpensTheCircleDialogWithTheArcPreview)
{
    CGEMeasurePtrArray measures;
    // Half a turn of points, stored with method 1. The arc shares the circle's dialog and its
    // radios, and differs in the option object that draws the preview.
    selection(measures, {roundMeasure<CGEMeasureObjectArc>(GEID_MEASURE_ARC, 1, 180.0)});
    ASSERT_NE(measures[0], nullptr);
    CGEOptimumCirclePropertyDlg dialog(&measures, 7);
    ASSERT_TRUE(Open(dialog, CGEOptimumCirclePropertyDlg::kTemplate));
    EXPECT_NE(dynamic_cast<CGEOptionObjectOptimumArc*>(Preview(dialog)), nullptr);
    EXPECT_EQ(dialog.GetCalculateMethod(), 1);
    EXPECT_TRUE(OkEnabled(dialog));
    dialog.DestroyWindow();
}

// Both dialogs keep their display bits under one key, so what is set for circles is what a line
// dialog starts with.
TEST_F(Optimum, DisplayBitsComeBackInEitherDialog)
{
    CGEMeasurePtrArray circles, lines;
    selection(circles, {roundMeasure(GEID_MEASURE_CIRCLE, 0)});
    selection(lines, {lineMeasure(0)});
    {
        CGEOptimumCirclePropertyDlg dialog(&circles, 3);
        ASSERT_TRUE(Open(dialog, CGEOptimumCirclePropertyDlg::kTemplate));
        for (UINT id : kCircleDisplay)
            EXPECT_FALSE(Checked(dialog, id));
        for (UINT id : kCircleDisplay)
            Click(dialog, id);
        // The three boxes stand for 0x001, 0x010 and 0x100, which together make 0x111.
        EXPECT_EQ(dialog.GetDisplayBits(), 0x111u);
        EXPECT_EQ(dynamic_cast<CGEOptionObjectOptimumCircle*>(Preview(dialog))->GetDisplayOption(), 0x111u);
        dialog.DestroyWindow();
    }
    // The bits are stored although the dialog was closed without OK, so they do not depend on the
    // method being accepted.
    EXPECT_EQ(Stored(KeyPath(CGEOptimumPropertyDialog::kDialogKey), "Display Option V.2"), 0x111);
    {
        CGEOptimumLinePropertyDlg dialog(&lines);
        // Checked before Open: the stored bits are already there once the dialog object is built,
        // and the boxes take them over when the window is created.
        EXPECT_EQ(dialog.GetDisplayBits(), 0x111u);
        ASSERT_TRUE(Open(dialog, CGEOptimumLinePropertyDlg::kTemplate));
        EXPECT_TRUE(OkEnabled(dialog));
        for (UINT id : kLineDisplay)
            EXPECT_TRUE(Checked(dialog, id)) << id;
        // Clears the middle box, so 0x111 loses 0x010 and 0x101 is left to be stored.
        Click(dialog, kLineDisplay[1]);
        EXPECT_EQ(dialog.GetDisplayBits(), 0x101u);
        dialog.DestroyWindow();
    }
    EXPECT_EQ(Stored(KeyPath(CGEOptimumPropertyDialog::kDialogKey), "Display Option V.2"), 0x101);
}

// The facade returns the number of the chosen method and not the dialog's result. The 3 for the
// circle settles this, as the 1 for the line would also fit a plain OK.
TEST_F(Optimum, FacadeReturnsTheMethodChosen)
{
    CGEEngineDialogProvider provider;
    int choose = 1;
    // Captures choose by reference, so the one runner serves both calls and picks whatever choose
    // holds at the time.
    provider.SetRunner([&choose](CDialog& dialog) {
        // Queued before DoModal blocks and run by its event loop. OnOK stands outside the cast so
        // the loop ends for any dialog.
        QTimer::singleShot(0, &dialog, [&dialog, &choose] {
            if (auto* optimum = dynamic_cast<CGEOptimumPropertyDialog*>(&dialog))
                optimum->SelectMethod(choose);
            dialog.OnOK();
        });
        return dialog.DoModal();
    });
    GESetEngineDialogs(&provider);
    CGEMeasureBase* line = lineMeasure(0);
    CGEMeasureBase* circle = roundMeasure(GEID_MEASURE_CIRCLE, 0);
    EXPECT_EQ(GetGEGaugeEngineUI()->ShowCalculateMethodWnd(line), 1);
    choose = 3;
    EXPECT_EQ(GetGEGaugeEngineUI()->ShowCalculateMethodWnd(circle), 3);
    // Takes out the pointer to the local provider before it goes out of scope.
    GESetEngineDialogs(nullptr);
}

struct OptimumFiles : public Optimum
{
    lqtest::LanguageFolder program;
    // The folder that holds the installed language library. Print looks for its report library
    // there, so the tests place theirs beside it.
    fs::path Folder() const { return program.UI().parent_path(); }
    void SetUp() override
    {
        // The base sets up first, because the next line asks the engine for its language and the
        // library has to be installed under that number.
        Optimum::SetUp();
        const UINT language = GetGEGaugeEngine()->GetLanguage();
        ASSERT_TRUE(program.Install({{static_cast<int>(language), "ENG"}}));
    }
};

TEST_F(OptimumFiles, PrintHandsOverOnePreviewPerMethodAndKeepsTheChoice)
{
    const fs::path library = Folder() / "ReportBook ENG.so";
    // Puts the recording library under the name the dialog loads, so a click on Print calls it in
    // place of a real report.
    fs::copy_file(GE_RECORDING_PRINT, library);
    // The test holds the library too, so what it recorded outlives the dialog's unloading.
    void* held = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(held, nullptr) << dlerror();
    auto recorded = reinterpret_cast<GERecordedPrintFunction>(dlsym(held, "GERecordedPrintData"));
    ASSERT_NE(recorded, nullptr);

    CGEMeasurePtrArray measures;
    selection(measures, {roundMeasure(GEID_MEASURE_CIRCLE, 2)});
    CGEOptimumCirclePropertyDlg dialog(&measures, 3);
    ASSERT_TRUE(Open(dialog, CGEOptimumCirclePropertyDlg::kTemplate));
    Click(dialog, 19443);
    EXPECT_TRUE(boxes.empty());
    // A reference into the library's own memory, so it must not be read after the dlclose at the
    // end.
    const GERecordedPrint& print = *recorded();
    EXPECT_EQ(print.calls, 1);
    // Asserted because the loop indexes four entries. They come in method order, which is why the
    // captions can be compared by index.
    ASSERT_EQ(print.items.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const GERecordedPrint::Item& item = print.items[static_cast<size_t>(i)];
        EXPECT_EQ(item.name, std::string(dialog.GetMethodCaption(i).GetString()));
        // Rendered for 800 x 800: the long side 800 plus the renderer's margin of 10 (rounded down).
        EXPECT_NEAR(std::max(item.width, std::abs(item.height)), 810, 1)
            << item.width << " x " << item.height;
        EXPECT_TRUE(item.secondEmpty);
        // Deleted after printing.
        BITMAP bitmap{};
        // GetObject returns 0 for a handle that no longer names an object, which shows that the
        // dialog freed the bitmap it had handed over.
        EXPECT_EQ(::GetObjectA(item.image, sizeof(bitmap), &bitmap), 0);
    }
    EXPECT_EQ(print.items[3].name, "Minimum Zone Circle (MZC)");
    // Printing draws one preview per method, which goes through all four. Method, radio and flags
    // must be back at 2, 2 and 0x100 afterwards, or printing would change the user's choice.
    EXPECT_EQ(dialog.GetCalculateMethod(), 2);
    EXPECT_EQ(Shown(dialog, 4, kCircleRadios[0]), 2);
    EXPECT_EQ(dialog.GetOptionFlags(), 0x100u);
    dialog.DestroyWindow();
    // Released last, after the checks that read the recorded data.
    dlclose(held);
}

TEST_F(OptimumFiles, PrintWithoutTheLibraryOrItsExport)
{
    CGEMeasurePtrArray measures;
    selection(measures, {lineMeasure(1)});
    CGEOptimumLinePropertyDlg dialog(&measures);
    ASSERT_TRUE(Open(dialog, CGEOptimumLinePropertyDlg::kTemplate));
    const std::string path = (Folder() / "ReportBook ENG.so").string();
    Click(dialog, 19421);
    // The library is absent on this first click, so the dialog says so and names the full path.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "\"" + path + "\" file does not exist.");

    // A library without "Print": nothing printed, nothing said.
    fs::copy_file(fs::path(GE_MODULES) / "libGaugeEngine KOR.so", path);
    Click(dialog, 19421);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(dialog.GetCalculateMethod(), 1);
    // Unloaded again afterwards.
    EXPECT_FALSE(lqtest::LanguageFolder::IsLoaded(path));

    // A link that leads out of the program folder counts as missing.
    fs::remove(path);
    // The target is the recording library that prints in the test above. If the click is refused,
    // the place the link leads to is the reason and not the library.
    fs::copy_file(GE_RECORDING_PRINT, program.Root() / "elsewhere.so");
    fs::create_symlink(program.Root() / "elsewhere.so", path);
    Click(dialog, 19421);
    ASSERT_EQ(boxes.size(), 2u);
    // The same text as for the absent file, so the user sees no difference between the two cases.
    EXPECT_EQ(boxes[1], boxes[0]);
    dialog.DestroyWindow();
}

TEST_F(OptimumFiles, SaveWritesThroughATemporaryFileAndReportsAFailure)
{
    CGEMeasurePtrArray measures;
    selection(measures, {roundMeasure(GEID_MEASURE_CIRCLE, 0)});
    CGEOptimumCirclePropertyDlg dialog(&measures, 3);
    ASSERT_TRUE(Open(dialog, CGEOptimumCirclePropertyDlg::kTemplate));
    const fs::path folder = program.Root() / "images";
    fs::create_directories(folder);
    fs::path chosen;
    // Puts the earlier file dialog hook back when the test ends, also when an ASSERT leaves it
    // early. It is declared after chosen and so destroyed before it, which keeps the captured
    // reference valid.
    struct Answer
    {
        CFileDialog::Hook previous;
        ~Answer() { CFileDialog::SetTestHook(previous); }
    } answer{CFileDialog::SetTestHook([&chosen](QFileDialog& files) {
        // An empty path stands for Cancel. Giving chosen a value later turns the same hook into
        // one that accepts the file.
        if (chosen.empty())
            return IDCANCEL;
        files.selectFile(QString::fromStdString(chosen.string()));
        return IDOK;
    })};

    // Cancel writes nothing.
    Click(dialog, 19442);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(boxes.empty());

    chosen = folder / "fit.png";
    Click(dialog, 19442);
    QImage saved(QString::fromStdString(chosen.string()));
    EXPECT_FALSE(saved.isNull());
    // The saved image has the same size as a printed one: 800 for the long side and 10 for the
    // margin.
    EXPECT_NEAR(std::max(saved.width(), saved.height()), 810, 1);
    EXPECT_TRUE(boxes.empty());
    // One entry means that fit.png is there and the temporary file is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A folder that cannot be written (read-only where permissions bind): the failure names the file,
    // and the old file stays as it was.
    chosen = folder / "fit.png";
    // Replaces the image with a known text, so a save that fails halfway would show as changed
    // content.
    std::ofstream(chosen, std::ios::trunc) << "the old file";
    auto text = [&chosen] {
        std::ifstream in(chosen);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Asks whether the permissions really bind the present user. Root may write all the same, and
    // the save would then succeed, so the click is skipped.
    if (::access(folder.c_str(), W_OK) != 0) {
        Click(dialog, 19442);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "\"" + chosen.string() + "\" could not be saved.");
    }
    // Write access is needed again for the folder made below and for clearing up after the test.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(text(), "the old file");
    // Permissions do not bind root: a write that fails for everyone, its temporary name taken by a
    // folder.
    fs::create_directory(folder / ".~fit.png");
    // Zero or one box so far, depending on whether the branch above ran, so the next check counts
    // from here.
    const size_t said = boxes.size();
    Click(dialog, 19442);
    ASSERT_EQ(boxes.size(), said + 1);
    EXPECT_EQ(boxes.back(), "\"" + chosen.string() + "\" could not be saved.");
    EXPECT_EQ(text(), "the old file");
    std::error_code ignored;
    fs::remove(folder / ".~fit.png", ignored);
    // With the blocking folder removed, only fit.png is left: the failed saves leave nothing of
    // their own behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    dialog.DestroyWindow();
}

} // namespace
