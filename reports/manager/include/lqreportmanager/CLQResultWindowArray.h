#pragma once
// The result columns of one kind offered to an Excel grid, with the column count.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQResultWindowItem.h>

#include <mfc/CArray.h>

class LQREPORTMANAGER_EXPORT CLQResultWindowArray : public CArray<CLQResultWindowItem>
{
public:
    CLQResultWindowArray() = default;
    CLQResultWindowArray(const CLQResultWindowArray& other) = default;

    int GetColumnCount() const { return m_nColumnCount; }
    void SetColumnCount(int count) { m_nColumnCount = count; }

    // Empties the array, reads one item per child (child i named by the decimal i; a missing one gives a
    // new item), then "Column Count". Write: one child per item, then "Column Count". Both 1 (0 for null).
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;
    // Copies the column count and appends copies of the other's items to those held.
    CLQResultWindowArray& operator=(const CLQResultWindowArray& other);

private:
    int m_nColumnCount = 0;
};
