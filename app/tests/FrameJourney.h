#pragma once
// Steps of a user's journey through the real frame in-process: the program in a temporary home as the run
// command starts it, typing a path into the toolkit's file dialog, clicking a tool in its pane, clicking
// image points on an image window.

#include <quendalapplication/CGVLApp.h>
#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalpanes/CGVLToolPaneWnd.h>
#include <quendalsamples/SamplePlate.h>
#include <quendalsettings/CGVLConfig.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TempDir.h>

#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqui/LQUiTaskPanel.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace journey {

namespace fs = std::filesystem;

// The program as the run command starts it without a camera, in the test's temporary home: its language
// files, the sample plate in its "Samples/" folder, and the video-capture plug-in on the simulated device
// showing the plate, listed in the program's server list and remembered as the active one. Going, it
// leaves the process-wide managers and switches as a next program expects them.
class SampleProgram
{
public:
    // False when the home cannot be made.
    bool Install(const fs::path& plate, const fs::path& videoCapturePlugin)
    {
        if (!m_program.Install({{9, "en"}}))
            return false;
        m_samples = m_program.Root() / "prog" / "Samples";
        fs::create_directories(m_samples);
        fs::copy_file(plate, Sample());
        setenv("LQ_SIMULATED_CAMERA", "1", 1);
        setenv("LQ_SIMULATED_CAMERA_IMAGE", Sample().c_str(), 1);
        const CLQAppInfo& info = LQF_GetGlobalAppInfo();
        const fs::path plugins = info.GetAcquisitionPath(0).GetString();
        const fs::path settings = info.GetAcquisitionPath(1).GetString();
        fs::create_directories(plugins);
        fs::create_directories(settings);
        fs::copy_file(videoCapturePlugin, plugins / "Acq_VideoCapture.so");
        std::ofstream(plugins / "AcquisitionDevice.cfg")
            << "[Video Capture]\nFile Name=Acq_VideoCapture.so\n";
        std::ofstream(settings / "ActiveServer") << "Video Capture";
        GVLAppTestSwitches& switches = CGVLApp::TestSwitches();
        switches.programKey = "SOFTWARE\\MORWENA\\Quendal";
        switches.programValue = "Install Path";
        switches.instanceSocket = m_sockets.File("quendal.sock").c_str();
        CGVLConfig::SetVersionProbe([] { return CString(); });
        return true;
    }
    ~SampleProgram()
    {
        CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
        manager.ReleaseAll();
        manager.SetContinuousGrabImage(nullptr);
        manager.SetContinuousGrabImageCS(nullptr);
        manager.SetNotifyFunction(nullptr);
        manager.SetExtTrigger(nullptr);
        GetGEProgramLogicManager().SetActiveProgram(nullptr, 0);
        LQF_GetCalibrationManager().RemoveAll();
        unsetenv("LQ_SIMULATED_CAMERA_IMAGE");
        unsetenv("LQ_SIMULATED_CAMERA");
        CGVLConfig::SetVersionProbe({});
        CGVLApp::TestSwitches() = GVLAppTestSwitches();
    }
    // The program's "Samples/" folder and the sample plate in it.
    const fs::path& Samples() const { return m_samples; }
    fs::path Sample() const { return m_samples / QuendalSample::kFileName; }

private:
    lqtest::LanguageFolder m_program;
    lqtest::TempDir m_sockets;
    fs::path m_samples;
};

// Types a path into the next file dialog shown and presses Enter, as a user does. Only the toolkit's own
// dialog has a name field to type into; a native one stays open until the wait gives up.
class FileDialogTyping
{
public:
    FileDialogTyping()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    }
    void Type(const fs::path& path)
    {
        m_path = QString::fromStdString(path.string());
        m_typed = false;
        m_timer.start();
    }
    bool Typed() const { return m_typed; }

private:
    void Poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name || !name->isVisible())
            return;
        if (!m_typed) {
            // The type of the typed name is chosen in the filter list first, as a user does.
            const QString suffix = "*." + QFileInfo(m_path).suffix().toLower();
            for (const QString& filter : dialog->nameFilters())
                if (filter.toLower().contains(suffix)) {
                    dialog->selectNameFilter(filter);
                    break;
                }
            name->setFocus();
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, m_path);
            m_typed = true;
            m_enters = 0;
            return;
        }
        // The completion list, when it is up, is closed first, as the user's Escape does.
        if (QCompleter* completer = name->completer())
            if (QAbstractItemView* list = completer->popup(); list && list->isVisible()) {
                QTest::keyClick(list, Qt::Key_Escape);
                return;
            }
        if (name->text() != m_path) {
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, m_path);
            return;
        }
        if (++m_enters > 5) {
            ADD_FAILURE() << "the file dialog does not take the typed path";
            m_timer.stop();
            dialog->reject();
            return;
        }
        QTest::keyClick(name, Qt::Key_Return);
        if (!dialog->isVisible())
            m_timer.stop();
    }

    QTimer m_timer;
    QString m_path;
    bool m_typed = false;
    int m_enters = 0;
};

// Clicks the pane's item of the tool in its task panel; false when the pane does not show it.
inline bool ClickTool(CGVLToolPaneWnd& pane, const CLQGUID& toolId)
{
    LQUiTaskPanel* panel = pane.GetTaskPanel();
    if (!panel || panel->GetGroupCount() < 1) {
        ADD_FAILURE() << "the pane has no task panel";
        return false;
    }
    const CGEToolPtrArray& tools = pane.GetTools();
    const CGETool* tool = nullptr;
    for (INT_PTR i = 0; i < tools.GetSize() && !tool; ++i)
        if (tools[i] && tools[i]->GetToolID() == toolId)
            tool = tools[i];
    LQUiTaskPanelItem* item = tool ? panel->GetAt(0)->FindItem(tool->GetCmdID()) : nullptr;
    if (!item) {
        ADD_FAILURE() << "the pane lists no item of the tool";
        return false;
    }
    panel->EnsureVisible(item);
    QApplication::processEvents();
    const QRect place = item->GetItemRect();
    if (!panel->isVisible() || place.isEmpty() || !panel->rect().contains(place.center())) {
        ADD_FAILURE() << "the tool's item is not shown";
        return false;
    }
    QTest::mouseMove(panel, place.center());
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, place.center());
    QApplication::processEvents();
    return true;
}

inline QPoint ClientPoint(CGVLImageWnd& window, LQPoint at)
{
    const LQPoint client = window.MapToWindow(at);
    return QPoint(static_cast<int>(client.X), static_cast<int>(client.Y));
}

inline void Click(CGVLImageWnd& window, LQPoint at)
{
    const QPoint q = ClientPoint(window, at);
    EXPECT_TRUE(window.rect().contains(q)) << at.X << ", " << at.Y;
    QTest::mouseMove(&window, q);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, q);
    QApplication::processEvents();
}

// The window of the active child frame.
inline CGVLImageWnd* ActiveWindow(CGVLMainFrameWnd& frame)
{
    auto* child = dynamic_cast<CGVLChildFrameWnd*>(frame.MDIGetActive());
    return child ? child->GetContainer().GetActiveImageWnd() : nullptr;
}

inline CGVLImageWnd* WindowShowing(const fs::path& path)
{
    for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i)
        if (CGVLImageWnd* w = CGVLImageWndContainer::GetImageWindow(i);
            w && fs::path(w->GetPathName().GetString()) == path)
            return w;
    return nullptr;
}

} // namespace journey
