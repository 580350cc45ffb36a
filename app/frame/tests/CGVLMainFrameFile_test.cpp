// The File menu of the frame on real image files in a temporary folder: opening several files (with the
// calibration they measure with), the update rules of saving and closing, printing through a recording
// print library, and starting a part program from the selection list.

#include <quendalframe/CGVLMainFrameWnd.h>

#include "FrameRecordingPrint.h"
#include "FrameTestScene.h"

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalnavigator/CGVLFocusBoxManager.h>
#include <quendalnavigator/CGVLNavigatorDlg.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalservices/CGVLStageMonitor.h>

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEDXFReader.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGETool.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqdisplay/CLQLayer.h>

#include <lqdata/CLQImage.h>

#include <gdi/Bitmap.h>
#include <gdi/BitmapFile.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/CFileDialog.h>

#include <testsupport/LanguageFolder.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// -1 when the handler left the item as it was.
int Enabled(CGVLMainFrameWnd& frame, UINT id) { return RunUpdateHandler(frame, id).enabled; }

// A one-plane grey image of a single level. Each row is reached through GetLine, so the fill makes
// no assumption about how rows follow each other in memory.
CLQImage Grey(int width, int height, BYTE level)
{
    CLQImage image;
    image.Create(LQCM_GRAY8, width, height, 1);
    for (int y = 0; y < height; ++y)
        std::fill_n(image.GetLine(y), width, level);
    return image;
}

// A calibration of that many millimetres per pixel.
CLQCalibration Calibration(double upp)
{
    // The same value is used across and down, so one pixel measures `upp` millimetres either way:
    // with 0.01, GetUnitLength(1.0, LQCU_MM) gives 0.01.
    CLQCalibration calibration;
    calibration.SetUPP(LQCU_MM, CLQUPP(upp, upp));
    return calibration;
}

// A stage that stands where it is told.
class StandingStage : public CLQStageBase
{
public:
    // SetPos and CheckPos report 1 without doing anything, so the position given here is the one
    // Get2DPos returns for as long as the stage lives, whatever its argument.
    explicit StandingStage(LQPointD at) : m_at(at) {}
    int SetPos(double, LQSAxisType) override { return 1; }
    int CheckPos(LQSAxisType) override { return 1; }
    LQPointD Get2DPos(int) override { return m_at; }

private:
    LQPointD m_at;
};

// The calibration an image carries; false for none.
bool CarriedCalibration(const CLQImage& image, CLQImageCalibrationInfo& info) { return info.ReadFrom(image); }

// Base of the tests here. The commands work on process-wide state (calibrations, part program
// tools, the dialog hook, the current container, the multi-view setting), so SetUp starts from
// known values and TearDown undoes what a test may have left.
class FileCommands : public FrameTestScene
{
protected:
    void SetUp() override
    {
        FrameTestScene::SetUp();
        m_savedSize = CGVLConfig::MultiViewProperty.m_size;
        // One cell per multi-view. The tests count containers and image windows side by side and
        // expect one file to add one of each.
        CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
        LQF_GetCalibrationManager().RemoveAll();
        // Last, so that the frame is made with the 1 by 1 setting in place and no calibration
        // present.
        MakeFrame();
    }
    void TearDown() override
    {
        // The hook is static and the tests' lambdas hold references to their local counters. Left
        // in place, it would reach into a test that has already returned.
        CFileDialog::SetTestHook({});
        LQF_GetCalibrationManager().RemoveAll();
        GetGEPartProgramToolManager().RemoveAll();
        FrameTestScene::TearDown();
        // After the base class has torn down its scene, so the next test starts with no current
        // container.
        CGVLImageWndContainer::SetCurrentContainer(nullptr);
        CGVLConfig::MultiViewProperty.m_size = m_savedSize;
    }

