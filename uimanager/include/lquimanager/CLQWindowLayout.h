#pragma once
// One saved layout of the main program's docking panes: an id, a name, and beside the list file its
// docking state (a registry export, "<base>.reg") and preview ("<base>.bmp"). The base is the id text
// when it is a braced 38-character identifier text, else the id's own text: nothing else becomes a file
// name.

#include <lquimanager/lquimanager_export.h>

#include <lqbase/LQStatus.h>
#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CLQWindowLayoutManager;

class LQUIMANAGER_EXPORT CLQWindowLayout
{
public:
    // A new unique id, empty id text and name.
    CLQWindowLayout();
    CLQWindowLayout(const CLQWindowLayout&) = default;
    CLQWindowLayout& operator=(const CLQWindowLayout&) = default;
    virtual ~CLQWindowLayout();

    void SetID(const CLQGUID& id) { m_id = id; }
    CLQGUID GetID() const { return m_id; }
    void SetID(const CString& idText) { m_strID = idText; }
    CString GetIDString() const { return m_strID; }
    void SetName(const CString& name) { m_strName = name; }
    CString GetName() const { return m_strName; }
    void SetManager(CLQWindowLayoutManager* manager) { m_pManager = manager; }
    CLQWindowLayoutManager* GetManager() const { return m_pManager; }

    // Layout folder + base + (" " + suffix when the suffix is not empty) + ".reg".
    CString GetConfigFilePath(const CString& suffix = CString()) const;
    CString GetBitmapFilePath() const;
    // The base of the file names (see above).
    CString GetFileBase() const;

    // Writes the key (a path below "HKEY_CURRENT_USER\") with its values and subkeys into the file,
    // replacing it whole; done on return. FALSE when the key cannot be read or the file written.
    static BOOL Save(const CString& key, const CString& file);
    // Puts a file Save wrote back: the key it names is replaced by exactly what the file holds. Only keys
    // below the product's registry root are written; a file that is not such an export, is larger than
    // kMaxFileBytes or names another key changes nothing and gives FALSE.
    static BOOL Load(const CString& file);
    static constexpr std::size_t kMaxFileBytes = std::size_t(16) << 20;

    // A braced upper- or lower-case identifier text of 38 characters.
    static bool IsIDText(const CString& text);

private:
    CLQGUID m_id;
    CString m_strID;
    CString m_strName;
    CLQWindowLayoutManager* m_pManager = nullptr;
};
