/*
 * Finds capture devices by name and opens the one a caller accepts, and supplies the default
 * answers for optional device features. Enumerating and binding share one walk, so both see the
 * devices in the same order, simulated ones first. The walk hands each visitor a name and a
 * function that opens the device, so listing names binds nothing.
 */
#include <lqcapturelayer/LqCaptureDevice.h>

#include <lqcapturelayer/LqDeviceAccess.h>
#include <lqcapturelayer/LqSimCapture.h>

#include "LqV4L2Device.h"

#include <cstdlib>
#include <cstring>

HRESULT LqCaptureDevice::RenderNull(const GUID&, const GUID&) { return VFW_E_CANNOT_RENDER; }
HRESULT LqCaptureDevice::ConnectStill(LqSampleCallback) { return E_NOTIMPL; }
HRESULT LqCaptureDevice::SetCameraControl(long, long, long) { return E_NOTIMPL; }
HRESULT LqCaptureDevice::SetVideoProcAmp(long, long, long) { return E_NOTIMPL; }
HRESULT LqCaptureDevice::SetControl(unsigned, int) { return E_PROP_ID_UNSUPPORTED; }
HRESULT LqCaptureDevice::SetInput(int) { return E_NOTIMPL; }

bool LqSimulatedCameraEnabled()
{
    const char* value = std::getenv("LQ_SIMULATED_CAMERA");
    return value && std::strcmp(value, "1") == 0;
}

namespace {

// One pass over every device in enumeration order; `visit` returns true to stop.
template <class Visit> void forEachDevice(Visit visit)
{
    if (LqSimulatedCameraEnabled()) {
        const std::vector<LqSimDeviceSpec> devices = LqSimCapture::Devices();
        for (std::size_t i = 0; i < devices.size(); ++i)
            if (devices[i].readable && visit(devices[i].name, [&] {
                    return std::unique_ptr<LqCaptureDevice>(new LqSimCaptureDevice(devices[i]));
                }))
                return;
    }
    LqDeviceAccess& access = LqGetDeviceAccess();
    for (const std::string& path : access.ListDevices()) {
        const CString name = LqV4L2Device::ReadCardName(access, path);
        // A node without a card name is passed over, like an unreadable simulated device.
        if (!name.IsEmpty() &&
            visit(name, [&] { return std::unique_ptr<LqCaptureDevice>(LqV4L2Device::Open(access, path)); }))
            return;
    }
}

} // namespace

HRESULT LqEnumerateVideoInputs(std::vector<CString>& names)
{
    names.clear();
    forEachDevice([&](const CString& name, auto) {
        names.push_back(name);
        return false;
    });
    return names.empty() ? S_FALSE : S_OK;
}

std::unique_ptr<LqCaptureDevice> LqBindVideoInput(const std::function<bool(const CString& name)>& accept)
{
    std::unique_ptr<LqCaptureDevice> bound;
    forEachDevice([&](const CString& name, auto open) {
        if (!accept(name))
            return false;
        // The first accepted name ends the search, so of two devices with equal names the earlier
        // one is bound.
        bound = open();
        return true;
    });
    return bound;
}
