#pragma once
// The camera server list: named entries, each pointing to a camera plug-in file, read from
// "AcquisitionDevice.cfg" in the plug-in folder, and the active one remembered in "ActiveServer" of the
// property folder. One process-wide object (LQF_GetAcquisitionServerInfo).
//
// List file: a line holding "[" and "]" starts an entry named by the text between the first "[" and the
// first "]" after it (blanks kept); the line right after it, whatever it holds, gives the plug-in file:
// the text after its first "=" (empty without one). Other lines are skipped. Lines are cut at
// kMaxLineBytes, the file read up to kMaxListBytes, at most kMaxServers entries kept.

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>

#include <lqbase/LQStatus.h>

#include <mfc/CString.h>

#include <vector>

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionServerInfo
{
public:
    static constexpr int kMaxLineBytes = 4096;
    static constexpr int kMaxListBytes = 1 << 20;
    static constexpr int kMaxServers = 256;

    struct Entry
    {
        CString name;
        CString file;
    };

    // Folders end in "/"; paths are joined by plain concatenation.
    void SetRootPath(const CString& path) { m_strRootPath = path; }
    CString GetRootPath() const { return m_strRootPath; }
    void SetConfigFile(const CString& path) { m_strConfigFile = path; }
    CString GetConfigFile() const { return m_strConfigFile; }
    void SetPropertyPath(const CString& path) { m_strPropertyPath = path; }
    CString GetPropertyPath() const { return m_strPropertyPath; }

    int GetServerCount() const { return m_nServerCount; }
    // 0, index kept, for an index outside -1 .. count-1.
    int SetCurServerIndex(int index);
    int GetCurServerIndex() const { return m_nCurIndex; }
    CString GetCurServerName() const { return GetServerName(m_nCurIndex); }
    // Root folder followed by the current entry's file; empty when there is none.
    CString GetCurServerPath() const { return GetServerPath(m_nCurIndex); }
    CString GetCurServerFile() const;
    // The first entry named exactly so (case counts) becomes current; none: the index stays.
    void SetCurSever(const CString& name);
    CString GetServerName(int index) const; // empty outside 0 .. count-1
    CString GetServerPath(int index) const;
    CString GetServerFile(int index) const;
    // ACQ_Check of the server's plug-in, loaded only for the test: above 0 present; 0 for every failure
    // (also a file name that does not stay inside the root folder); a negative result as it came.
    int IsServerEnable(int index) const;
    // Takes out the first entry named so, ignoring case; the current index keeps pointing at the same
    // entry (-1 when it was removed). Neither file changes. Returns 1.
    int RemoveServer(const CString& name);

    // Reads the list (empty path: the stored list file) and the active-server file. LQACQ_NO_SERVER_LIST
    // when there is no list, LQACQ_NO_ACTIVE_SERVER when the active-server file is missing or empty;
    // else 1, also when no entry has the active name.
    LQStatus LoadConfig(const CString& path);
    // Writes the current server name into "ActiveServer" (no line end); 0 when it cannot be written.
    LQStatus SaveConfig();

    CLQAcquisitionServerInfo& operator=(const CLQAcquisitionServerInfo& other) = default;

private:
    CString m_strRootPath;
    CString m_strConfigFile;
    CString m_strPropertyPath;
    int m_nServerCount = 0;
    int m_nCurIndex = -1;
    std::vector<Entry> m_entries;
};

LQACQUISITIONMANAGER_EXPORT CLQAcquisitionServerInfo& LQF_GetAcquisitionServerInfo();
