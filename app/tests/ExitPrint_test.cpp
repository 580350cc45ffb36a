// The program in-process, installed from the files the build puts into its program folder: the language
// files of build/bin/UI and the print library beside the program. File > Exit leaves the way the close box
// does, asking about a changed picture first; File > Print without a printer puts the page into a PDF file
// in the documents folder; the preference page lists the languages the program folder offers.

#include <quendalapplication/CGVLApp.h>

#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLGeneralPropertyWnd.h>

#include "ModalAnswers.h"
#include "PdfPage.h"

#include <testsupport/LanguageFolder.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqappinfo/CLQLanguageInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CListCtrl.h>
#include <mfcwnd/MessageBox.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr UINT kExitCommand = 57665;
constexpr UINT kPrintCommand = 57607;
constexpr UINT kPreferenceCommand = 1201;
// The print dialog's controls.
constexpr int kPrintButton = 5009;
constexpr int kExitButton = 5008;
constexpr int kPage = 5010;
constexpr int kThumbnails = 500;
// The general preference page's language list.
constexpr int kLanguageList = 866;

const fs::path kProgramFolder = LQ_PROGRAM_FOLDER;

std::vector<fs::path> LanguageFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".lf")
            files.push_back(e.path());
    return files;
}

// Only the frame's own menu entry, as a click on it sends it.
bool TriggerMenuItem(CGVLMainFrameWnd& frame, UINT id)
{
    for (QAction* action : frame.findChildren<QAction*>())
        if (!action->menu() && action->data().toUInt() == id && !action->associatedObjects().isEmpty()) {
            action->trigger();
            QApplication::processEvents();
            return true;
        }
    return false;
}

// The program started as scripts/run.sh starts it without a camera, from a temporary installation that
// holds the program folder's language files and print libraries.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_program.Install({});
        const fs::path root = m_program.Root() / "prog";
        for (const fs::path& file : LanguageFiles(kProgramFolder / "UI"))
            fs::copy_file(file, m_program.UI() / file.filename());
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(kProgramFolder, ec))
            if (e.path().filename().string().rfind("ReportBook ", 0) == 0)
                fs::copy_file(e.path(), root / e.path().filename());
        const fs::path sample = root / "Samples" / "Plate.png";
        fs::create_directories(sample.parent_path());
        fs::copy_file(LQ_SAMPLE_PLATE, sample);
        setenv("LQ_SIMULATED_CAMERA", "1", 1);
        setenv("LQ_SIMULATED_CAMERA_IMAGE", sample.c_str(), 1);
        // No print server: the machine's printers stay out of the test.
        setenv("CUPS_SERVER", m_sockets.File("no-cups").c_str(), 1);
        const CLQAppInfo& info = LQF_GetGlobalAppInfo();
        const fs::path plugins = info.GetAcquisitionPath(0).GetString();
        const fs::path settings = info.GetAcquisitionPath(1).GetString();
        fs::create_directories(settings);
        fs::copy_file(QUENDAL_VIDEOCAPTURE_PLUGIN, plugins / "Acq_VideoCapture.so");
        std::ofstream(plugins / "AcquisitionDevice.cfg")
            << "[Video Capture]\nFile Name=Acq_VideoCapture.so\n";
        std::ofstream(settings / "ActiveServer") << "Video Capture";

        GVLAppTestSwitches& switches = CGVLApp::TestSwitches();
        switches.programKey = "SOFTWARE\\MORWENA\\Quendal";
        switches.programValue = "Install Path";
        switches.instanceSocket = m_sockets.File("quendal.sock").c_str();
        CGVLConfig::SetVersionProbe([] { return CString(); });
        m_dialogs.SetAnswer([this](CDialog& dialog) {
            if (m_answer && m_answer(dialog))
                return;
            dialog.EndDialog(IDCANCEL);
        });
        m_dialogs.Start();
        ASSERT_TRUE(m_app.InitInstance());
        m_frame = dynamic_cast<CGVLMainFrameWnd*>(m_app.GetMainFrame());
        ASSERT_NE(m_frame, nullptr);
        QApplication::processEvents();
        m_boxes.ClearQuestions();
    }

    void TearDown() override
    {
        if (m_frame && m_frame->isVisible()) {
            m_boxes.Answer({IDNO, IDNO, IDNO});
            m_frame->SendMessage(WM_CLOSE);
            QApplication::processEvents();
        }
        m_app.ExitInstance();
        CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
        manager.ReleaseAll();
        manager.SetContinuousGrabImage(nullptr);
        manager.SetContinuousGrabImageCS(nullptr);
        manager.SetNotifyFunction(nullptr);
        manager.SetExtTrigger(nullptr);
        unsetenv("CUPS_SERVER");
        unsetenv("LQ_SIMULATED_CAMERA_IMAGE");
        unsetenv("LQ_SIMULATED_CAMERA");
        CGVLConfig::SetVersionProbe({});
        CGVLApp::TestSwitches() = GVLAppTestSwitches();
    }

    // The live picture from the camera, once it has come.
    CGVLImageWnd* LivePicture()
    {
        CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
        QElapsedTimer timer;
        timer.start();
        while (live && !live->HasImage() && timer.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        return live && live->HasImage() ? live : nullptr;
    }

    // The still window the Capture key (C) makes of the live picture.
    CGVLImageWnd* Capture()
    {
        if (!LivePicture())
            return nullptr;
        const int before = CGVLImageWndContainer::GetImageWindowCount();
        QTest::keyClick(m_frame, Qt::Key_C);
        QApplication::processEvents();
        if (CGVLImageWndContainer::GetImageWindowCount() != before + 1)
            return nullptr;
        return CGVLImageWndContainer::GetImageWindow(before);
    }

    lqtest::LanguageFolder m_program;
    lqtest::TempDir m_sockets;
    lqtest::ScriptedMessageBoxes m_boxes;
    ModalAnswers m_dialogs;
    // Takes the modal dialog it knows and answers true; the others are cancelled.
    std::function<bool(CDialog&)> m_answer;
    CGVLApp m_app;
    CGVLMainFrameWnd* m_frame = nullptr;
};

