#pragma once
// The USB foot switch: polls the switch every 100 ms on the UI thread (a timer of its own message-only
// window), beeps on each press of the pedal and hands the press to the current client. Without a device
// the client list works all the same and no press is ever delivered.

#include <lqdata/CLQGUID.h>

#include <win32/Types.h>

#include <memory>
#include <string>
#include <vector>

class CLQDelcomBackend;
class CLQDelcomDevice;

// A receiver of presses: the callback (with 0), or else the message sent to the window.
struct GVLFootSwitchClient
{
    CLQGUID id;
    void (*callback)(int button, void* context) = nullptr;
    HWND window = nullptr;
    UINT message = 0;
};

// The main program's own client: the hub window takes its events.
inline constexpr GUID GVLGUID_FOOTSWITCH_CLIENT = {
    0x0C7C22D8, 0xA1B2, 0x465A, {0xAD, 0xA3, 0x6E, 0xF9, 0x27, 0x6F, 0x3A, 0xDF}};

class CGVLFootSwitch
{
public:
    static constexpr UINT kPollTimer = 39910;
    static constexpr UINT kPollPeriod = 100;
    // The switch's vendor and product ids (REG_DWORD below the product's root); either missing or 0:
    // no switch is looked for.
    static constexpr const char* kVendorIdValue = "FootSwitchVendorId";
    static constexpr const char* kProductIdValue = "FootSwitchProductId";
    // Port 0 with only line 0 low: the pedal is down.
    static constexpr BYTE kPressedPort0 = 0xFE;
    static constexpr DWORD kBeepFrequency = 2000;
    static constexpr DWORD kBeepDuration = 50;

    CGVLFootSwitch();
    ~CGVLFootSwitch();
    CGVLFootSwitch(const CGVLFootSwitch&) = delete;
    CGVLFootSwitch& operator=(const CGVLFootSwitch&) = delete;

    // The device library Open uses from now on; none set: hidapi with the ids from the registry.
    void SetBackend(std::shared_ptr<CLQDelcomBackend> backend);

    // Forgets the registered clients, opens the first switch and starts polling; 1 on success, 0 when
    // there is no switch or it does not open (the program runs on without it).
    int Open();
    // Stops polling and closes the device when one is open; 1.
    int Close();
    // Appends the client unless one with its id is registered (that one stays as it was); 1 when appended.
    int Register(const GVLFootSwitchClient& client);
    // The client with that id receives the presses from now on; 0 (nothing changes) when there is none.
    int SetActiveClient(const CLQGUID& id);
    // Null when none.
    const GVLFootSwitchClient* GetActiveClient() const;
    int IsOpen() const { return m_bOpened; }
    int GetClientCount() const { return static_cast<int>(m_clients.size()); }
    BOOL IsPressed() const { return m_bPressed; }
    // TRUE while polling (the timer runs).
    BOOL IsPolling() const;

    // One poll of the switch, as the timer runs it.
    void OnPollTimer();

    // Where failed polls are noted: $XDG_STATE_HOME/quendal/footswitch.log ($HOME/.local/state without
    // it); empty when neither is an absolute path.
    static std::string GetLogPath();

private:
    class PollWindow;

    // One line per run of failing polls, at its first failure.
    void NoteFailure(const char* line);

    int m_bOpened = 0;
    int m_bBeep = 1;
    int m_bPressed = 0;
    bool m_bFailing = false;
    std::unique_ptr<CLQDelcomDevice> m_device;
    std::vector<GVLFootSwitchClient> m_clients;
    int m_active = -1;
    std::shared_ptr<CLQDelcomBackend> m_backend;
    std::unique_ptr<PollWindow> m_window;
};

CGVLFootSwitch& GetGVLFootSwitch();