    // Only builds the path; nothing is created. Several tests give such a path to a window without
    // any file behind it.
    std::string File(const std::string& name) const { return (m_home->Path() / name).string(); }
    std::string WritePng(const std::string& name, int width = 24, int height = 16) const
    {
        // QImage::save picks the format from the suffix, so a name ending in .bmp gives a bitmap
        // despite the method's name. The default 24 by 16 is what the opening test checks the
        // width against.
        QImage picture(width, height, QImage::Format_Grayscale8);
        picture.fill(120);
        EXPECT_TRUE(picture.save(QString::fromStdString(File(name))));
        return File(name);
    }
    // A PNG signature followed by nothing a reader can use.
    std::string WriteDamagedPng(const std::string& name) const
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path goes to a caller that reads the file.
        std::ofstream(File(name), std::ios::binary) << "\x89PNG\r\n\x1a\n" << std::string(64, '\x7f');
        return File(name);
    }
    // The own format with `layers` layers; the first carries `stored` when given.
    std::string WriteQvi(const std::string& name, int layers, const CLQImageCalibrationInfo* stored)
    {
        // The file is written by a real image window, so its layers and calibration go through the
        // same SaveImage as a user's would. That window is closed again before returning.
        CGVLImageWnd* window = NewStillWindow();
        CLQImage first = Grey(20, 10, 90);
        if (stored) {
            // Attached before the image goes to the window, because the calibration travels with
            // the image itself.
            EXPECT_TRUE(stored->AttachTo(first));
        }
        window->SetImage(first);
        for (int i = 1; i < layers; ++i) {
            // Layers get the levels 30, 60 and so on. The cast holds up to layer 8 (240); the next
            // one, 270, would wrap to 14.
            CLQImage extra = Grey(20, 10, static_cast<BYTE>(30 * i));
            window->AddLayer(extra);
        }
        EXPECT_TRUE(window->SaveImage(File(name).c_str()));
        // A modified window asks before it closes. Cleared first, the helper adds no question to
        // those the tests count.
        window->SetModified(0);
        window->GetParent()->SendMessage(WM_CLOSE);
        return File(name);
    }
    CGVLImageWnd* NewStillWindow()
    {
        // A failed creation is recorded by the EXPECT, which does not stop the test, so null is
        // handed on and callers have to cope with it.
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        EXPECT_NE(child, nullptr);
        return child ? child->GetContainer().GetActiveImageWnd() : nullptr;
    }
    // A window that shows an image, with a path when given.
    CGVLImageWnd* NewImageWindow(const std::string& path = std::string())
    {
        CGVLImageWnd* window = NewStillWindow();
        if (!window)
            return nullptr;
        // 16 by 12 differs from the 24 by 16 of the files, so a width tells whether a window still
        // has this image or one that was read.
        window->SetImage(Grey(16, 12, 200));
        if (!path.empty())
            window->SetPathName(path.c_str());
        // Last, so the window counts as unmodified whatever setting the image and the path did to
        // the flag.
        window->SetModified(0);
        return window;
    }
    static void ActivateCalibration(double upp)
    {
        // A group with a single calibration. Images opened from now on are given it; those already
        // open stay as they are.
        CLQCalibrationGroup group;
        group.Add(Calibration(upp), 1);
        LQF_GetCalibrationManager().AddGroup(group, 1);
    }
    static CStringArray Paths(const std::vector<std::string>& paths)
    {
        CStringArray array;
        for (const std::string& path : paths)
            array.Add(CString(path.c_str()));
        return array;
    }
    // The window that shows the path; null when none does.
    static CGVLImageWnd* Shown(const std::string& path)
    {
        // Goes through the image windows of all containers and compares the whole path, so the
        // path has to be spelled as it was opened.
        for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i) {
            CGVLImageWnd* w = CGVLImageWndContainer::GetImageWindow(i);
            if (w->GetPathName() == path.c_str())
                return w;
        }
        return nullptr;
    }
    // Sends the command straight to the frame, without asking the update handler first. A command
    // whose item is disabled therefore still runs, which the part program test uses. It returns
    // once the command is done.
    void Run(UINT id) { m_frame->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

    CSize m_savedSize;
};

