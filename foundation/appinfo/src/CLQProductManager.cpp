#include <lqappinfo/CLQProductManager.h>

CLQProductManager::CLQProductManager() { Initialize(); }

CLQProductManager::~CLQProductManager()
{
    m_global = nullptr;
    for (CLQAppInfo* record : m_records)
        delete record;
    m_records.clear();
}

void CLQProductManager::Initialize()
{
    auto* record = new CLQAppInfo;
    record->LoadDefaultInfo(LQPRODUCT_QUENDAL);
    m_records.push_back(record);
}

CLQAppInfo* CLQProductManager::GetAppInfo(LQProduct product)
{
    for (CLQAppInfo* record : m_records)
        if (record->GetProduct() == product)
            return record;
    return nullptr;
}

void CLQProductManager::SetAppInfo(const CLQAppInfo& info)
{
    if (CLQAppInfo* record = GetAppInfo(info.GetProduct()))
        *record = info;
}

void CLQProductManager::SetGlobalAppInfo(LQProduct product) { m_global = GetAppInfo(product); }

CLQProductManager& LQF_GetProductManager()
{
    static CLQProductManager manager;
    return manager;
}

CLQAppInfo& LQF_GetGlobalAppInfo()
{
    if (CLQAppInfo* global = LQF_GetProductManager().GetGlobalAppInfo())
        return *global;
    static CLQAppInfo unselected;
    return unselected;
}
