#pragma once
// The USB foot switch: its clients (who receives the switch events) and the device. This system has no
// foot-switch device library, so Open finds no device; the client list works all the same.

#include <lqdata/CLQGUID.h>

#include <win32/Types.h>

#include <vector>

// A receiver of switch events: the callback, or else the message sent to the window.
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
    // 0: no device opens (always here).
    int Open();
    // Stops polling and closes the device when one is open; 1.
    int Close();
    // Appends the client unless one with its id is registered; 1 when appended.
    int Register(const GVLFootSwitchClient& client);
    // The client with that id receives the events from now on; 0 when there is none.
    int SetActiveClient(const CLQGUID& id);
    // Null when none.
    const GVLFootSwitchClient* GetActiveClient() const;
    int IsOpen() const { return 0; }
    int GetClientCount() const { return static_cast<int>(m_clients.size()); }

private:
    std::vector<GVLFootSwitchClient> m_clients;
    int m_active = -1;
};

CGVLFootSwitch& GetGVLFootSwitch();
