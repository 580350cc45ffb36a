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

private:
    std::vector<GVLFootSwitchClient> m_clients;
    int m_active = -1;
};

CGVLFootSwitch& GetGVLFootSwitch();