// Follows three files through the open dialog, then opens the two good ones again. One bad file
// must not keep the file after it from opening.
TEST_F(FileCommands, OpeningThreeFilesOfWhichOneIsDamaged)
{
    const std::string first = WritePng("first.png");
    const std::string damaged = WriteDamagedPng("damaged.png");
    const std::string last = WritePng("last.bmp");
    ASSERT_TRUE(QImage(QString::fromStdString(first)).save(QString::fromStdString(last)));
    // The three chosen together in the open dialog.
    int dialogs = 0;
    // The hook gets the Qt dialog and its return value stands for the user's button. Qt's own
    // dialog is needed because the names are put in its name field, quoted and separated by
    // spaces, which is how it takes several files. They are relative, so the directory is set
    // first.
    CFileDialog::SetTestHook([&](QFileDialog& d) {
        ++dialogs;
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFiles);
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setDirectory(QString::fromStdString(m_home->Path().string()));
        d.selectFile("\"first.png\" \"damaged.png\" \"last.bmp\"");
        return IDOK;
    });
    Run(CGVLMainFrameWnd::kOpenCommand);
    EXPECT_EQ(dialogs, 1);

    // Each file that reads has a window of its own, the damaged one none; one message names it alone.
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 2);
    CGVLImageWnd* a = Shown(first);
    CGVLImageWnd* b = Shown(last);
    // Stops the test here if either window is missing, since both are dereferenced below.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->GetContainer(), b->GetContainer());
    EXPECT_EQ(Shown(damaged), nullptr);
    // One box for the whole batch, not one per file, with the full path of the failed file on the
    // second line.
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_EQ(m_boxes->Questions()[0], "These files could not be opened:\n" + damaged);
    // Opened as shown on disk: not modified, in annotation select mode, the last one active.
    for (CGVLImageWnd* w : {a, b}) {
        EXPECT_FALSE(w->IsModified());
        EXPECT_EQ(w->GetKind(), CGVLImageWnd::kKindAnnotation);
        EXPECT_EQ(w->GetMode(), CGVLImageWnd::kModeSelect);
        EXPECT_NE(w->GetReticleManager(), nullptr);
        EXPECT_EQ(w->GetLayer(0)->GetImage().Width(), 24);
    }
    EXPECT_EQ(GetActiveImageWnd(), b);

    // A path already shown is skipped: no second window, nothing said.
    m_boxes->ClearQuestions();
    // The result counts the files opened by this call, so two skipped paths give 0.
    EXPECT_EQ(m_frame->OpenImageFiles(Paths({first, last})), 0);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 2);
    EXPECT_TRUE(m_boxes->Questions().empty());
}

TEST_F(FileCommands, APlainImageMeasuresWithTheActiveCalibration)
{
    const std::string plain = WritePng("plain.png");
    const std::string calibrated = WritePng("calibrated.png");
    // Opened before any calibration is active. It is checked only after one has been activated,
    // which shows that activating does not reach back to open images.
    ASSERT_EQ(m_frame->OpenImageFiles(Paths({plain})), 1);
    ActivateCalibration(0.01);
    ASSERT_EQ(m_frame->OpenImageFiles(Paths({calibrated})), 1);

    CLQImageCalibrationInfo info;
    EXPECT_FALSE(CarriedCalibration(Shown(plain)->GetLayer(0)->GetImage(), info));
    ASSERT_TRUE(CarriedCalibration(Shown(calibrated)->GetLayer(0)->GetImage(), info));
    EXPECT_DOUBLE_EQ(info.m_calibration.GetUnitLength(1.0, LQCU_MM), 0.01);
    // Without a stage both base points stay at the origin.
    EXPECT_EQ(info.m_pixelBase.X, 0.0);
    EXPECT_EQ(info.m_pixelBase.Y, 0.0);
    EXPECT_EQ(info.m_unitBase.X, 0.0);
    EXPECT_EQ(info.m_unitBase.Y, 0.0);

    // With one: the cross-hair is the pixel base, the stage position the unit base.
    StandingStage stage(LQPointD(3.5, -2.0));
    LQF_GetStageManager().SetActiveStage(&stage);
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    inputs.SetCrossHairPosition(LQPoint3D(40, 30, 0));
    // The expected pixel base is read back from the manager instead of being taken as 40 and 30,
    // so the test holds whatever conversion the getter makes.
    const LQPoint3D cross = inputs.GetCrossHairPosition(1);
    inputs.SetCrossHairPosition(LQPoint3D());
    // With a cross-hair of zero the comparison below could not tell a real base from the untouched
    // origin.
    ASSERT_NE(cross.X, 0.0);
    const std::string staged = WritePng("staged.png");
    inputs.SetCrossHairPosition(LQPoint3D(40, 30, 0));
    // The count is kept and checked only after the cross-hair and the stage are reset. A failing
    // ASSERT returns at once and would leave the manager pointing to a stage that no longer
    // exists.
    const int opened = m_frame->OpenImageFiles(Paths({staged}));
    inputs.SetCrossHairPosition(LQPoint3D());
    LQF_GetStageManager().SetActiveStage(nullptr);
    ASSERT_EQ(opened, 1);
    ASSERT_TRUE(CarriedCalibration(Shown(staged)->GetLayer(0)->GetImage(), info));
    EXPECT_EQ(info.m_pixelBase.X, cross.X);
    EXPECT_EQ(info.m_pixelBase.Y, cross.Y);
    EXPECT_EQ(info.m_unitBase.X, 3.5);
    EXPECT_EQ(info.m_unitBase.Y, -2.0);
}

