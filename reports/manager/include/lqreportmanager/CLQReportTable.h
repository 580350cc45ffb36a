#pragma once
// Results handed to the report writers: a header row and a list of rows of cells.
// Ownership: AddRow keeps the caller's pointer; RemoveAll deletes every row; the destructor frees only the
// list, so a caller that built the table from heap rows calls RemoveAll before the table goes away.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQReportTableRow.h>

#include <mfc/CSize.h>

#include <vector>

class LQREPORTMANAGER_EXPORT CLQReportTable
{
public:
    CLQReportTable() = default;
    CLQReportTable(const CLQReportTable&) = delete;
    virtual ~CLQReportTable() = default;

    // Deletes every row and empties the list; the header stays.
    virtual void RemoveAll();
    // A new table owning clones of the rows, with an empty header; owned by the caller.
    virtual CLQReportTable* GetClone() const;
    // RemoveAll, then clones of the other's rows (owned by this table); the header is not copied.
    virtual CLQReportTable& operator=(const CLQReportTable& other);

    void AddRow(CLQReportTableRow* row) { m_rows.push_back(row); }
    // Appends cell j of `column` to row j, for as many rows and cells as both have.
    void AddColumn(const CLQReportTableRow* column);
    // Width: the first row's cell count (0 without rows); height: the row count.
    CSize GetSize() const;
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // Appends copies of row i's cells to `out`; 0 (nothing appended) for an index out of range.
    int GetRow(int i, CLQReportTableRow* out) const;
    // Appends cell i of every row; 0 (nothing appended) when i is negative, there are no rows, or some row
    // has no cell i.
    int GetColumn(int i, CLQReportTableRow* out) const;
    CLQReportTableRow& GetHeader() { return m_header; }
    const CLQReportTableRow& GetHeader() const { return m_header; }

private:
    CLQReportTableRow m_header;
    std::vector<CLQReportTableRow*> m_rows;
};
