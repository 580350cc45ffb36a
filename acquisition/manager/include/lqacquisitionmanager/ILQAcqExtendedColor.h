#pragma once
// Colour settings a camera's own device property class may add to the common ones: a gray mode and three
// colour ranges (a camera's extended colour controls). A settings window finds them through
// LQF_GetAcqExtendedColor; a property without them leaves those controls disabled.

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>
#include <lqacquisitionmanager/CLQAcquisitionValueProperties.h>

class CLQAcquisitionDeviceProperty;

class LQACQUISITIONMANAGER_EXPORT ILQAcqExtendedColor
{
public:
    static constexpr int kColorRanges = 3;

    virtual ~ILQAcqExtendedColor();
    // 1 while the camera delivers gray frames.
    virtual int& GrayMode() = 0;
    // Range `index` (0 to kColorRanges - 1); callers keep to that range.
    virtual CLQAcquisitionRangeProperty& ColorRange(int index) = 0;
};

// The extended colour settings of the property; null without a property or when its class has none.
LQACQUISITIONMANAGER_EXPORT ILQAcqExtendedColor*
LQF_GetAcqExtendedColor(CLQAcquisitionDeviceProperty* property);

// The registered window message (RegisterWindowMessage) a camera plug-in sends when the camera moved its
// colour settings itself (after its white balance): windows showing them read the property again.
constexpr char kLQAcqSetPositionMessage[] = "Tolvan SET POSITION";