TEST_F(ProgramTest, ExitAsksAboutTheChangedPictureAndCancelKeepsTheProgram)
{
    CGVLImageWnd* still = Capture();
    ASSERT_NE(still, nullptr) << "a captured picture";
    ASSERT_TRUE(still->IsModified());
    const std::string title = still->GetTitle().GetString();
    ASSERT_FALSE(title.empty());

    struct Case
    {
        const char* how;
        int answer;
        bool open;
    };
    for (const Case& c : {Case{"the command, Cancel", IDCANCEL, true}, Case{"the menu, No", IDNO, false}}) {
        m_boxes.ClearQuestions();
        m_boxes.Answer({c.answer});
        if (c.open)
            m_frame->SendMessage(WM_COMMAND, kExitCommand, 0);
        else
            ASSERT_TRUE(TriggerMenuItem(*m_frame, kExitCommand)) << "File > Exit in the menu";
        QApplication::processEvents();
        ASSERT_EQ(m_boxes.Questions().size(), 1U) << c.how;
        EXPECT_NE(m_boxes.Questions().front().find(title), std::string::npos) << m_boxes.Questions().front();
        EXPECT_EQ(m_frame->isVisible(), c.open) << c.how;
        EXPECT_EQ(CGVLImageWndContainer::GetImageWindowCount(), c.open ? 2 : 0) << c.how;
    }
}

