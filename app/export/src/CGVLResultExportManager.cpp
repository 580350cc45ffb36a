#include <quendalexport/CGVLResultExportManager.h>

#include <lqreportmanager/CLQReportUserDataProperty.h>

#include <mfc/CString.h>

namespace {
constexpr UINT IDS_USER_DATA_COMPANY = 760;
constexpr int kBuiltinRowTypes = 6;
} // namespace

void CGVLResultExportManager::LocalizeUserData(CLQReportUserDataProperty* userData)
{
    if (!userData)
        return;
    for (int i = 0; i < userData->GetCount(); ++i) {
        CLQInfoItem& row = userData->GetAt(i);
        const int type = row.GetType();
        if (type < 0 || type >= kBuiltinRowTypes)
            continue;
        CString name;
        if (name.LoadString(IDS_USER_DATA_COMPANY + type))
            row.SetName(name);
    }
}
