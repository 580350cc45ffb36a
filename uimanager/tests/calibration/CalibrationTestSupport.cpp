/*
 * Shared support for the calibration tests: it fills, describes and empties the calibration store
 * and counts the messages sent to a window. The store and its UI facade are reached through global
 * accessors and outlive each test, so SetUp and TearDown bracket every test and StartStore empties
 * the store again before initialising it.
 */
#include "CalibrationTestSupport.h"

#include <lquimanager/CLQCalibrationManagerDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/LQUIManagerMessages.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <QApplication>

namespace uimtest {

NotifyWnd::NotifyWnd() { Create(nullptr, "notify", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }

LRESULT NotifyWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages are counted and still passed on to CWnd, so default handling is unchanged.
    if (message == LQMSG_CALIBRATION_UPDATE)
        ++updates;
    if (message == LQMSG_CALIBRATION_WND_CLOSED)
        ++closed;
    return CWnd::WindowProc(message, wParam, lParam);
}

void CalibrationStore::SetUp()
{
    UIFolder::SetUp();
    LQF_GetGlobalAppInfo().SetRegistryTotalRootKey("SOFTWARE\\Morwena\\Quendal");
}

void CalibrationStore::TearDown()
{
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    // The manager window goes first, while the store is still filled. The handle is tested because
    // the window object can exist without a created window.
    if (CLQCalibrationManagerDlg* window = ui.GetManagerWnd())
        if (window->GetSafeHwnd())
            window->DestroyWindow();
    // The facade would otherwise keep pointers to a window and a manager that end with the test.
    ui.SetMSGReceiveWnd(nullptr);
    ui.SetGraphicManager(nullptr);
    ui.SetCreateGObject(0);
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // Deleting index 0 until the count is zero avoids skipping groups as the rest move up.
    while (store.GetCount() > 0)
        store.DeleteGroup(0);
    store.SetCalibrationMethod(LQCM_LINE);
    // Lets queued Qt events run before the base class tears down its folder.
    QApplication::processEvents();
    LQF_GetGlobalAppInfo().SetRegistryTotalRootKey("");
    UIFolder::TearDown();
}

void CalibrationStore::StartStore(LQCalibrationSync sync)
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    while (store.GetCount() > 0)
        store.DeleteGroup(0);
    CLQCalibrationManagerUI::SetWarningSwitch(1);
    LQF_GetCalibrationManagerUI().Initialize(m_dir.Path().string().c_str(), sync);
}

void CalibrationStore::AddCamera(const char* name, std::initializer_list<const char*> lenses)
{
    CLQCalibrationGroup group;
    group.SetName(name);
    for (const char* label : lenses) {
        CLQCalibration lens;
        lens.SetMagnification(label);
        group.Add(lens, 1);
    }
    LQF_GetCalibrationManager().AddGroup(group, 1);
}

std::string CalibrationStore::Describe()
{
    // Names, labels and the active choice: enough to tell two stores apart in a failure message.
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    std::string text;
    // A star marks the active entry: one active camera "Cam A" with the active lens "x5" gives
    // "*Cam A[*x5;]". An empty store gives an empty string.
    for (int g = 0; g < store.GetCount(); ++g) {
        CLQCalibrationGroup& group = store.GetCalibrationGroup(g);
        text += g == store.GetActiveCalibrationGroupIndex() ? "*" : "";
        text += std::string(group.GetName().GetString()) + "[";
        for (int c = 0; c < group.GetCount(); ++c) {
            text += c == group.GetActiveCalibrationIndex() ? "*" : "";
            text += std::string(group.GetCalibration(c).GetMagnification().GetString()) + ";";
        }
        text += "]";
    }
    return text;
}

} // namespace uimtest
