#pragma once
// The foot switch's device library as the program calls it: find the first device, open it, write and
// read its two 8-bit ports, close it. Backends: hidapi (the real switch) and a simulated device for
// tests. Every call returns at once; none waits for the device.

#include <lqdelcomlayer/lqdelcomlayer_export.h>

#include <win32/Types.h>

#include <memory>
#include <string>

// The device type the foot switch enumerates as.
inline constexpr DWORD DELCOM_FOOTSWITCH = 1;

// An open device; closing it is destroying it.
class LQDELCOMLAYER_EXPORT CLQDelcomDevice
{
public:
    virtual ~CLQDelcomDevice();
    // Sets the lines of both ports (a high line then acts as an input); 0 on success.
    virtual int WritePorts(BYTE port0, BYTE port1) = 0;
    // The lines of both ports; 0 on success, the ports untouched on failure.
    virtual int ReadPorts(BYTE& port0, BYTE& port1) = 0;
};

class LQDELCOMLAYER_EXPORT CLQDelcomBackend
{
public:
    virtual ~CLQDelcomBackend();
    // The name of the device of that type at index nth (from 0); empty when there is none.
    virtual std::string GetNthDevice(DWORD type, DWORD nth) = 0;
    // Null when the name is no device of this backend or it cannot be opened.
    virtual std::unique_ptr<CLQDelcomDevice> OpenDevice(const std::string& name, DWORD mode) = 0;
};