// A failed read is tried on both kinds of target: a blank window and one that already shows an
// image.
TEST_F(FileCommands, AFileThatFailsLeavesAWindowThatWasThereAsItWas)
{
    const std::string damaged = WriteDamagedPng("damaged.png");
    // A blank window takes the file and stays blank.
    CGVLImageWnd* blank = NewStillWindow();
    EXPECT_EQ(m_frame->OpenImageFiles(Paths({damaged})), 0);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 1);
    EXPECT_FALSE(blank->HasImage());
    // Replacing the active window's image: it keeps the image it had.
    CLQRegistry reg;
    ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, m_root));
    // With this setting an open goes to the active window, after a question, instead of making a
    // new one. The container count therefore stays at 2: the blank window and the one below.
    LQF_GetGlobalAppInfo().SetDocumentMethodRegistry(1);
    CGVLImageWnd* shown = NewImageWindow(File("plate.png"));
    m_boxes->Answer({IDYES});
    EXPECT_EQ(m_frame->OpenImageFiles(Paths({damaged})), 0);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 2);
    EXPECT_EQ(shown->GetPathName(), File("plate.png").c_str());
    EXPECT_EQ(shown->GetLayer(0)->GetImage().Width(), 16);
    // Three boxes in all: the failure on the blank window, the overwrite question, then the second
    // failure.
    ASSERT_EQ(m_boxes->Questions().size(), 3u);
    EXPECT_EQ(m_boxes->Questions()[1], "Data already exist.\nDo you want to overwrite?");
}

TEST_F(FileCommands, TheOwnFormatKeepsItsLayersAndItsOwnCalibration)
{
    CLQImageCalibrationInfo stored;
    // 0.5 against the active 0.01, so the value read back shows whether the stored calibration was
    // kept or replaced.
    stored.m_calibration = Calibration(0.5);
    stored.m_pixelBase = LQPointD(7, 3);
    const std::string withCalibration = WriteQvi("stored.qvi", 3, &stored);
    const std::string without = WriteQvi("bare.qvi", 2, nullptr);
    // The windows that wrote the files are gone, so the ones found by path below come from
    // opening.
    ASSERT_EQ(CGVLImageWndContainer::GetContainerCount(), 0);
    // Whatever calibration is active.
    ActivateCalibration(0.01);
    ASSERT_EQ(m_frame->OpenImageFiles(Paths({withCalibration, without})), 2);

    CGVLImageWnd* a = Shown(withCalibration);
    CGVLImageWnd* b = Shown(without);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetLayerCount(), 3);
    EXPECT_EQ(b->GetLayerCount(), 2);
    CLQImageCalibrationInfo info;
    ASSERT_TRUE(CarriedCalibration(a->GetLayer(0)->GetImage(), info));
    EXPECT_DOUBLE_EQ(info.m_calibration.GetUnitLength(1.0, LQCU_MM), 0.5);
    EXPECT_EQ(info.m_pixelBase.X, 7.0);
    // A file of this format without a calibration stays without one, unlike the PNG opened under
    // an active calibration in the test above.
    EXPECT_FALSE(CarriedCalibration(b->GetLayer(0)->GetImage(), info));
    EXPECT_TRUE(m_boxes->Questions().empty());
}

