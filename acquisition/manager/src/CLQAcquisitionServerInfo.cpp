/*
 * Holds the process-wide list of acquisition servers and the index of the current one, where -1
 * means none is selected. LoadConfig rebuilds the list from a text file and then selects the entry
 * named in the ActiveServer file; SaveConfig writes the current name back. The lookups by index
 * check against m_nServerCount, so it has to change together with m_entries. IsServerEnable opens
 * a server's library just long enough to call its ACQ_Check export.
 */
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqacquisitionmanager/LQAcquisitionTypes.h>

#include <lqbase/LQDriverLoader.h>

#include <cstdio>
#include <string>
#include <strings.h>

CLQAcquisitionServerInfo& LQF_GetAcquisitionServerInfo()
{
    static CLQAcquisitionServerInfo info;
    return info;
}

int CLQAcquisitionServerInfo::SetCurServerIndex(int index)
{
    // -1 is accepted and clears the selection. With three servers the range is -1 to 2, and a
    // refused index leaves the selection unchanged.
    if (index < -1 || index >= m_nServerCount)
        return 0;
    m_nCurIndex = index;
    return 1;
}

CString CLQAcquisitionServerInfo::GetCurServerFile() const { return GetServerFile(m_nCurIndex); }

void CLQAcquisitionServerInfo::SetCurSever(const CString& name)
{
    // The first match wins, and an unknown name leaves the index as it was, which is -1 when
    // LoadConfig calls this.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name == name) {
            m_nCurIndex = static_cast<int>(i);
            return;
        }
}

CString CLQAcquisitionServerInfo::GetServerName(int index) const
{
    return index >= 0 && index < m_nServerCount ? m_entries[static_cast<std::size_t>(index)].name : CString();
}

CString CLQAcquisitionServerInfo::GetServerFile(int index) const
{
    return index >= 0 && index < m_nServerCount ? m_entries[static_cast<std::size_t>(index)].file : CString();
}

CString CLQAcquisitionServerInfo::GetServerPath(int index) const
{
    // The two parts are joined without adding a separator.
    return index >= 0 && index < m_nServerCount ? m_strRootPath + GetServerFile(index) : CString();
}

int CLQAcquisitionServerInfo::IsServerEnable(int index) const
{
    if (index < 0 || index >= m_nServerCount)
        return 0;
    void* module = LQF_OpenDriverLibrary(m_strRootPath, GetServerFile(index));
    if (!module)
        return 0;
    auto check = reinterpret_cast<LQAcqCheckFn>(LQF_FindDriverExport(module, "ACQ_Check"));
    // The export has to run before the library is closed, since its code lives there. A library
    // without ACQ_Check counts as 0.
    const int present = check ? check() : 0;
    LQF_CloseDriverLibrary(module);
    return present;
}

int CLQAcquisitionServerInfo::RemoveServer(const CString& name)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (::strcasecmp(m_entries[i].name.GetString(), name.GetString()) == 0) {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
            --m_nServerCount;
            const int removed = static_cast<int>(i);
            // The index has to follow its entry. With A, B, C and C current (2), removing A gives
            // 1, which is still C; removing C itself gives -1.
            if (m_nCurIndex == removed)
                m_nCurIndex = -1;
            else if (m_nCurIndex > removed)
                --m_nCurIndex;
            break;
        }
    return 1;
}

LQStatus CLQAcquisitionServerInfo::LoadConfig(const CString& path)
{
    const CString listFile = path.IsEmpty() ? m_strConfigFile : path;
    if (listFile.IsEmpty())
        return LQACQ_NO_SERVER_LIST;
    // From here on the old list is gone, so a file that cannot be opened leaves no servers and no
    // selection, while the return above keeps the old list.
    m_entries.clear();
    m_nServerCount = 0;
    m_nCurIndex = -1;
    std::FILE* fp = std::fopen(listFile.GetString(), "r");
    if (!fp)
        return LQACQ_NO_SERVER_LIST;
    std::vector<std::string> lines;
    std::string line;
    bool cut = false;
    long total = 0;
    int c = 0;
    // Both limits bound the memory used: reading stops after kMaxListBytes, and the part of a line
    // beyond kMaxLineBytes is skipped up to its newline.
    while (total < kMaxListBytes && (c = std::fgetc(fp)) != EOF) {
        ++total;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            cut = false;
        } else if (!cut && line.size() < static_cast<std::size_t>(kMaxLineBytes)) {
            line.push_back(static_cast<char>(c));
        } else {
            cut = true;
        }
    }
    // A last line without a newline still counts.
    if (!line.empty())
        lines.push_back(line);
    std::fclose(fp);
    for (std::size_t i = 0; i < lines.size() && m_nServerCount < kMaxServers; ++i) {
        // "[Cam]" followed by "File Name=Cam.so" gives the name Cam and the file Cam.so. Lines
        // without a bracket pair are skipped.
        const std::size_t open = lines[i].find('[');
        const std::size_t close = open == std::string::npos ? open : lines[i].find(']', open);
        if (open == std::string::npos || close == std::string::npos)
            continue;
        Entry entry;
        entry.name = CString(lines[i].substr(open + 1, close - open - 1).c_str());
        // The next line is the file line, even when it looks like a name line itself.
        if (++i < lines.size()) {
            std::string fileLine = lines[i];
            // Text mode keeps the carriage return of a CRLF file on Linux, and it would become
            // part of the library name.
            if (!fileLine.empty() && fileLine.back() == '\r')
                fileLine.pop_back();
            const std::size_t equals = fileLine.find('=');
            if (equals != std::string::npos)
                entry.file = CString(fileLine.substr(equals + 1).c_str());
        }
        m_entries.push_back(entry);
        ++m_nServerCount;
    }
    CString active;
    // The list is complete by now, so LQACQ_NO_ACTIVE_SERVER leaves the servers loaded with none
    // selected.
    if (!LQF_ReadActiveDeviceName((m_strPropertyPath + "ActiveServer").GetString(), active) ||
        active.IsEmpty())
        return LQACQ_NO_ACTIVE_SERVER;
    SetCurSever(active);
    return LQ_SUCCESS;
}

LQStatus CLQAcquisitionServerInfo::SaveConfig()
{
    return LQF_WriteActiveDeviceName((m_strPropertyPath + "ActiveServer").GetString(), GetCurServerName())
               ? LQ_SUCCESS
               : LQ_FAILURE;
}
