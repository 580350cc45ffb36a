#pragma once
// The mapped cells of an Excel grid model. The array owns the items it creates (Read, operator=) and
// DeleteAll frees every item; the destructor frees only the pointer storage.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQExcelGridItemData.h>

#include <mfc/CArray.h>

class LQREPORTMANAGER_EXPORT CLQExcelGridItemArray
    : public CArray<CLQExcelGridItemData*, CLQExcelGridItemData*>
{
public:
    CLQExcelGridItemArray() = default;
    CLQExcelGridItemArray(const CLQExcelGridItemArray&) = delete;

    // DeleteAll, then one new item per child (child i named by the decimal i). 1 (0 for null).
    virtual int Read(const CLQArchiveElement* element);
    // One child per item named by its index. 1 (0 for null).
    virtual int Write(CLQArchiveElement* element) const;
    void DeleteAll();
    // DeleteAll, then a new item assigned from each of the other's (no id, index -1).
    CLQExcelGridItemArray& operator=(const CLQExcelGridItemArray& other);
};
