#include <lqacquisitionmanager/ILQAcqExtendedColor.h>

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

// Defined here so the interface's type information lives in this library, which the plug-ins' property
// classes and the windows casting to it share.
ILQAcqExtendedColor::~ILQAcqExtendedColor() = default;

ILQAcqExtendedColor* LQF_GetAcqExtendedColor(CLQAcquisitionDeviceProperty* property)
{
    return dynamic_cast<ILQAcqExtendedColor*>(property);
}
