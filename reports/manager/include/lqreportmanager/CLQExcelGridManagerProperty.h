#pragma once
// An Excel grid model: the mapped cells and the basic, statistic and image results offered to the grid.
// Stored below a parent element as "Grid Item Array", "Basic Result Array", "Statistic Result Array" and
// "Image Result Array".

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQExcelGridItemArray.h>
#include <lqreportmanager/CLQResultWindowArray.h>

class LQREPORTMANAGER_EXPORT CLQExcelGridManagerProperty
{
public:
    CLQExcelGridManagerProperty() = default;
    CLQExcelGridManagerProperty(const CLQExcelGridManagerProperty&) = delete;
    ~CLQExcelGridManagerProperty() { m_arrGridItems.DeleteAll(); }

    // DeleteAll, then the four children (a missing one leaves its array empty). Both 1 (0 for null).
    int Read(const CLQArchiveElement* parent);
    int Write(CLQArchiveElement* parent) const;
    // Frees the grid items and empties the three result arrays.
    void DeleteAll();
    // Meant for a newly constructed target: grid items as new items without ids, result arrays appended.
    CLQExcelGridManagerProperty& operator=(const CLQExcelGridManagerProperty& other);

    CLQExcelGridItemArray* GetGridItemArray() { return &m_arrGridItems; }
    CLQResultWindowArray* GetBasicResultItemArray() { return &m_arrBasicResults; }
    CLQResultWindowArray* GetStatisticResultItemArray() { return &m_arrStatisticResults; }
    CLQResultWindowArray* GetImageResultItemArray() { return &m_arrImageResults; }

private:
    CLQExcelGridItemArray m_arrGridItems;
    CLQResultWindowArray m_arrBasicResults;
    CLQResultWindowArray m_arrStatisticResults;
    CLQResultWindowArray m_arrImageResults;
};
