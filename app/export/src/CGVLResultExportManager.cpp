#include <quendalexport/CGVLResultExportManager.h>

#include <lqreportmanager/CLQReportUserDataProperty.h>

#include <mfc/CString.h>

namespace {
constexpr UINT IDS_USER_DATA_COMPANY = 760;
constexpr int kBuiltinRowTypes = 6;
// The windows' ids are also their pane ids and the string ids of their titles.
constexpr int kResultWindowIds[] = {137, 138, 139, 145};
} // namespace

void CGVLResultExportManager::Initialize()
{
    m_resultWindows.RemoveAll();
    for (int id : kResultWindowIds) {
        CLQResultWndItem item;
        item.m_strName.LoadString(static_cast<UINT>(id));
        item.m_nID = id;
        m_resultWindows.Add(item);
    }
}

// No result window exists yet.
int CGVLResultExportManager::GetResultRecordCount() const { return 0; }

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

CGVLResultExportManager& GetGVLResultExportManager()
{
    static CGVLResultExportManager manager;
    return manager;
}
