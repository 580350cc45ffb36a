#pragma once
// The diagram file (".df"): an archive whose root "Gavrel Diagram File" holds "File Version" (1), the open
// programs of the program logic manager but the active one, each with its own stored form and the stored
// forms of its measures (so a measured element comes back with its points and results), and the coordinate
// systems. A file is read whole into the object first; nothing of the engine changes until Apply.

#include <mfc/CString.h>
#include <win32/Types.h>

#include <memory>
#include <vector>

class CGEProgramBase;
class CLQArchiveManager;

class CGVLDiagramFile
{
public:
    static constexpr const char* kRoot = "Gavrel Diagram File";
    static constexpr int kVersion = 1;
    // Larger files are refused before anything is read.
    static constexpr long long kMaxFileBytes = 256LL * 1024 * 1024;

    CGVLDiagramFile();
    ~CGVLDiagramFile();
    CGVLDiagramFile(const CGVLDiagramFile&) = delete;
    CGVLDiagramFile& operator=(const CGVLDiagramFile&) = delete;

    // Writes the engine's open programs and coordinate systems through a temporary file beside the path:
    // FALSE when nothing was written (an older file stays as it was).
    static BOOL Write(const CString& path);

    // Reads the whole file into this object: FALSE (the object empty) for a file that cannot be opened, is
    // larger than kMaxFileBytes, damaged, has another root or a version below 1, or holds a program or
    // measure that does not read back.
    BOOL Read(const CString& path);
    int GetProgramCount() const { return static_cast<int>(m_programs.size()); }

    // After a successful Read: the engine's coordinate systems are replaced by those read and the programs
    // join the program logic manager (which owns them from now on), their measures' shapes the
    // measure-object manager. The programs are appended to `added`; the object is empty afterwards.
    void Apply(std::vector<CGEProgramBase*>& added);

private:
    void Clear();

    std::unique_ptr<CLQArchiveManager> m_archive;
    std::vector<std::unique_ptr<CGEProgramBase>> m_programs;
};
