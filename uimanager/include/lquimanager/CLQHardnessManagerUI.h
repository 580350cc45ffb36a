#pragma once
// The user interface of the hardness-tester layer: start-up of the manager, the choice of the active
// tester and its setup dialog (General, Stage or Decimal Point, Port pages). What changed is sent to the
// receiver window, only while one is set:
//   17027 (1)  the table output unit (Stage page)
//   17028 (0)  test forces applied
//   17029 (0)  lens settings applied
//   17030 (indent type of the active indenter) the active indenter applied
//   17033 (0)  Brinell ball and diameter applied

#include <lquimanager/lquimanager_export.h>

#include <mfc/CString.h>
#include <mfcwnd/CWnd.h>

#include <win32/Types.h>

#include <QPointer>

class CLQPreferenceDialog;

constexpr UINT LQMSG_HARDNESS_UI_OUTPUT_UNIT = 17027;
constexpr UINT LQMSG_HARDNESS_UI_TESTFORCE = 17028;
constexpr UINT LQMSG_HARDNESS_UI_LENS = 17029;
constexpr UINT LQMSG_HARDNESS_UI_INDENT = 17030;
constexpr UINT LQMSG_HARDNESS_UI_BRINELL = 17033;

// Strings.
constexpr UINT IDS_LQHARDNESS_SETUP_TITLE = 13200;
constexpr UINT IDS_LQHARDNESS_PAGE_GENERAL = 13214;
constexpr UINT IDS_LQHARDNESS_PAGE_STAGE = 13215;
constexpr UINT IDS_LQHARDNESS_SELECT_INDENT = 13216;
constexpr UINT IDS_LQHARDNESS_PAGE_PORT = 13217;
constexpr UINT IDS_LQHARDNESS_DEFAULT = 13218;
constexpr UINT IDS_LQHARDNESS_SELECT_INSTALLED = 13221;
constexpr UINT IDS_LQHARDNESS_PAGE_DECIMAL = 13237;
constexpr UINT IDS_LQHARDNESS_PLEASE_SELECT = 13242;

class LQUIMANAGER_EXPORT CLQHardnessManagerUI
{
public:
    CLQHardnessManagerUI() = default;
    CLQHardnessManagerUI(const CLQHardnessManagerUI& other) : m_pReceiver(other.m_pReceiver) {}
    CLQHardnessManagerUI& operator=(const CLQHardnessManagerUI& other)
    {
        m_pReceiver = other.m_pReceiver;
        return *this;
    }
    virtual ~CLQHardnessManagerUI() = default;

    void SetMSGReceiver(CWnd* receiver);
    CWnd* GetMSGReceiver() const;

    // The manager's Release.
    int Release();
    // Starts the manager on the two folders. Without an active tester the selection dialog comes back
    // after every Cancel, with "Please select Hardness"; a tester whose settings do not load or that does
    // not start gets the setup dialog. 1.
    int Initialize(const CString& driverFolder, const CString& settingsFolder, const CString& text);
    // 1 after OK, 2 after Cancel.
    int ShowSelectionDlg(const CString& text);
    // The dialog's result; 2 without an active tester or when it does not start again after OK (then no
    // tester is active).
    int ShowSetupDlg();

    // Sends to the receiver when one is set; 0 otherwise.
    LRESULT Send(UINT message, WPARAM wParam) const;

protected:
    // The pages of the active tester.
    void CreateSetupPreference(CLQPreferenceDialog& dialog);

private:
    QPointer<CWnd> m_pReceiver;
};

LQUIMANAGER_EXPORT CLQHardnessManagerUI& LQF_GetHardnessManagerUI();
