#pragma once
// The process-wide state of a USB camera plug-in: the shared capture state (frames mirrored, no ready
// event), the camera's driver package, and the open, build and teardown of its graph.

#include <capturecore/CCaptureSystem.h>

class CGVCamUsbSystem : public CCaptureSystem
{
public:
    CGVCamUsbSystem() : CCaptureSystem(true, false) {}

    int Open() override;
    // `first`: the first build of an open (driver package, presence test, binding, stored size).
    int Build(bool first);
    // Stops and removes what lies downstream of the capture filter, keeping the filter for a rebuild.
    void StopAndDisconnect();
    int Check() const;
    int RunDialog();
    CString DimensionKey() const;
};

CGVCamUsbSystem& GVCamUsbSystem();
