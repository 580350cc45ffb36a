#pragma once
// A camera plug-in loaded as the acquisition manager loads it, with its exports resolved. Header-only; the
// test links the acquisition manager for the interface's types.

#include <lqacquisitionmanager/LQAcquisitionPlugin.h>

#include <testsupport/PluginModule.h>

#include <string>

namespace lqtest {

struct AcqPlugin
{
    explicit AcqPlugin(const std::string& path) : module(path) {}

    PluginModule module;
    LQAcqInitialFn initial = module.Get<LQAcqInitialFn>("ACQ_Initial");
    LQAcqReleaseFn release = module.Get<LQAcqReleaseFn>("ACQ_Release");
    LQAcqCheckFn check = module.Get<LQAcqCheckFn>("ACQ_Check");
    LQAcqAcquireFastFn acquireFast = module.Get<LQAcqAcquireFastFn>("ACQ_AcquireFast");
    LQAcqGetNewDevicePropertyFn newProperty =
        module.Get<LQAcqGetNewDevicePropertyFn>("ACQ_GetNewDeviceProperty");
    LQAcqDeletePropertyFn deleteProperty = module.Get<LQAcqDeletePropertyFn>("ACQ_DeletePropertyBaseObject");
    LQAcqSetPropertyFn setProperty = module.Get<LQAcqSetPropertyFn>("ACQ_SetProperty");
    LQAcqImageFn allocImage = module.Get<LQAcqImageFn>("ACQ_AllocImage");
    LQAcqImageFn still = module.Get<LQAcqImageFn>("ACQ_Acquire4StillImage");
    LQAcqIntOutFn getWidth = module.Get<LQAcqIntOutFn>("ACQ_GetWidth");
    LQAcqIntOutFn getHeight = module.Get<LQAcqIntOutFn>("ACQ_GetHeight");
    LQAcqIntOutFn getDepth = module.Get<LQAcqIntOutFn>("ACQ_GetDepth");
    LQAcqIntOutFn getMode = module.Get<LQAcqIntOutFn>("ACQ_GetCurrentMode");
    LQAcqWhiteBalanceFn whiteBalance = module.Get<LQAcqWhiteBalanceFn>("ACQ_WhiteBalance");
    LQAcqVoidFn autoExposure = module.Get<LQAcqVoidFn>("ACQ_AutoExposure");
    LQAcqSetCallbackFn setNotify = module.Get<LQAcqSetCallbackFn>("ACQ_SetNotityFunction");
    LQAcqSetUpdateNotifyFn setUpdate = module.Get<LQAcqSetUpdateNotifyFn>("ACQ_SetUpdatePropertyNotify");
};

} // namespace lqtest
