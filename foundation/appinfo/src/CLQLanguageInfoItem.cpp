#include <lqappinfo/CLQLanguageInfoItem.h>

CString CLQLanguageInfoItem::GetMenuString(UINT key) const
{
    for (const auto& [k, text] : m_entries)
        if (k == key)
            return text;
    return CString();
}

int CLQLanguageInfoItem::GetEntry(int index, UINT& key, CString& text) const
{
    if (index < 0 || index >= GetEntryCount())
        return 0;
    key = m_entries[static_cast<std::size_t>(index)].first;
    text = m_entries[static_cast<std::size_t>(index)].second;
    return 1;
}