TEST_F(FileCommands, SavingAndClosingFollowTheActiveWindow)
{
    // Nothing to act on.
    for (UINT id :
         {CGVLMainFrameWnd::kSaveCommand, CGVLMainFrameWnd::kSaveAsCommand, CGVLMainFrameWnd::kCloseCommand,
          CGVLMainFrameWnd::kCloseAllCommand, CGVLMainFrameWnd::kPrintCommand})
        EXPECT_EQ(Enabled(*m_frame, id), 0) << id;

    CGVLImageWnd* live = NewImageWindow();
    live->SetVideoWindow(TRUE);
    live->SetModified(1);
    // The live window is never saved, even when modified; Close All has nothing to close.
    struct
    {
        // One row per command, and one column of expected states per situation. Save is the
        // narrowest: only 1 for a modified still window, while Save As, Close and Close All need
        // just a still one.
        UINT id;
        // The last column is for an unmodified still window that is active while the live one is
        // also open.
        int live, still, stillModified, twoWindows;
    } const rules[] = {
        {CGVLMainFrameWnd::kSaveCommand, 0, 0, 1, 0},  {CGVLMainFrameWnd::kSaveAsCommand, 0, 1, 1, 1},
        {CGVLMainFrameWnd::kCloseCommand, 0, 1, 1, 1}, {CGVLMainFrameWnd::kCloseAllCommand, 0, 1, 1, 1},
        {CGVLMainFrameWnd::kPrintCommand, 1, 1, 1, 1},
    };
    for (const auto& r : rules)
        EXPECT_EQ(Enabled(*m_frame, r.id), r.live) << r.id;
    CGVLImageWnd* still = NewImageWindow(File("plate.png"));
    // The rules look at the active window, so the last column only means something if the new
    // window took over.
    ASSERT_EQ(GetActiveImageWnd(), still);
    for (const auto& r : rules)
        EXPECT_EQ(Enabled(*m_frame, r.id), r.twoWindows) << r.id;
    // One still window and no other.
    live->SetVideoWindow(FALSE);
    live->SetModified(0);
    live->GetParent()->SendMessage(WM_CLOSE);
    ASSERT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 1);
    for (const auto& r : rules)
        EXPECT_EQ(Enabled(*m_frame, r.id), r.still) << r.id;
    still->SetModified(1);
    for (const auto& r : rules)
        EXPECT_EQ(Enabled(*m_frame, r.id), r.stillModified) << r.id;
    // Left unmodified, so a later close has no reason to ask.
    still->SetModified(0);
}

// Close All works from the last window to the first. Of live, a, b and c, c closes without a
// question, b is modified and asks, and Cancel there leaves three.
TEST_F(FileCommands, CloseAllStopsAtTheLiveWindow)
{
    CGVLImageWnd* live = NewImageWindow();
    live->SetVideoWindow(TRUE);
    NewImageWindow(File("a.png"));
    CGVLImageWnd* modified = NewImageWindow(File("b.png"));
    modified->SetModified(1);
    NewImageWindow(File("c.png"));

    // Cancel at the second window from the end: it and those before it stay.
    m_boxes->Answer({IDCANCEL});
    Run(CGVLMainFrameWnd::kCloseAllCommand);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 3);
    EXPECT_EQ(CGVLImageWnd::GetVideoWnd(), live);
    // The closing state must be dropped on a cancelled run too, not only on a complete one.
    EXPECT_FALSE(CGVLImageWndContainer::IsClosingAll());

    // No discards the changes of b, then a closes unasked, and the run ends at the live window.
    m_boxes->Answer({IDNO});
    Run(CGVLMainFrameWnd::kCloseAllCommand);
    ASSERT_EQ(CGVLImageWndContainer::GetContainerCount(), 1);
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindow(0), live);
    // One question per run, both about b: the cancelled one and this one.
    EXPECT_EQ(m_boxes->Questions().size(), 2u);
    live->SetVideoWindow(FALSE);
}

