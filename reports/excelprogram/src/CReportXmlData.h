#pragma once
// The report data of one run, read from a report XML file: the workbook's paths and sheet names, the
// cell items (user data and visible result rows, in reading order) and the image items.

#include <mfc/CString.h>

#include <cstdint>
#include <vector>

struct ReportCellItem
{
    CString cell;
    CString data;
};

struct ReportImageItem
{
    CString cell;
    CString type;
    CString path;
    CString imageType;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Where a run shows its progress and log: the main dialog's progress bar and log edit.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;
    virtual void Log(const CString& line) = 0;
    virtual void SetProgressRange(int lower, int upper) = 0;
    virtual void StepProgress() = 0;
};

class CReportXmlData
{
public:
    // Clears the data; the output binding stays.
    void Clear();
    void Bind(ReportOutput* output) { m_output = output; }

    // false for a file that cannot be read, is not well formed or has no REPORT element.
    bool Read(const CString& path);
    // The same on bytes in memory.
    bool ReadMemory(const char* data, std::size_t size);

    // "12abc" reads 12, a text without leading digits (blanks apart) 0, so never a negative; the number
    // saturates instead of overflowing.
    static std::int32_t LeadingNumber(const CString& text);

    CString m_strPath;
    CString m_strModel;
    CString m_strSheet;
    CString m_strDataSheet;
    std::vector<ReportCellItem> m_cells;
    std::vector<ReportImageItem> m_images;

private:
    void Log(const CString& line);
    void Step();
    bool ReadDocument(const void* document);

    ReportOutput* m_output = nullptr;
};
