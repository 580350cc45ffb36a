#pragma once
// The process-wide list of report macros (after Initialize: 1 "DATE", 2 "NUMBER"); it owns its items.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQReportMacroItem.h>

#include <mfc/CString.h>

#include <vector>

class LQREPORTMANAGER_EXPORT CLQReportMacroManager
{
public:
    CLQReportMacroManager() = default;
    CLQReportMacroManager(const CLQReportMacroManager&) = delete;
    CLQReportMacroManager& operator=(const CLQReportMacroManager&) = delete;
    virtual ~CLQReportMacroManager();

    // Appends the two macros.
    void Initialize();
    void AddItem(unsigned int id, const CString& keyword);
    void RemoveAll();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Null when i is not an item index.
    CLQReportMacroItem* GetItem(int i) const;
    // First item of that id, or of exactly that keyword; null when none matches.
    CLQReportMacroItem* FintItem(unsigned int id) const;
    CLQReportMacroItem* FintItem(const CString& keyword) const;
    const std::vector<CLQReportMacroItem*>& GetReportMacroArray() const { return m_items; }
    // Id 1: the current local date as "%j-%m-%d" (day of the year, month, day); other ids: empty.
    static CString GetFormatString(unsigned int id);

private:
    std::vector<CLQReportMacroItem*> m_items;
};

LQREPORTMANAGER_EXPORT CLQReportMacroManager& LQF_GetReportMacroManager();