// Needs the -1 of Enabled, which sets an item the handler did not touch apart from one it
// disabled.
TEST_F(FileCommands, TheToolCustomisationFollowsLockTen)
{
    EXPECT_EQ(Enabled(*m_frame, CGVLMainFrameWnd::kCustomizeToolsCommand), 1);
    // In force without a property of type 10: the item keeps its state.
    Lock(9, 1);
    EXPECT_EQ(Enabled(*m_frame, CGVLMainFrameWnd::kCustomizeToolsCommand), -1);
    Lock(10, 1);
    EXPECT_EQ(Enabled(*m_frame, CGVLMainFrameWnd::kCustomizeToolsCommand), 0);
}

TEST_F(FileCommands, TheDXFCommandsNeedACalibration)
{
    for (UINT id : {CGVLMainFrameWnd::kExportDXFCommand, CGVLMainFrameWnd::kImportDXFCommand}) {
        // Emptied on each turn, so the comparison proves exactly one message per command.
        m_boxes->ClearQuestions();
        Run(id);
        EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{"There is no calibration data!"}) << id;
    }
    ActivateCalibration(0.01);
    m_boxes->ClearQuestions();
    // With a calibration the DXF file is asked for; a cancelled dialog ends the import quietly.
    int dialogs = 0;
    // Counts and cancels, so no drawing is ever read. The dialog comes up at once here; with a
    // navigator and a live window it waits for ALIGN, as in the next test.
    CFileDialog::SetTestHook([&dialogs](QFileDialog&) {
        ++dialogs;
        return IDCANCEL;
    });
    Run(CGVLMainFrameWnd::kImportDXFCommand);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(m_boxes->Questions().empty());
}

