/*
 * Clones a hardness report setting; the caller owns the heap copy.
 */
#include <lqreportmanager/CLQHardnessReportSettingProperty.h>

CLQReportSettingProperty* CLQHardnessReportSettingProperty::GetClone() const
{
    auto* clone = new CLQHardnessReportSettingProperty;
    *clone = *this;
    return clone;
}
