#pragma once
// Which camera devices are present, by the product names the system gives them, for the plug-ins'
// presence tests. The class of imaging devices lists the video devices (/sys/class/video4linux/*/name)
// and the FireWire units (/sys/bus/firewire/devices/*/model_name); other classes list nothing. A test
// fills the table of a class in place of the system's.

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

#include <vector>

// {6BDD1FC6-810F-11D0-BEC7-08002BE2092F}, the setup class of imaging devices.
LQACQUISITIONMANAGER_EXPORT CLQGUID LQF_ImagingDeviceClass();

// The names of the present devices of a class, in enumeration order (at most 256).
LQACQUISITIONMANAGER_EXPORT std::vector<CString> LQF_GetPresentDeviceNames(const CLQGUID& setupClass);
// Replaces what the system reports for the class; LQF_ClearPresentDeviceTables returns to the system.
LQACQUISITIONMANAGER_EXPORT void LQF_SetPresentDeviceTable(const CLQGUID& setupClass,
                                                           const std::vector<CString>& names);
LQACQUISITIONMANAGER_EXPORT void LQF_ClearPresentDeviceTables();
