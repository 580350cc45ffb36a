#pragma once
// One user-data row of a report as the report program reads it.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/LQInfoItemType.h>

#include <mfc/CString.h>

class LQREPORTMANAGER_EXPORT CLQInfoItem
{
public:
    // The keyword of a row type in report files: "DATE", "USER_DEFINE", or "TEXT" for any other value.
    static CString GetInfoItemTypeString(LQInfoItemType type);
};
