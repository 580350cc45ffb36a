#pragma once
// A list of option data records. The list does not own its records by itself: DeleteAll, Read and
// operator= delete them; the destructor frees only the pointer storage.
// Archive form: one child per record named by its position ("0", "1", ...).

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CArray.h>

class CGEOptionDataBase;
class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEOptionDataPtrArray : public CArray<CGEOptionDataBase*, CGEOptionDataBase*>
{
public:
    CGEOptionDataPtrArray() = default;
    CGEOptionDataPtrArray(const CGEOptionDataPtrArray&) = delete;
    virtual ~CGEOptionDataPtrArray() = default;

    void DeleteAll();
    // DeleteAll, then one record per child, re-created by its stored option type; a child of a kind that
    // cannot be made is skipped. 0 with the list empty when the element has no child (or is null), else 1.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // DeleteAll, then a clone of each of the other's records.
    virtual CGEOptionDataPtrArray& operator=(const CGEOptionDataPtrArray& other);
};
