/*
 * Keeps a report table as a list of row pointers that it owns and deletes. Copies are deep, and
 * columns are added or read by walking the rows. GetRow and GetColumn append to the caller's row
 * without clearing it first.
 */
#include <lqreportmanager/CLQReportTable.h>

#include <algorithm>

void CLQReportTable::RemoveAll()
{
    for (CLQReportTableRow* row : m_rows) {
        if (row)
            row->RemoveAll();
        delete row;
    }
    m_rows.clear();
}

CLQReportTable* CLQReportTable::GetClone() const
{
    auto* clone = new CLQReportTable;
    *clone = *this;
    return clone;
}

CLQReportTable& CLQReportTable::operator=(const CLQReportTable& other)
{
    if (this == &other)
        return *this;
    // The self-assignment test must come first, as this deletes the rows about to be cloned. A
    // null row becomes an empty one in the copy.
    RemoveAll();
    for (const CLQReportTableRow* row : other.m_rows)
        m_rows.push_back(row ? row->GetClone() : new CLQReportTableRow);
    return *this;
}

void CLQReportTable::AddColumn(const CLQReportTableRow* column)
{
    if (!column)
        return;
    // Surplus cells or rows are left alone: two cells against three rows extend rows 0 and 1.
    const INT_PTR count = std::min<INT_PTR>(GetRowCount(), column->GetSize());
    for (INT_PTR j = 0; j < count; ++j) {
        if (m_rows[static_cast<std::size_t>(j)])
            m_rows[static_cast<std::size_t>(j)]->Add(column->GetAt(j));
    }
}

CSize CLQReportTable::GetSize() const
{
    // The width is that of the first row; other rows may differ.
    const int width = m_rows.empty() || !m_rows.front() ? 0 : static_cast<int>(m_rows.front()->GetSize());
    return CSize(width, GetRowCount());
}

int CLQReportTable::GetRow(int i, CLQReportTableRow* out) const
{
    if (!out || i < 0 || i >= GetRowCount())
        return 0;
    if (const CLQReportTableRow* row = m_rows[static_cast<std::size_t>(i)])
        out->Append(*row);
    return 1;
}

int CLQReportTable::GetColumn(int i, CLQReportTableRow* out) const
{
    if (!out || i < 0 || m_rows.empty())
        return 0;
    // Every row is checked before anything is added, so a failure leaves out untouched.
    for (const CLQReportTableRow* row : m_rows) {
        if (!row || i >= row->GetSize())
            return 0;
    }
    for (const CLQReportTableRow* row : m_rows)
        out->Add(row->GetAt(i));
    return 1;
}
