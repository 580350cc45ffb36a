/*
 * Writes and reads named, typed attributes of an archive element through one overload per value
 * type. Nearly all overloads pass through two templates, writeValue and readValue; array reads add
 * a step that accepts empty arrays. Each function returns 1 on success and 0 on failure, and a
 * null element is a failure. A failed read leaves the caller's variable untouched, so callers can
 * set a default first and read over it.
 */
#include <gaugeengine/GEArchive.h>

#include <lqbase/CLQString.h>

#include <cmath>
#include <limits>

namespace {

// The value goes straight into the new attribute's cell: a program file holds millions of them, and a
// cell made first and then copied costs each one twice.
template <class T> int writeValue(CLQArchiveElement* element, const char* name, const T& value)
{
    if (!element)
        return 0;
    // The attribute is filled completely before it is handed to the element, and nothing here
    // deletes it afterwards.
    auto* attribute = new CLQArchiveAttribute;
    attribute->SetName(name);
    attribute->GetData().SetData(value);
    element->AddAttribute(attribute);
    return 1;
}

// Through a scratch value, so a cell that cannot give the type leaves the caller's variable as it was
// even for the kinds whose GetData starts by clearing the target.
template <class T> int readValue(CLQArchiveElement* element, const char* name, T& value)
{
    if (!element)
        return 0;
    const CLQArchiveAttribute* attribute = element->GetAttribute(name);
    if (!attribute)
        return 0;
    // Starting from the current value means T must be copyable, and for arrays this copies the
    // caller's old contents as well.
    T read = value;
    if (!attribute->GetData().GetData(read))
        return 0;
    value = read;
    return 1;
}

// The cell gives no array for an empty one; an empty array stored under the array's own tag reads as one.
template <class A> int readArray(CLQArchiveElement* element, const char* name, A& value, LQDataType tag)
{
    if (readValue(element, name, value))
        return 1;
    // The element is tested again because a null element is one of the reasons why readValue
    // returned 0.
    const CLQArchiveAttribute* attribute = element ? element->GetAttribute(name) : nullptr;
    // Size 0 alone is not enough: an empty double array under this name must not pass for an empty
    // integer array.
    if (!attribute || attribute->GetData().GetDataType() != tag || attribute->GetData().GetDataSize() != 0)
        return 0;
    value.RemoveAll();
    return 1;
}

} // namespace

// The static type of the argument picks the overload and with it the kind of data the cell
// receives: 1 goes in as int, 1.0f as float and 1.0 as double. Changing the type of a variable at
// a call site therefore changes what is stored.
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, int value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, unsigned long value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, unsigned int value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, float value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, double value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const CLQGUID& value)
{
    // The plain GUID inside the wrapper is what gets stored, and the matching read takes out the
    // same type.
    return writeValue(element, name, value.GetGUID());
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const CString& value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const LQPoint3D& value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const LQPoint3DArray& value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const LQPointD& value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const LQPointF& value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const LQPointFArray& value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const CLQIntArray& value)
{
    // The cast makes the template deduce the base array type, so SetData gets a CArray<int, int>,
    // the type that the matching read asks for.
    return writeValue(element, name, static_cast<const CArray<int, int>&>(value));
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const CLQDMS& value)
{
    return writeValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const CLQDoubleArray& value)
{
    // As with the integer array, the base type is what goes into the cell.
    return writeValue(element, name, static_cast<const CArray<double, double>&>(value));
}

int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, int& value)
{
    return readValue(element, name, value);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, unsigned long& value)
{
    return readValue(element, name, value);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, float& value)
{
    return readValue(element, name, value);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, double& value)
{
    return readValue(element, name, value);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CLQGUID& value)
{
    // The cell works with a plain GUID, so the wrapper is assigned only after the read has
    // succeeded.
    GUID guid = value.GetGUID();
    if (!readValue(element, name, guid))
        return 0;
    value = guid;
    return 1;
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CString& value)
{
    return readValue(element, name, value);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, LQPoint3D& value)
{
    return readValue(element, name, value);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, LQPoint3DArray& value)
{
    return readArray(element, name, value, LQDT_LQPOINT3DARRAY);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, LQPointD& value)
{
    return readValue(element, name, value);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, LQPointF& value)
{
    // The cell would give a float point from the first bytes of any longer kind, so the kind decides:
    // a double point (as earlier versions wrote some keys) is narrowed when float can hold it.
    const CLQArchiveAttribute* attribute = element ? element->GetAttribute(name) : nullptr;
    if (!attribute)
        return 0;
    const LQDataType kind = attribute->GetData().GetDataType();
    // A float point needs no conversion and takes the normal route.
    if (kind == LQDT_LQPOINTF)
        return readValue(element, name, value);
    LQPointD wide;
    // The kind is tested first, so any kind other than the two point types is refused without
    // reading the cell.
    if (kind != LQDT_LQPOINTD || !readValue(element, name, wide))
        return 0;
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    // The condition is written as a negated "within range" because comparisons with NaN are false,
    // so NaN is refused together with infinities and values that are too large. A coordinate of
    // 1e38 passes, while 1e39 exceeds the float maximum of about 3.4e38. The check has to come
    // before the cast, since converting a double outside the float range is undefined behaviour.
    if (!(std::fabs(wide.X) <= kFloatMax && std::fabs(wide.Y) <= kFloatMax))
        return 0;
    value = LQPointF(static_cast<float>(wide.X), static_cast<float>(wide.Y));
    return 1;
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, LQPointFArray& value)
{
    return readArray(element, name, value, LQDT_LQPOINTFARRAY);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CLQIntArray& value)
{
    // The read goes through the base array type, as the write did. The copy into the caller's
    // array happens only on success, and a stored empty array empties it.
    CArray<int, int> read;
    if (!readArray(element, name, read, LQDT_INTARRAY))
        return 0;
    value.Copy(read);
    return 1;
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CLQDMS& value)
{
    return readValue(element, name, value);
}
int WriteArchiveAttribute(CLQArchiveElement* element, const char* name, const CUIntArray& value)
{
    // No cast here, unlike the integer and double arrays: the read below uses CUIntArray itself as
    // well.
    return writeValue(element, name, value);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CUIntArray& value)
{
    return readArray(element, name, value, LQDT_UINTARRAY);
}
int ReadArchiveAttribute(CLQArchiveElement* element, const char* name, CLQDoubleArray& value)
{
    CArray<double, double> read;
    if (!readArray(element, name, read, LQDT_DOUBLEARRAY))
        return 0;
    value.Copy(read);
    return 1;
}

// The index turned into text is the attribute's name, so indexed values share one namespace with
// named attributes of the same element.
int WriteArchiveIndexedAttribute(CLQArchiveElement* element, int index, int value)
{
    return WriteArchiveAttribute(element, CLQString::IntToString(index), value);
}
int WriteArchiveIndexedAttribute(CLQArchiveElement* element, int index, const CLQIntArray& value)
{
    // This ends in the integer array overload, so a row written by CGEInt2DArray lands in a cell
    // as the CArray<int, int> that its Read extracts.
    return WriteArchiveAttribute(element, CLQString::IntToString(index), value);
}
