/*
 * Keeps a list of report macros, each with an id and a keyword, and finds them by either. The
 * manager owns the items, and the pointers it returns stay valid until RemoveAll. One shared
 * manager serves the whole program.
 */
#include <lqreportmanager/CLQReportMacroManager.h>

#include <lqreportmanager/LQReportClock.h>

CLQReportMacroManager::~CLQReportMacroManager() { RemoveAll(); }

void CLQReportMacroManager::Initialize()
{
    AddItem(1, "DATE");
    AddItem(2, "NUMBER");
}

void CLQReportMacroManager::AddItem(unsigned int id, const CString& keyword)
{
    // Ids and keywords are not checked for repeats; with two alike, FintItem returns the one added
    // first.
    m_items.push_back(new CLQReportMacroItem(id, keyword));
}

void CLQReportMacroManager::RemoveAll()
{
    for (CLQReportMacroItem* item : m_items)
        delete item;
    m_items.clear();
}

CLQReportMacroItem* CLQReportMacroManager::GetItem(int i) const
{
    // An index out of range gives null instead of reading past the list.
    return i >= 0 && i < GetItemCount() ? m_items[static_cast<std::size_t>(i)] : nullptr;
}

CLQReportMacroItem* CLQReportMacroManager::FintItem(unsigned int id) const
{
    for (CLQReportMacroItem* item : m_items) {
        if (item->GetID() == id)
            return item;
    }
    return nullptr;
}

CLQReportMacroItem* CLQReportMacroManager::FintItem(const CString& keyword) const
{
    for (CLQReportMacroItem* item : m_items) {
        if (item->GetKeyword() == keyword)
            return item;
    }
    return nullptr;
}

CString CLQReportMacroManager::GetFormatString(unsigned int id)
{
    // Text comes back for id 1; any other id, 2 for NUMBER included, gives an empty string.
    return id == 1 ? LQF_FormatReportTime("%j-%m-%d") : CString();
}

CLQReportMacroManager& LQF_GetReportMacroManager()
{
    static CLQReportMacroManager manager;
    return manager;
}
