#include <lqdata/CLQGUIDArray.h>

CLQGUIDArray::~CLQGUIDArray() = default;

int CLQGUIDArray::Find(const CLQGUID& id) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i) == id)
            return static_cast<int>(i);
    return -1;
}

int CLQGUIDArray::Remove(const CLQGUID& id)
{
    const int i = Find(id);
    if (i < 0)
        return 0;
    RemoveAt(i);
    return 1;
}

CLQGUIDArray& CLQGUIDArray::operator=(const CLQGUIDArray& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    for (const CLQGUID& id : other)
        Add(id);
    return *this;
}

CLQGUIDArray& LQGUIDArray_NULL()
{
    static CLQGUIDArray empty;
    empty.RemoveAll();
    return empty;
}
