/*
 * Keeps elements in a std::vector behind the framework's array interface, with signed sizes and
 * indexes. Methods that grow the array by one element, by a count or to a new size go through a
 * common reserve step, which decides how much spare room to add. Arguments that may refer to an
 * element of the same array are copied before the storage can move. References, pointers and
 * iterators obtained earlier are no longer valid once it has moved.
 */
#pragma once
// The framework's dynamic array. Indexed access outside 0..count-1 throws CInvalidArgException;
// growth follows the framework: by growBy when set, else by count/8 clamped to 4..1024.

#include <mfc/CObject.h>
#include <mfc/CString.h>
#include <mfc/Exceptions.h>

#include <win32/Types.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject
{
public:
    CArray() = default;
    CArray(const CArray&) = default;
    CArray(CArray&&) noexcept = default;
    // Copies the elements but keeps this array's own growth step, as Copy does. The copy
    // constructor and the moves take over the step as well.
    CArray& operator=(const CArray& other)
    {
        if (this != &other)
            m_data = other.m_data;
        return *this;
    }
    CArray& operator=(CArray&&) noexcept = default;
    ~CArray() override = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_data.empty(); }
    // -1 for an empty array, so a loop up to and including this bound runs zero times.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // Elements added by growing are value-initialised (zero for the scalar types).
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        // Checked first, so a refused call changes neither the elements nor the growth step.
        if (newSize < 0)
            AfxThrowInvalidArgException();
        // The default of -1 keeps the current step; 0 returns to growth that depends on the size.
        if (growBy >= 0)
            m_growBy = growBy;
        reserveFor(newSize);
        m_data.resize(static_cast<std::size_t>(newSize));
    }
    // Gives back spare capacity, though the standard library may ignore the request. RemoveAll by
    // contrast leaves the capacity in place for reuse.
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR i) const { return m_data[checked(i)]; }
    TYPE& GetAt(INT_PTR i) { return m_data[checked(i)]; }
    void SetAt(INT_PTR i, ARG_TYPE e) { m_data[checked(i)] = e; }
    TYPE& ElementAt(INT_PTR i) { return m_data[checked(i)]; }
    const TYPE& ElementAt(INT_PTR i) const { return m_data[checked(i)]; }
    const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
    TYPE& operator[](INT_PTR i) { return GetAt(i); }

    // An emptied vector may still hold storage, so the null result is made explicit.
    const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }

    void SetAtGrow(INT_PTR i, ARG_TYPE e)
    {
        if (i < 0)
            AfxThrowInvalidArgException();
        // With 3 elements, writing index 5 gives size 6; elements 3 and 4 are value-initialised.
        if (i >= GetSize()) {
            TYPE copy(e); // e may refer into this array
            SetSize(i + 1);
            m_data[static_cast<std::size_t>(i)] = std::move(copy);
            return;
        }
        m_data[static_cast<std::size_t>(i)] = e;
    }
    INT_PTR Add(ARG_TYPE e)
    {
        // Copied first because e may be an element of this array, and reserving would leave the
        // reference dangling.
        TYPE copy(e);
        reserveFor(GetSize() + 1);
        m_data.push_back(std::move(copy));
        return GetSize() - 1;
    }
    INT_PTR Append(const CArray& src)
    {
        const INT_PTR old = GetSize();
        // A vector must not insert a range of its own elements, so appending to itself goes
        // through a copy.
        if (&src == this) {
            std::vector<TYPE> copy(m_data);
            m_data.insert(m_data.end(), copy.begin(), copy.end());
        } else {
            reserveFor(old + src.GetSize());
            m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        }
        // The old size is the index of the first appended element.
        return old;
    }
    void Copy(const CArray& src)
    {
        if (&src != this)
            m_data = src.m_data;
    }
    // Index may be at or past the end; the array grows to reach it.
    void InsertAt(INT_PTR i, ARG_TYPE e, INT_PTR count = 1)
    {
        if (i < 0 || count < 0)
            AfxThrowInvalidArgException();
        // Taken before growing for the same reason as in Add. With 2 elements, inserting 2 copies
        // at 5 first grows the array to 5 and ends at 7. A count of 0 past the end still grows it.
        TYPE copy(e);
        if (i > GetSize())
            SetSize(i);
        reserveFor(GetSize() + count);
        m_data.insert(m_data.begin() + i, static_cast<std::size_t>(count), copy);
    }
    void InsertAt(INT_PTR start, const CArray* src)
    {
        if (!src || start < 0)
            AfxThrowInvalidArgException();
        // The source may be this array, so its elements are saved before any padding is added.
        std::vector<TYPE> copy(src->m_data);
        if (start > GetSize())
            SetSize(start);
        m_data.insert(m_data.begin() + start, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        // The range may end exactly at the end: with 5 elements, removing 2 from index 3 works and
        // removing 3 throws. A count of 0 is allowed even at index 5.
        if (i < 0 || count < 0 || i + count > GetSize())
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
    }

    // Range access for std algorithms and range-for.
    TYPE* begin() { return m_data.data(); }
    // Equal to begin() when empty. Growing inside a loop can invalidate both.
    TYPE* end() { return m_data.data() + m_data.size(); }
    const TYPE* begin() const { return m_data.data(); }
    const TYPE* end() const { return m_data.data() + m_data.size(); }

private:
    std::size_t checked(INT_PTR i) const
    {
        // Tested while still signed, as a negative index would turn into a huge unsigned one.
        if (i < 0 || i >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<std::size_t>(i);
    }
    // Expects a size that is not negative and never shrinks. The step is based on the present
    // size: a full array of 100 gets 100 / 8 = 12 more places, one of 10 gets the minimum of 4,
    // and one of 10000 the maximum of 1024. A larger request is met exactly.
    void reserveFor(INT_PTR newSize)
    {
        const auto want = static_cast<std::size_t>(newSize);
        if (want <= m_data.capacity())
            return;
        INT_PTR grow = m_growBy;
        if (grow <= 0)
            grow = std::clamp<INT_PTR>(GetSize() / 8, 4, 1024);
        m_data.reserve(std::max(want, m_data.size() + static_cast<std::size_t>(grow)));
    }

    std::vector<TYPE> m_data;
    // 0 selects the step that depends on the size; SetSize is the method that changes it.
    INT_PTR m_growBy = 0;
};

using CByteArray = CArray<BYTE, BYTE>;
using CWordArray = CArray<WORD, WORD>;
// DWORD and UINT are both uint32_t here; the framework's two arrays stay distinct types so that
// overloads (typed value tags 401 and 402) can tell them apart.
class CDWordArray : public CArray<DWORD, DWORD>
{
public:
    using CArray::CArray;
};
class CUIntArray : public CArray<UINT, UINT>
{
public:
    using CArray::CArray;
};
using CStringArray = CArray<CString, const CString&>;
using CPtrArray = CArray<void*, void*>;
using CObArray = CArray<CObject*, CObject*>;

// Typed pointer array over a pointer-array base; elements are not owned.
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public CArray<TYPE, TYPE>
{
};
