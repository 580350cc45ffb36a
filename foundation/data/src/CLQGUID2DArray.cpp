#include <lqdata/CLQGUID2DArray.h>

CLQGUID2DArray::~CLQGUID2DArray() = default;

CLQGUID2DArray& CLQGUID2DArray::operator=(const CLQGUID2DArray& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    for (const CLQGUIDArray& row : other)
        Add(row);
    return *this;
}
