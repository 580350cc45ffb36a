#pragma once
// An ordered list of identifiers (duplicates allowed) with lookup by value. On an archive element it
// is one GUID attribute (tag 101) per identifier, named "0", "1", ... in list order.

#include <lqdata/lqdata_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CArray.h>

class CLQArchiveElement;

class LQDATA_EXPORT CLQGUIDArray : public CArray<CLQGUID, const CLQGUID&>
{
public:
    CLQGUIDArray() = default;
    CLQGUIDArray(const CLQGUIDArray& other) : CArray() { *this = other; }
    ~CLQGUIDArray() override;

    int GetCount() const { return static_cast<int>(GetSize()); }
    // Index of the first equal identifier, -1 when none.
    int Find(const CLQGUID& id) const;
    // Removes the first equal identifier: 1, or 0 when none.
    int Remove(const CLQGUID& id);
    CLQGUIDArray& operator=(const CLQGUIDArray& other);

    // Appends the attributes (those already there are kept); a null element adds nothing. Always 1.
    int Write(CLQArchiveElement* element) const;
    // Empties the list and appends one identifier per attribute: its value when it is a GUID cell of 16
    // bytes, else the nil identifier. Always 1.
    int Read(CLQArchiveElement* element);
};

// One process-wide empty list, emptied on every call (UI thread).
LQDATA_EXPORT CLQGUIDArray& LQGUIDArray_NULL();
