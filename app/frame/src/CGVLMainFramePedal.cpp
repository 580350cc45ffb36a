// The four-button pedal, its button functions and the MES module's steps.
#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalexport/CGVLMESHostLink.h>
#include <quendalexport/CGVLResultExportManager.h>
#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEHelper.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/MessageBox.h>

namespace {

// The hooks sit in a function-local static, built on first use, and the reference return lets
// SetPedalDevice replace the very object that RegisterPedalInput reads.
CGVLMainFrameWnd::PedalDevice& pedalDevice()
{
    static CGVLMainFrameWnd::PedalDevice device;
    return device;
}

// The stage commands of the reset functions 1 to 4.
constexpr int kResetStageCommands[] = {0, 1, 2, 4};

// A plain box with one of the program's texts.
void sayMES(UINT id)
{
    CString text;
    text.LoadString(id);
    AfxMessageBox(text.GetString(), MB_OK);
}

} // namespace

// A new device takes effect at the next RegisterPedalInput, because a reader that is already
// running owns the source it was created with.
void CGVLMainFrameWnd::SetPedalDevice(PedalDevice device) { pedalDevice() = std::move(device); }

BOOL CGVLMainFrameWnd::RegisterPedalInput()
{
    // The old reader is dropped first, so every early return below leaves the pointer null and no
    // earlier reader alive.
    m_pPedalReader.reset();
    const PedalDevice& device = pedalDevice();
    // Each hook is tested on its own: with only open set, the layer is still started by
    // win32::StartHidLayer.
    const BOOL started = device.startLayer ? device.startLayer() : win32::StartHidLayer();
    if (!started) {
        CString text;
        text.LoadString(kPedalErrorString);
        AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    std::unique_ptr<win32::HidReportSource> source =
        device.open ? device.open() : win32::OpenHidKeyboard(kPedalVendorId, kPedalProductId);
    // A source that cannot be opened is reported by FALSE alone; the message box belongs to a
    // failed layer start.
    if (!source)
        return FALSE;
    // The handle is fetched here and captured by value, so the reader thread never has to touch
    // the frame object.
    const HWND frame = GetSafeHwnd();
    // The reader thread only posts: the keys are acted on by the UI thread.
    m_pPedalReader =
        std::make_unique<win32::RawKeyboardReader>(std::move(source), [frame](const win32::RawKeyDown& key) {
            ::PostMessage(frame, kPedalInputMessage, key.makeCode, key.virtualKey);
        });
    return TRUE;
}

// Returns 1 to 4, or 0 for a key that is not the pedal's. Both codes of a row must match, so a key
// sharing only the virtual key is ignored.
int CGVLMainFrameWnd::PedalButton(WORD makeCode, WORD virtualKey)
{
    for (int button = 0; button < 4; ++button)
        if (kPedalKeys[button][0] == makeCode && kPedalKeys[button][1] == virtualKey)
            return button + 1;
    return 0;
}

LRESULT CGVLMainFrameWnd::OnPedalInput(WPARAM makeCode, LPARAM virtualKey)
{
    const CGVLMainUIOption& option = CGVLConfig::MainUIOption;
    // The option is read at every key press, so a change applies without registering the pedal
    // again.
    if (!option.m_bUse4ButtonSwitch)
        return 0;
    const int button = PedalButton(static_cast<WORD>(makeCode), static_cast<WORD>(virtualKey));
    // Buttons count from 1 and the option array from 0: button 3 runs m_nButtonFunction[2].
    if (button > 0)
        RunButtonFunction(option.m_nButtonFunction[button - 1]);
    return 0;
}

void CGVLMainFrameWnd::RunButtonFunction(int code)
{
    switch (code) {
    case kButtonResetX:
    case kButtonResetY:
    case kButtonResetZ:
    case kButtonResetAll:
        // The table index needs the four reset codes to be consecutive, in the order of the cases.
        // kButtonResetZ gives index 2 and command 2, while kButtonResetAll gives index 3 and
        // command 4. Without an active stage nothing happens.
        if (CLQStageBase* stage = LQF_GetStageManager().GetActiveStage())
            stage->Command(kResetStageCommands[code - kButtonResetX], 0, 0);
        break;
    case kButtonCapture:
        Capture();
        break;
    case kButtonGetPoint:
        // A click tool takes its points from the mouse only.
        if (!CGEHelper::IsClickTool(m_guidLastInputTool))
            AddActiveInputPoints();
        break;
    case kButtonEndMeasure:
        FinishMultiPoints();
        break;
    case kButtonSendToExcel: {
        CGVLResultExportManager& exports = GetGVLResultExportManager();
        // Records are counted before the setting is asked for, so an empty result list ends
        // quietly instead of showing the missing-setting message.
        if (exports.GetResultRecordCount() <= 0)
            break;
        if (CLQReportSettingProperty* setting = SelectedSettingOrSay())
            exports.SendToExcelBasic(setting);
        break;
    }
    default:
        break;
    }
}

void CGVLMainFrameWnd::StartMESModule(std::shared_ptr<CGVLMESLink> link)
{
    // The old link is released before the new one starts, and m_pMESLink is set again only for
    // kStarted and kDamaged. OfferMESMessage and EndMESModule rely on that null to do nothing.
    m_pMESLink.reset();
    m_hMESModule = nullptr;
    if (!link)
        return;
    switch (link->Start()) {
    case CGVLMESLink::kStarted:
        m_pMESLink = std::move(link);
        break;
    case CGVLMESLink::kMissing:
        sayMES(CGVLMESHostLink::kMissingString);
        break;
    case CGVLMESLink::kDamaged:
        // A module without its start stays: its exchange and end still run.
        sayMES(CGVLMESHostLink::kDamagedString);
        m_pMESLink = std::move(link);
        break;
    case CGVLMESLink::kNotConfigured:
        break;
    }
}

void CGVLMainFrameWnd::OfferMESMessage(MSG* msg)
{
    if (m_pMESLink && msg)
        m_pMESLink->OfferMessage(*msg);
}

void CGVLMainFrameWnd::EndMESModule()
{
    if (!m_pMESLink)
        return;
    // The member is emptied before End runs, so a message offered or a second EndMESModule reached
    // from inside End finds no link. The local keeps the link alive until End returns.
    std::shared_ptr<CGVLMESLink> link = std::move(m_pMESLink);
    link->End();
}