// Walks the import in order: the command opens the navigator in its guide mode, ALIGN ends that
// mode and asks for the file, and a preview then turns on tracking of the stage.
TEST_F(FileCommands, TheDXFImportRunsThroughTheNavigatorsAlignment)
{
    CGVLMainFrameServices services;
    // Returns a created dialog or null. One whose Create failed is deleted here, as nobody else
    // would get the pointer.
    services.createNavigatorDlg = []() -> CWnd* {
        auto* dialog = new CGVLNavigatorDlg(nullptr);
        if (dialog->Create(CGVLNavigatorDlg::IDD, nullptr))
            return dialog;
        delete dialog;
        return nullptr;
    };
    CGVLMainFrameWnd::SetServices(services);
    // The frame from SetUp was made before these services were set. A second one is made so that
    // it creates its navigator through them, still hidden at this point.
    MakeFrame();
    auto* navigator = dynamic_cast<CGVLNavigatorDlg*>(m_frame->m_pNavigatorDlg);
    ASSERT_NE(navigator, nullptr);
    EXPECT_FALSE(navigator->IsWindowVisible());
    EXPECT_EQ(navigator->geometry().topLeft(), QPoint(0, 0));
    CGVLImageWnd* live = NewImageWindow();
    ASSERT_NE(live, nullptr);
    live->SetVideoWindow(TRUE);
    CGVLFocusBoxManager* focus = live->GetFocusBoxManager();
    ASSERT_NE(focus, nullptr);
    ActivateCalibration(0.01);
    int dialogs = 0;
    CFileDialog::SetTestHook([&dialogs](QFileDialog&) {
        ++dialogs;
        return IDCANCEL;
    });

    Run(CGVLMainFrameWnd::kImportDXFCommand);
    EXPECT_EQ(dialogs, 0) << "the file waits for ALIGN";
    EXPECT_TRUE(navigator->IsZeroBaseMode());
    EXPECT_EQ(navigator->GetTask(), GVLNAVIGATOR_IMPORT);
    EXPECT_TRUE(navigator->IsWindowVisible());
    EXPECT_TRUE(focus->IsShow()) << "the live window's focus box";
    EXPECT_EQ(navigator->size(),
              QSize(CGVLMainFrameWnd::kNavigatorWidth, CGVLMainFrameWnd::kNavigatorHeight));
    // The guide's background with its heading rule; LQ_NAVIGATOR_SHOT keeps the picture for a look.
    const QImage guide = navigator->grab().toImage();
    // Without the variable nothing is written and the test runs the same.
    if (const char* keep = std::getenv("LQ_NAVIGATOR_SHOT"))
        guide.save(keep);
    const QColor rule(0x44, 0x5A, 0x80);
    // This pixel lies on the heading rule of the guide. The same spot is read again after ALIGN,
    // where another colour shows that the guide's background is gone.
    EXPECT_EQ(QColor(guide.pixel(100, 63)), rule);

    // ALIGN without a stage: the counter reads zero at once and the diagram asks for the drawing.
    navigator->SendMessage(WM_COMMAND, CGVLNavigatorDlg::kAlignId, 0);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(focus->IsShow());
    EXPECT_FALSE(navigator->IsZeroBaseMode());
    EXPECT_TRUE(m_boxes->Questions().empty());
    // Shown again whatever ALIGN and the cancelled dialog left it as, so that the picture is taken
    // of a visible window.
    navigator->ShowWindow(SW_SHOW);
    EXPECT_NE(QColor(navigator->grab().toImage().pixel(100, 63)), rule) << "the normal background";

    // The preview of an import is made for the navigator's picture.
    EXPECT_EQ(CGVLPaneLinks::GetNavigatorView(), navigator->GetDlgItem(CGVLNavigatorDlg::kPictureId));
    // The comparison above would also hold if both sides were null.
    EXPECT_NE(CGVLPaneLinks::GetNavigatorView(), nullptr);

    // Stage positions reach the navigator only while it tracks a drawing, which its preview starts.
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    ASSERT_EQ(GetGVLActiveImageWnd(), live);
    // Not tracking yet: the report is dropped and the navigator's position stays at its default.
    monitor.OnStagePosition(1.0, 2.0, 3.0);
    EXPECT_EQ(navigator->GetStagePosition(), LQPoint3D());
    QImage thumbnail(GEDXF_THUMBNAIL_WIDTH, GEDXF_THUMBNAIL_HEIGHT, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    CBitmap bitmap;
    bitmap.Attach(CreateBitmapFromImage(thumbnail));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    RECT extents{0, 0, 2530, 1210};
    // Holds addresses of locals, not the picture itself. That works because the navigator lives in
    // this process and SendMessage returns only after it has handled the preview.
    GEDXFPreviewData preview{&dc, &bitmap, &extents};
    COPYDATASTRUCT copy{0, static_cast<DWORD>(sizeof preview), &preview};
    navigator->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
    ASSERT_TRUE(navigator->IsTrackingMode());
    // As reported, not rounded to the DRO's decimals.
    monitor.OnStagePosition(4.123456, 5.5, 6.0);
    // An exact comparison: a position rounded on its way, such as 4.1235, would fail it.
    EXPECT_EQ(navigator->GetStagePosition(), LQPoint3D(4.123456, 5.5, 6.0));
    // Lets queued events run while the window and the preview's objects still exist.
    QCoreApplication::processEvents();
    live->SetVideoWindow(FALSE);
    monitor.OnStagePosition(0.0, 0.0, 0.0); // the stage back home for the tests that follow
}

TEST_F(FileCommands, APartProgramStartsOnlyForAShownTool)
{
    EXPECT_EQ(Enabled(*m_frame, CGVLMainFrameWnd::kSelectPartProgramCommand), 0);
    // No tool shown: the list leaves no selection and OK starts nothing.
    QTimer accept;
    // The command blocks in a modal dialog, so OK has to come from inside that dialog's event
    // loop. The timer repeats every 20 ms and does nothing until a modal CDialog is up, so it does
    // not matter how long the dialog takes to appear.
    QObject::connect(&accept, &QTimer::timeout, [] {
        if (auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget()))
            dialog->SendMessage(WM_COMMAND, IDOK);
    });
    accept.start(20);
    Run(CGVLMainFrameWnd::kSelectPartProgramCommand);
    accept.stop();

    CGEToolPtrArray tools;
    for (const char* name : {"Plate", "Shaft"}) {
        auto* tool = new CGETool;
        tool->SetToolType(GETOOL_PART_PROGRAM);
        tool->SetName(name);
        tools.Add(tool);
    }
    GetGEPartProgramToolManager().SetShowTools(tools);
    // The test drops its tools before starting any, so the cases below rest on what the manager
    // holds by itself.
    tools.DeleteAll();
    EXPECT_EQ(Enabled(*m_frame, CGVLMainFrameWnd::kSelectPartProgramCommand), 1);
    const struct
    {
        // With two tools, 0 and 1 are valid. -1 is a list without a selection and 2 is one past
        // the end; both must be refused.
        int index;
        BOOL started;
    } cases[] = {{-1, FALSE}, {0, TRUE}, {1, TRUE}, {2, FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(m_frame->StartPartProgramAt(c.index), c.started) << c.index;
}

// Adds an installed language folder to the file scene, since the print library is looked up by
// language.
class Printing : public FileCommands
{
protected:
    void SetUp() override
    {
        FileCommands::SetUp();
        ASSERT_TRUE(m_program.Install({{9, "ENG"}}));
    }
    // Beside the UI folder, with the installed language in its name. Nothing is there until a test
    // copies a library to this path.
    fs::path Library() const { return m_program.UI().parent_path() / "ReportBook ENG.so"; }

    lqtest::LanguageFolder m_program;
};

TEST_F(Printing, EveryImageWindowGoesToThePrintLibraryWithTwoBitmaps)
{
    fs::copy_file(FRAME_RECORDING_PRINT, Library());
    // The test holds the library too, so what it recorded outlives the command's unloading.
    void* held = dlopen(Library().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(held, nullptr) << dlerror();
    auto recorded = reinterpret_cast<FrameRecordedPrintFunction>(dlsym(held, "FrameRecordedPrintData"));
    ASSERT_NE(recorded, nullptr);

    NewImageWindow(File("first.png"));
    // Without a path, to show that such a window is printed too. Its title is only compared with
    // the window's own, not with a fixed text.
    NewImageWindow();
    NewImageWindow(File("third.bmp"));
    Run(CGVLMainFrameWnd::kPrintCommand);

    const FrameRecordedPrint& print = *recorded();
    EXPECT_TRUE(m_boxes->Questions().empty());
    EXPECT_EQ(print.calls, 1);
    ASSERT_EQ(print.items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const FrameRecordedPrint::Item& item = print.items[static_cast<size_t>(i)];
        // Items come in the order of the image windows, each under its window's title.
        EXPECT_EQ(item.name, std::string(CGVLImageWndContainer::GetImageWindow(i)->GetTitle().GetString()));
        for (int b = 0; b < 2; ++b) {
            EXPECT_EQ(item.width[b], 16) << i;
            // A bitmap's height may be negative, depending on the row order, so only its size is
            // compared.
            EXPECT_EQ(std::abs(item.height[b]), 12) << i;
        }
        // Both deleted once printed.
        BITMAP bitmap{};
        // GetObject returns 0 for a handle that no longer names an object.
        EXPECT_EQ(::GetObjectA(item.image, sizeof(bitmap), &bitmap), 0);
        EXPECT_EQ(::GetObjectA(item.imageWithOverlay, sizeof(bitmap), &bitmap), 0);
    }
    // The title is the file name without folder and suffix: first.png prints as "first".
    EXPECT_EQ(print.items[0].name, "first");
    EXPECT_EQ(print.items[2].name, "third");
    // The recorded data belongs to the library and must not be read after this. If the command had
    // kept a handle of its own, the library would still be loaded in the next check.
    dlclose(held);
    EXPECT_FALSE(lqtest::LanguageFolder::IsLoaded(Library()));
}

TEST_F(Printing, AMissingLibraryIsNamedAndOneWithoutTheExportSaysNothing)
{
    NewImageWindow(File("first.png"));
    // No library has been copied yet, so the command stops with one message that gives the full
    // path it looked for.
    Run(CGVLMainFrameWnd::kPrintCommand);
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_EQ(m_boxes->Questions()[0], "\"" + Library().string() + "\" file does not exist.");

    fs::copy_file(FRAME_PRINT_WITHOUT_EXPORT, Library());
    Run(CGVLMainFrameWnd::kPrintCommand);
    // Still the one message from the first run. The second found a file, so it had nothing to
    // report, and the library must be unloaded even though nothing was printed.
    EXPECT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_FALSE(lqtest::LanguageFolder::IsLoaded(Library()));
}

} // namespace
