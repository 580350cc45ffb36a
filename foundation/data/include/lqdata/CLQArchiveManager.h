#pragma once
// Archive files: the header "LQ ARCHIVE MANAGER", a float version, then the root elements, each a
// tree of named elements with typed attributes (little-endian throughout).

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/lqdata_export.h>

#include <mfc/CString.h>

#include <cstdio>
#include <vector>

class LQStream;

class LQDATA_EXPORT CLQArchiveManager
{
public:
    CLQArchiveManager();
    CLQArchiveManager(const CLQArchiveManager&) = delete;
    ~CLQArchiveManager();

    void RemoveAll();
    void Initialize() { RemoveAll(); }
    CLQArchiveElement* NewElement();
    static CLQArchiveAttribute* NewAttribute(); // ownership mark 0
    CLQArchiveElement* AddRootElement(const char* name);
    // Empty name: the first root.
    CLQArchiveElement* GetRootElement(const char* name) const;
    int GetRootCount() const { return static_cast<int>(m_roots.size()); }
    // Parent null: appended to the roots. Returns the root count.
    int AddChild(CLQArchiveElement* parent, CLQArchiveElement* child);
    CLQArchiveElement* AddChild(CLQArchiveElement* parent, const char* name);
    int AppendNeighbour(CLQArchiveElement* element, CLQArchiveElement* other);
    int RemoveElement(CLQArchiveElement* element);
    // For elements and attributes in no list.
    int DeleteElement(CLQArchiveElement* element);
    int DeleteAttribute(CLQArchiveAttribute* attribute);
    CLQArchiveManager& operator=(const CLQArchiveManager& other);

    // Writes the whole tree. By path: into a temporary file beside the target that then replaces it,
    // so the old file stays whole when anything fails; 0 on any failure. Stream forms: 0 when a write
    // failed.
    int Write(const char* path) const;
    int Write(LQProcFileCallback proc, void* user) const;
    int Write(HANDLE file) const;
    int Write(std::FILE* fp) const;
    // Reads a whole file; returns the number of roots read (0: failure). The tree is emptied first,
    // except when the path cannot be opened. A cut-off or damaged file gives the part read before
    // the damage, and GetReadStatus() says Damaged; counts never reach beyond the bytes present.
    int Read(const char* path);
    int Read(LQProcFileCallback proc, void* user);
    int Read(HANDLE file);
    int Read(std::FILE* fp);

    // How the last read found its input (the stream forms too). Complete: the header matched, every
    // count was met by whole records and, where the input's size is known, no byte follows the last
    // root. Damaged: anything else (wrong header, a count promising more than the bytes hold, a cut
    // record, a negative count, nesting beyond CLQArchiveElement::kMaxReadDepth, trailing bytes).
    // Unopened: the path could not be opened. A manager that has read nothing is Complete.
    enum class ReadStatus
    {
        Complete,
        Damaged,
        Unopened
    };
    ReadStatus GetReadStatus() const { return m_readStatus; }
    bool IsDamaged() const { return m_readStatus == ReadStatus::Damaged; }

    // The read for stored user data, which a partial file must never replace: as Read(path), but a
    // damaged file is refused whole. The tree is then emptied, the file is copied beside itself as
    // "<path>.damaged" (replacing an older copy) so that the next save cannot take what the user may
    // still recover, and 0 is returned with IsDamaged() true. A caller reports the refusal its own way.
    int ReadWhole(const char* path);
    // Copies the file at path to "<path>.damaged" (owner-only, written whole or not at all); 1 when copied
    // or when that copy already holds the same bytes. A file above 64 MiB is renamed to it instead.
    static int KeepDamagedCopy(const char* path);

    int ReadXML(const char*) { return 0; }
    int WriteXML(const char*) const { return 0; }

    float GetVersion() const { return m_version; }
    CString GetPath() const { return m_path; }

    int ReadFrom(LQStream& in);
    int WriteTo(LQStream& out) const;

private:
    friend class CLQArchiveElement;

    float m_version = 1.0f;
    ReadStatus m_readStatus = ReadStatus::Complete;
    CString m_path;
    LQArchiveElementList m_roots;
};
