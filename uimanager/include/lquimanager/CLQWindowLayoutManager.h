#pragma once
// The list of window layouts, kept in "WindowLayout.cfg" of a "Layout" folder: per layout a line
// "[name]" and a line with its id (braced, upper case). A list without entries, and a list file that
// cannot be opened, give the default entry "Current Layout" {09163E12-3C1D-46E7-A8AA-DC90CEACB187}.

#include <lquimanager/CLQWindowLayout.h>

#include <vector>

class LQUIMANAGER_EXPORT CLQWindowLayoutManager
{
public:
    static constexpr const char* kListFile = "WindowLayout.cfg";
    static constexpr const char* kDefaultID = "{09163E12-3C1D-46E7-A8AA-DC90CEACB187}";
    // Lines longer than this are skipped; a longer file is read no further.
    static constexpr std::size_t kMaxLine = 4096;
    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

    CLQWindowLayoutManager() = default;
    CLQWindowLayoutManager(const CLQWindowLayoutManager&) = delete;
    CLQWindowLayoutManager& operator=(const CLQWindowLayoutManager&) = delete;
    virtual ~CLQWindowLayoutManager() = default;

    // The layout folder becomes folder + "Layout/" (created when missing); the list is read from the file
    // named (useName) or "WindowLayout.cfg" there. An entry whose id line is an identifier text keeps
    // that id (and id text); another gets a new id. Always 1.
    LQStatus Load(const CString& folder, BOOL useName = FALSE, const CString& fileName = CString());
    // Replaces "WindowLayout.cfg" of the layout folder (the old file stays when the write fails): 1, or
    // -3 when it cannot be written.
    LQStatus Save();

    void AddLayout(CLQWindowLayout& layout);
    int GetLayoutCount() const { return static_cast<int>(m_layouts.size()); }
    // CInvalidArgException outside the list.
    CLQWindowLayout& GetLayout(int index);
    // The first layout with that id; null when none.
    CLQWindowLayout* GetLayout(const CLQGUID& id);
    // CInvalidArgException outside the list.
    void DeleteLayout(int index);
    void DeleteLayout(const CLQGUID& id);
    // Deletes a file of the layout folder; FALSE for a path elsewhere or a file that cannot go.
    BOOL DeleteConfigFile(const CString& path);

    CString GetLayoutFolder() const { return m_strLayoutFolder; }

private:
    void AddDefault();

    std::vector<CLQWindowLayout> m_layouts;
    CString m_strLayoutFolder;
};
