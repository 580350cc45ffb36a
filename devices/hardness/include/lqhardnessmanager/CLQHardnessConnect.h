#pragma once
// How a hardness tester is connected: the kind (0 serial port, 1 the base's default) and the serial line
// settings in the serial port's encoding (parity 0 none, stop bits 2 two), LQDeviceConnect.

#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqdevicecommon/LQDeviceConnect.h>

class CLQArchiveElement;

class LQHARDNESSMANAGER_EXPORT CLQHardnessConnect : public LQDeviceConnect
{
public:
    CLQHardnessConnect() : LQDeviceConnect(LQHCONNECT_DEFAULT) {}

    // Missing attributes keep their values; 0 for a null element.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;
};
