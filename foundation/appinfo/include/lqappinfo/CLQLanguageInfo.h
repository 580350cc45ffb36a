#pragma once
// The display languages found as ".lf" files in a folder (normally the program's "UI" folder).

#include <lqappinfo/lqappinfo_export.h>

#include <lqappinfo/CLQLanguageInfoItem.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <vector>

class LQAPPINFO_EXPORT CLQLanguageInfo
{
public:
    // Replaces the list by the languages of `folder`'s ".lf" files (sorted by file name). Sets the loaded
    // flag even when nothing is found. 1 when at least one file was found, else 0.
    int LoadLanguageInfo(const CString& folder);
    int IsLanguageInfoLoaded() const { return m_loaded; }
    int GetLanguageInfoCount() const { return static_cast<int>(m_items.size()); }
    // Copy of the first item with that language id; the id -1 item when there is none.
    CLQLanguageInfoItem GetItem(UINT languageId) const;
    // Copy of the item at `index`; the id -1 item outside 0 .. count - 1.
    CLQLanguageInfoItem GetItem(int index) const;

    // Parses the text of one ".lf" file (exposed for the loader and its tests).
    static CLQLanguageInfoItem ParseLanguageFile(const CString& text);

private:
    std::vector<CLQLanguageInfoItem> m_items;
    int m_loaded = 0;
};

// The process-wide language list.
LQAPPINFO_EXPORT CLQLanguageInfo& LQF_GetLanguageInfo();
