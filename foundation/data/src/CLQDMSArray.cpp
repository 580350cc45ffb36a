/*
 * Assigns and compares arrays of angles element by element; assignment skips itself because
 * RemoveAll would empty the source before it is copied.
 */
#include <lqdata/CLQDMSArray.h>

CLQDMSArray::~CLQDMSArray() = default;

CLQDMSArray& CLQDMSArray::operator=(const CLQDMSArray& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    for (const CLQDMS& a : other)
        Add(a);
    return *this;
}

int CLQDMSArray::operator==(const CLQDMSArray& other) const
{
    if (GetSize() != other.GetSize())
        return 0;
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i) != other.GetAt(i))
            return 0;
    return 1;
}
