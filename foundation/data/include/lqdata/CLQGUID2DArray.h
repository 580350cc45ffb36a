#pragma once
// A list of identifier lists. On an archive element it is one child per row, named "0", "1", ...,
// each holding its row as CLQGUIDArray does.

#include <lqdata/lqdata_export.h>

#include <lqdata/CLQGUIDArray.h>

#include <mfc/CArray.h>

class CLQArchiveElement;

class LQDATA_EXPORT CLQGUID2DArray : public CArray<CLQGUIDArray, const CLQGUIDArray&>
{
public:
    CLQGUID2DArray() = default;
    CLQGUID2DArray(const CLQGUID2DArray& other) : CArray() { *this = other; }
    ~CLQGUID2DArray() override;

    int GetCount() const { return static_cast<int>(GetSize()); }
    CLQGUID2DArray& operator=(const CLQGUID2DArray& other);

    // Adds a child per row. Always 1.
    int Write(CLQArchiveElement* element) const;
    // Appends one row per child index (empty when no child has that name), after the rows already
    // here. Always 1.
    int Read(CLQArchiveElement* element);
};
