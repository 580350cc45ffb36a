#pragma once
// A pointer array of overlay objects; it never deletes them. Indexes outside the array throw
// CInvalidArgException. Elements change only through the operations below (no writable element
// references), so that the index by ID behind Find stays exact.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CArray.h>

#include <memory>

class CLQGraphicObjectBase;

class LQDISPLAY_EXPORT CLQGraphicObjectPtrArray : private CArray<CLQGraphicObjectBase*, CLQGraphicObjectBase*>
{
    using Base = CArray<CLQGraphicObjectBase*, CLQGraphicObjectBase*>;

public:
    CLQGraphicObjectPtrArray();
    CLQGraphicObjectPtrArray(const CLQGraphicObjectPtrArray& other);
    CLQGraphicObjectPtrArray(CLQGraphicObjectPtrArray&& other) noexcept;
    CLQGraphicObjectPtrArray& operator=(const CLQGraphicObjectPtrArray& other);
    CLQGraphicObjectPtrArray& operator=(CLQGraphicObjectPtrArray&& other) noexcept;
    ~CLQGraphicObjectPtrArray() override;

    using Base::GetCount;
    using Base::GetSize;
    using Base::GetUpperBound;
    using Base::IsEmpty;

    CLQGraphicObjectBase* GetAt(INT_PTR i) const { return Base::GetAt(i); }
    CLQGraphicObjectBase* operator[](INT_PTR i) const { return Base::GetAt(i); }
    CLQGraphicObjectBase* const* GetData() const { return Base::GetData(); }
    CLQGraphicObjectBase* const* begin() const { return Base::begin(); }
    CLQGraphicObjectBase* const* end() const { return Base::end(); }

    void SetAt(INT_PTR i, CLQGraphicObjectBase* object);
    void SetAtGrow(INT_PTR i, CLQGraphicObjectBase* object);
    // Grown elements are null.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1);
    INT_PTR Add(CLQGraphicObjectBase* object);
    INT_PTR Append(const CLQGraphicObjectPtrArray& src);
    void Copy(const CLQGraphicObjectPtrArray& src);
    void InsertAt(INT_PTR i, CLQGraphicObjectBase* object, INT_PTR count = 1);
    void InsertAt(INT_PTR start, const CLQGraphicObjectPtrArray* src);
    void RemoveAt(INT_PTR i, INT_PTR count = 1);
    void RemoveAll();
    void FreeExtra() { Base::FreeExtra(); }

    // The first non-null object with the ID, or null. Looked up by hash once the array has been
    // searched; objects renamed while held are picked up on the next search.
    CLQGraphicObjectBase* Find(const CLQGUID& id) const;
    // Position of the first element equal to the pointer, or -1.
    INT_PTR IndexOf(const CLQGraphicObjectBase* object) const;
    // Removes every element equal to the pointer (null too); never reads the object. The count removed.
    INT_PTR RemoveObject(const CLQGraphicObjectBase* object);

    // An object that is or was indexed changed its ID: every index checks its IDs again on its next
    // search. Called by CLQGraphicObjectBase.
    static void NoteRenamed();

private:
    struct Index;

    void indexAdd(CLQGraphicObjectBase* object) const;
    void indexRemove(const CLQGraphicObjectBase* object) const;
    void indexRemoveRange(INT_PTR from, INT_PTR to) const;
    Index& index() const;

    // Built on the first search, then kept up to date by every change.
    mutable std::unique_ptr<Index> m_index;
};
