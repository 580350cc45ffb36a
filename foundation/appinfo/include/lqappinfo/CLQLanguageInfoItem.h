#pragma once
// One display language as described by its ".lf" file: id, short name and numbered texts.

#include <lqappinfo/lqappinfo_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <utility>
#include <vector>

class LQAPPINFO_EXPORT CLQLanguageInfoItem
{
public:
    static constexpr UINT kNoLanguage = 0xFFFFFFFFu;

    CLQLanguageInfoItem() = default;
    CLQLanguageInfoItem(const CLQLanguageInfoItem&) = default;
    CLQLanguageInfoItem& operator=(const CLQLanguageInfoItem&) = default;

    UINT GetID() const { return m_id; }
    void SetID(UINT id) { m_id = id; }
    // The short name used in resource-library file names (e.g. ENG).
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

    // Text of the first entry with `key`; empty when there is none.
    CString GetMenuString(UINT key) const;

    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    // Entry at `index` in file order; 0 outside 0 .. count - 1.
    int GetEntry(int index, UINT& key, CString& text) const;
    void AddEntry(UINT key, const CString& text) { m_entries.emplace_back(key, text); }

private:
    UINT m_id = kNoLanguage;
    CString m_name;
    std::vector<std::pair<UINT, CString>> m_entries;
};
