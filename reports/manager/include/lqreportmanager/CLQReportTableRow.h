#pragma once
// A row of report cells held by value.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQReportTableItem.h>

#include <mfc/CArray.h>

class LQREPORTMANAGER_EXPORT CLQReportTableRow : public CArray<CLQReportTableItem>
{
public:
    CLQReportTableRow() = default;
    CLQReportTableRow(const CLQReportTableRow& other) : CArray<CLQReportTableItem>(other) {}

    virtual void RemoveAll() { CArray<CLQReportTableItem>::RemoveAll(); }
    // A new row with copies of the cells, owned by the caller.
    virtual CLQReportTableRow* GetClone() const { return new CLQReportTableRow(*this); }
    // Empties this row, then appends copies of the other's cells.
    virtual CLQReportTableRow& operator=(const CLQReportTableRow& other)
    {
        if (this != &other) {
            RemoveAll();
            Append(other);
        }
        return *this;
    }
};
