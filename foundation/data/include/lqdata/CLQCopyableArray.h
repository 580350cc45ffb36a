#pragma once
// The framework's array with value semantics: copying copies the elements in order, assigning an array
// to itself leaves it unchanged, and == compares the counts and then every element pair (floating
// elements by floating equality, so a NaN element never compares equal; texts exactly, case-sensitive).

#include <mfc/CArray.h>

namespace lq {

template <class TYPE, class ARG_TYPE> class CopyableArray : public CArray<TYPE, ARG_TYPE>
{
public:
    CopyableArray() = default;
    CopyableArray(const CopyableArray& other) : CArray<TYPE, ARG_TYPE>(other) {}
    CopyableArray& operator=(const CopyableArray& other)
    {
        if (this != &other)
            this->Copy(other);
        return *this;
    }
    ~CopyableArray() override { this->RemoveAll(); }

    int operator==(const CopyableArray& other) const
    {
        const INT_PTR n = this->GetSize();
        if (n != other.GetSize())
            return 0;
        const TYPE* a = this->GetData();
        const TYPE* b = other.GetData();
        for (INT_PTR i = 0; i < n; ++i)
            if (!(a[i] == b[i]))
                return 0;
        return 1;
    }
    int operator!=(const CopyableArray& other) const { return !(*this == other); }
};

} // namespace lq
