#pragma once
// The report manager: sends result tables to their outputs. Here the CSV output.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQReportTable.h>

#include <mfc/CString.h>

#include <functional>

class LQREPORTMANAGER_EXPORT CLQReportManager
{
public:
    // Shows a written file to the user.
    using FileOpener = std::function<void(const CString& path)>;

    CLQReportManager() = default;
    CLQReportManager(const CLQReportManager&) = delete;
    CLQReportManager& operator=(const CLQReportManager&) = delete;
    virtual ~CLQReportManager() = default;

    // Replaces `path` with the table as CSV (RFC 4180: a field holding a comma, quote, CR or LF is quoted
    // with its quotes doubled; CR LF line ends; texts as stored, UTF-8): the header line, then the first w
    // cells of every row, w being the first row's cell count (a shorter row gets empty fields). A text
    // that starts with "=", "+", "-" or "@" and is not a number gets a leading apostrophe, so no cell runs
    // as a formula. Then opens the file. 1 on success; 0 for an empty path or a file that cannot be
    // written (nothing opened).
    int SaveAsCSV(const CLQReportTable& table, const CString& path);

    // The CSV text SaveAsCSV writes.
    static CString FormatCSV(const CLQReportTable& table);
    // One field as written.
    static CString FormatCSVField(const CString& text);

    // Null brings back the default, the desktop's handler for the file (nothing without a GUI).
    void SetFileOpener(FileOpener opener);

private:
    FileOpener m_opener;
};

LQREPORTMANAGER_EXPORT CLQReportManager& LQF_GetReportManager();
