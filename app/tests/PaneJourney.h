#pragma once
// Steps of the user journeys through the whole program in-process: a temporary program folder with the
// sample plate and the simulated capture device, the event loop run as the program's own loop runs it
// (with its idle pass), and clicks of pane items, bar buttons and image points as a user makes them.

#include <quendalapplication/CGVLApp.h>

#include "FrameJourney.h"

#include <quendalimage/CGVLImageWnd.h>
#include <quendalpanes/CGVLToolPaneWnd.h>

#include "QuendalSimCam.h"
#include <quendalsamples/SamplePlate.h>

#include <testsupport/LanguageFolder.h>

#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqappinfo/CLQAppInfo.h>
#include <lqui/LQUiControl.h>
#include <lqui/LQUiTaskPanel.h>
#include <lqui/LQUiToolBar.h>
#include <lqdisplay/CLQDisplayWnd.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/IdlePass.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace quendaltest {

namespace fs = std::filesystem;

// The program folder of a test run: the English language files, the sample plate in "Samples/" and the
// video-capture plug-in on the simulated device showing it, as the run command sets it up without a
// camera. The user's home is the test support's temporary one.
class ProgramFolder
{
public:
    // Paths of the built plate and plug-in.
    bool Install(const char* plate, const char* plugin)
    {
        if (!m_folder.Install({{9, "en"}}))
            return false;
        const fs::path samples = m_folder.Root() / "prog" / "Samples";
        fs::create_directories(samples);
        m_sample = samples / QuendalSample::kFileName;
        fs::copy_file(plate, m_sample, fs::copy_options::overwrite_existing);
        setenv("LQ_SIMULATED_CAMERA", "1", 1);
        setenv("LQ_SIMULATED_CAMERA_IMAGE", m_sample.c_str(), 1);
        const CLQAppInfo& info = LQF_GetGlobalAppInfo();
        const fs::path plugins = info.GetAcquisitionPath(0).GetString();
        const fs::path settings = info.GetAcquisitionPath(1).GetString();
        fs::create_directories(plugins);
        fs::create_directories(settings);
        fs::copy_file(plugin, plugins / "Acq_VideoCapture.so", fs::copy_options::overwrite_existing);
        std::ofstream(plugins / "AcquisitionDevice.cfg")
            << "[Video Capture]\nFile Name=Acq_VideoCapture.so\n";
        std::ofstream(settings / "ActiveServer") << "Video Capture";
        return true;
    }
    ~ProgramFolder()
    {
        QuendalSimCam::ReleaseManager();
        unsetenv("LQ_SIMULATED_CAMERA_IMAGE");
        unsetenv("LQ_SIMULATED_CAMERA");
    }
    const fs::path& Sample() const { return m_sample; }

private:
    lqtest::LanguageFolder m_folder;
    fs::path m_sample;
};

// The program's loop for a while, with the idle pass its Run starts: the update handlers of bars and
// panes run whenever the queue runs empty, as they do for a user.
inline void RunLoop(CWinApp& app, int milliseconds)
{
    // Only while the loop runs: the frame may be gone afterwards.
    CWnd* before = AfxGetMainWnd();
    AfxSetMainWnd(app.m_pMainWnd);
    AfxStartIdlePass();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    AfxStopIdlePass();
    AfxSetMainWnd(before);
}

// Runs the loop until the condition holds or the time is up; whether it holds.
inline bool RunLoopUntil(CWinApp& app, const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        RunLoop(app, 20);
    return done();
}

// The pane tool clicks of the other whole-program tests.
using journey::ClickTool;

// The bar's button of the command; null when the bar has none.
inline LQUiControl* FindButton(LQUiToolBar* bar, UINT command)
{
    for (int i = 0; bar && i < bar->GetControlCount(); ++i)
        if (LQUiControl* control = bar->GetControl(i); control && control->GetID() == command)
            return control;
    return nullptr;
}

// Clicks the bar's button of the command where the bar shows it; false when it is not shown.
inline bool ClickButton(LQUiToolBar* bar, UINT command)
{
    const LQUiControl* button = FindButton(bar, command);
    if (!button || !bar->isVisible()) {
        ADD_FAILURE() << "no button " << command << " shown";
        return false;
    }
    const CRect r = button->GetRect();
    const QPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    if (!bar->rect().contains(centre)) {
        ADD_FAILURE() << "button " << command << " lies outside its bar";
        return false;
    }
    QTest::mouseMove(bar, centre);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, centre);
    QApplication::processEvents();
    return true;
}

// Clicks a canvas point of a display window.
inline void ClickCanvas(CLQDisplayWnd& window, LQPoint at)
{
    const LQPoint client = window.MapToWindow(at);
    const QPoint q(static_cast<int>(client.X), static_cast<int>(client.Y));
    EXPECT_TRUE(window.rect().contains(q)) << at.X << ", " << at.Y;
    QTest::mouseMove(&window, q);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, q);
    QApplication::processEvents();
}

} // namespace quendaltest
