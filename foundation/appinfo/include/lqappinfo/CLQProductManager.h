#pragma once
// The process-wide list of product records and the one selected as global by the main program.

#include <lqappinfo/lqappinfo_export.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/LQProduct.h>

#include <vector>

class LQAPPINFO_EXPORT CLQProductManager
{
public:
    CLQProductManager();
    ~CLQProductManager();
    CLQProductManager(const CLQProductManager&) = delete;
    CLQProductManager& operator=(const CLQProductManager&) = delete;

    // The record of `product`; null when the manager holds none.
    CLQAppInfo* GetAppInfo(LQProduct product);
    // Copies `info` over the stored record of the same product; nothing when there is none.
    void SetAppInfo(const CLQAppInfo& info);
    // Selects the record of `product` as global (null for an unknown product).
    void SetGlobalAppInfo(LQProduct product);
    CLQAppInfo* GetGlobalAppInfo() const { return m_global; }
    int IsGlobalAppInfoSet() const { return m_global ? 1 : 0; }

protected:
    void Initialize();

private:
    std::vector<CLQAppInfo*> m_records;
    CLQAppInfo* m_global = nullptr;
};

LQAPPINFO_EXPORT CLQProductManager& LQF_GetProductManager();
// The selected record. Before the main program selects one this is an empty, uninitialised record
// rather than a dangling reference.
LQAPPINFO_EXPORT CLQAppInfo& LQF_GetGlobalAppInfo();
