#pragma once
// The result names of one kind, in order; the list owns its entries. Archive form: int attribute
// "Result String" (the kind) and a child "Result String Array" with one child per entry ("0", "1", ...).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultString.h>
#include <gaugeengine/GEResultString.h>

#include <mfc/CArray.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEResultStringPtrArray : public CArray<CGEResultString*, CGEResultString*>
{
public:
    CGEResultStringPtrArray() = default;
    CGEResultStringPtrArray(const CGEResultStringPtrArray& other) : CArray() { *this = other; }
    ~CGEResultStringPtrArray() override;

    // Deletes its entries, then takes the other's kind and clones of its entries.
    CGEResultStringPtrArray& operator=(const CGEResultStringPtrArray& other);

    GEResultString GetResultString() const { return m_kind; }
    void SetResultString(GEResultString kind) { m_kind = kind; }

    // The first entry with the id, or null.
    CGEResultString* FindResult(const CLQGUID& id) const;
    // 1 with the first entry's name copied, 0 when no entry has the id.
    int GetResultName(const CLQGUID& id, CString& name) const;
    void DeleteAll();

    // Replaces the entries; 0 for a null element or without "Result String Array" (then empty).
    int Read(CLQArchiveElement* element);
    // 1, or 0 for a null element.
    int Write(CLQArchiveElement* element);

private:
    GEResultString m_kind = GERS_NONE;
};
