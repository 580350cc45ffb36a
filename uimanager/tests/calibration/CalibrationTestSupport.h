#pragma once
// What the calibration tests share: a store started on a temporary folder under a product registry
// root, cameras built in one call, a notify window that counts the calibration messages, and a clean
// facade afterwards (no window, no notify window, an empty store that writes nothing at exit).

#include "../common/UIManagerTestSupport.h"

#include <lqcalibrationmanager/LQCalibrationSettings.h>

#include <mfcwnd/CWnd.h>

#include <testsupport/TempDir.h>

#include <initializer_list>
#include <string>

namespace uimtest {

class NotifyWnd : public CWnd
{
public:
    NotifyWnd();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int updates = 0;
    int closed = 0;
};

class CalibrationStore : public UIFolder
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Empties the store and starts it on the folder (no file there: the warning is switched off first).
    void StartStore(LQCalibrationSync sync = LQCS_NONE);
    // A camera with lenses of those labels; the last lens is active, the camera too.
    static void AddCamera(const char* name, std::initializer_list<const char*> lenses);
    static std::string Describe();

    lqtest::TempDir m_dir;
};

} // namespace uimtest
