#pragma once
// What the video-capture plug-in tests share: a plug-in module loaded as the acquisition manager loads
// it, a fixture on simulated devices only (own registry, message boxes recorded), a packed 32-bit DIB.

#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqcapturelayer/LqSimCapture.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include "NoV4L2Access.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <dlfcn.h>

struct CapturePlugin
{
    explicit CapturePlugin(const std::string& path)
    {
        module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        initial = reinterpret_cast<LQAcqInitialFn>(dlsym(module, "ACQ_Initial"));
        release = reinterpret_cast<LQAcqReleaseFn>(dlsym(module, "ACQ_Release"));
        acquireFast = reinterpret_cast<LQAcqAcquireFastFn>(dlsym(module, "ACQ_AcquireFast"));
        still = reinterpret_cast<LQAcqImageFn>(dlsym(module, "ACQ_Acquire4StillImage"));
        width = reinterpret_cast<LQAcqIntOutFn>(dlsym(module, "ACQ_GetWidth"));
        check = reinterpret_cast<LQAcqCheckFn>(dlsym(module, "ACQ_Check"));
        setup = reinterpret_cast<LQAcqCheckFn>(dlsym(module, "ACQ_Setup4WDM"));
        setNotify = reinterpret_cast<LQAcqSetCallbackFn>(dlsym(module, "ACQ_SetNotityFunction"));
        newProperty =
            reinterpret_cast<LQAcqGetNewDevicePropertyFn>(dlsym(module, "ACQ_GetNewDeviceProperty"));
        deleteProperty =
            reinterpret_cast<LQAcqDeletePropertyFn>(dlsym(module, "ACQ_DeletePropertyBaseObject"));
    }
    ~CapturePlugin()
    {
        if (release)
            release();
    }
    CapturePlugin(const CapturePlugin&) = delete;
    CapturePlugin& operator=(const CapturePlugin&) = delete;

    void* module = nullptr;
    LQAcqInitialFn initial = nullptr;
    LQAcqReleaseFn release = nullptr;
    LQAcqAcquireFastFn acquireFast = nullptr;
    LQAcqImageFn still = nullptr;
    LQAcqIntOutFn width = nullptr;
    LQAcqCheckFn check = nullptr;
    LQAcqCheckFn setup = nullptr;
    LQAcqSetCallbackFn setNotify = nullptr;
    LQAcqGetNewDevicePropertyFn newProperty = nullptr;
    LQAcqDeletePropertyFn deleteProperty = nullptr;
};

class CapturePluginFixture : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        TempRegistry::SetUp();
        lqtest::TestApp();
        LqSetDeviceAccess(&none);
        setenv("LQ_SIMULATED_CAMERA", "1", 1);
        previous = SetMessageBoxHook([this](const MessageBoxRequest& request) {
            messages.push_back(request.text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxHook(previous);
        LqSimCapture::SetDefaultDevices();
        unsetenv("LQ_SIMULATED_CAMERA");
        LqSetDeviceAccess(nullptr);
        TempRegistry::TearDown();
    }
    // A device offering 64 x 48 and 32 x 24 (the first is its own format).
    static LqSimDeviceSpec device(const char* name)
    {
        LqSimDeviceSpec spec;
        spec.name = name;
        spec.formats = {{lqcapture::kSubtypeYUY2, 64, 48, 333333}, {lqcapture::kSubtypeYUY2, 32, 24, 333333}};
        return spec;
    }
    // Runs `handle` on the next modal dialog once it runs.
    static void onNextDialog(std::function<void(CDialog&)> handle)
    {
        QTimer::singleShot(0, [handle] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = dynamic_cast<CDialog*>(w); dialog && dialog->IsModal())
                    handle(*dialog);
        });
    }
    // Runs `act` on the next modal dialog, then ends it with `result`.
    static void answerDialog(int result, std::function<void(CDialog&)> act = nullptr)
    {
        onNextDialog([result, act](CDialog& dialog) {
            if (act)
                act(dialog);
            dialog.EndDialog(result);
        });
    }
    // Runs `act` on the next modal dialog, then clicks its button `id` with the mouse; a dialog the
    // click does not end is ended with -1, so a dead button fails the test instead of hanging it.
    static void pressInDialog(int id, std::function<void(CDialog&)> act = nullptr)
    {
        onNextDialog([id, act](CDialog& dialog) {
            if (act)
                act(dialog);
            CWnd* item = dialog.GetDlgItem(id);
            ASSERT_TRUE(item) << "no button " << id;
            // A push button clicks on its button widget; a drawn button (skins) is the widget itself.
            auto* button = dynamic_cast<CButton*>(item);
            QWidget* target = item;
            if (button && button->GetButtonWidget())
                target = button->GetButtonWidget();
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            if (dialog.ContinueModal()) {
                ADD_FAILURE() << "button " << id << " did not end the dialog";
                dialog.EndDialog(-1);
            }
        });
    }
    // Chooses entry `index` of the dialog's combo box `id` with the mouse: opens the list, clicks it.
    static void chooseInCombo(CDialog& dialog, int id, int index)
    {
        auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
        ASSERT_TRUE(combo) << "no combo box " << id;
        combo->ShowDropDown(TRUE);
        QAbstractItemView* view = combo->GetComboWidget()->view();
        const QPoint at = view->visualRect(view->model()->index(index, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    NoV4L2Access none;
    MessageBoxHook previous;
    std::vector<std::string> messages;
};

struct Canvas
{
    Canvas(int w, int h) : width(w), bytes(sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(w) * 4 * h)
    {
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(bytes.data());
        header->biSize = sizeof(BITMAPINFOHEADER);
        header->biWidth = w;
        header->biHeight = h;
        header->biBitCount = 32;
    }
    BITMAPINFOHEADER* dib() { return reinterpret_cast<BITMAPINFOHEADER*>(bytes.data()); }
    const BYTE* row(int r) const { return bytes.data() + sizeof(BITMAPINFOHEADER) + r * width * 4; }
    std::uint32_t word(int r, int j) const
    {
        std::uint32_t w = 0;
        std::memcpy(&w, row(r) + 4 * j, 4);
        return w;
    }
    int width;
    std::vector<BYTE> bytes;
};