TEST_F(ProgramTest, PrintWithoutAPrinterPutsThePictureOnAPdfPage)
{
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    ASSERT_NE(LivePicture(), nullptr);
    const fs::path documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    bool printed = false;
    m_answer = [&](CDialog& dialog) {
        auto* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(kThumbnails));
        CWnd* page = dialog.GetDlgItem(kPage);
        auto* print = dynamic_cast<CButton*>(dialog.GetDlgItem(kPrintButton));
        auto* exit = dynamic_cast<CButton*>(dialog.GetDlgItem(kExitButton));
        if (!list || !page || !print || !exit)
            return false;
        // The live picture's thumbnail dragged onto the page, then Print and Exit.
        EXPECT_EQ(list->GetItemCount(), 1);
        CRect cell;
        if (list->GetItemRect(0, &cell, LVIR_BOUNDS)) {
            const QPoint start(cell.CenterPoint().x, cell.CenterPoint().y);
            QTest::mousePress(list, Qt::LeftButton, {}, start);
            QTest::mouseMove(list, start + QPoint(30, 0));
            QTest::mouseRelease(list, Qt::LeftButton, {},
                                list->mapFromGlobal(page->mapToGlobal(page->rect().center())));
        }
        print->GetButtonWidget()->click();
        printed = true;
        exit->GetButtonWidget()->click();
        return true;
    };
    m_frame->SendMessage(WM_COMMAND, kPrintCommand, 0);
    QApplication::processEvents();
    ASSERT_TRUE(printed) << "the print dialog";

    // One message names the file, a new PDF in the documents folder.
    ASSERT_EQ(m_boxes.Questions().size(), 1U);
    const std::string message = m_boxes.Questions().front();
    std::vector<fs::path> pdfs;
    for (const fs::directory_entry& e : fs::directory_iterator(documents))
        if (e.path().extension() == ".pdf")
            pdfs.push_back(e.path());
    ASSERT_EQ(pdfs.size(), 1U) << message;
    EXPECT_NE(message.find(pdfs[0].string()), std::string::npos) << message;
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdfs[0].string())});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QRegularExpressionMatch pages =
        QRegularExpression("Pages: +(\\d+)").match(QString::fromUtf8(info.readAllStandardOutput()));
    ASSERT_TRUE(pages.hasMatch()) << "not a PDF";
    EXPECT_GE(pages.captured(1).toInt(), 1);
    // The picture is on the page: the sample plate's dark grey covers part of it.
    const QImage rendered = RenderPdfPage(pdfs[0].string(), m_sockets.File("page"), 30);
    ASSERT_FALSE(rendered.isNull());
    int dark = 0;
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            dark += qGray(rendered.pixel(x, y)) < 128;
    EXPECT_GT(dark, rendered.width() * rendered.height() / 50);
}

TEST_F(ProgramTest, TheProgramFolderOffersItsLanguagesAndTheirLibraries)
{
    // The build's program folder: a language file for English, and for every language it names, the
    // print library and (beside the built-in English) the program's language module.
    CLQLanguageInfo languages;
    ASSERT_EQ(languages.LoadLanguageInfo(CString((kProgramFolder / "UI").string() + "/")), 1);
    EXPECT_EQ(languages.GetItem(9U).GetName(), "ENG");
    std::vector<std::string> names;
    for (int i = 0; i < languages.GetLanguageInfoCount(); ++i) {
        const CLQLanguageInfoItem item = languages.GetItem(i);
        const std::string name = item.GetName().GetString();
        names.push_back(languages.GetItem(9U).GetMenuString(item.GetID()).GetString());
        EXPECT_TRUE(fs::is_regular_file(kProgramFolder / ("ReportBook " + name + ".so"))) << name;
        if (item.GetID() != 9U) {
            EXPECT_TRUE(fs::is_regular_file(kProgramFolder / "UI" / ("Quendal " + name + ".so"))) << name;
        }
    }
    ASSERT_FALSE(names.empty());

    // The preference page lists them, named in English.
    std::vector<std::string> listed;
    m_answer = [&](CDialog& dialog) {
        for (QWidget* w : dialog.findChildren<QWidget*>())
            if (auto* general = dynamic_cast<CGVLGeneralPropertyWnd*>(w))
                if (auto* list = dynamic_cast<CComboBox*>(general->GetDlgItem(kLanguageList))) {
                    for (int i = 0; i < list->GetCount(); ++i) {
                        CString text;
                        list->GetLBText(i, text);
                        listed.push_back(text.GetString());
                    }
                    dialog.EndDialog(IDCANCEL);
                    return true;
                }
        return false;
    };
    m_frame->SendMessage(WM_COMMAND, kPreferenceCommand, 0);
    QApplication::processEvents();
    EXPECT_EQ(listed, names);
    EXPECT_EQ(listed.front(), "English");
    if (fs::exists(kProgramFolder / "UI" / "Korean.lf")) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), "Korean"), listed.end());
    }
}

} // namespace
