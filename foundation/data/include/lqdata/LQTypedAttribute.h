#pragma once
// Typed reads of archive attributes for settings records: the target is left alone when the attribute
// is absent or holds another kind of value, so a damaged or foreign file cannot feed garbage into a field.

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQDataType.h>

// True when `name` holds a value of exactly `kind` that was read into `value`.
template <class T>
bool LQF_ReadTypedAttribute(const CLQArchiveElement* element, const char* name, LQDataType kind, T& value)
{
    const CLQArchiveAttribute* attribute = element ? element->GetAttribute(name) : nullptr;
    if (!attribute || attribute->GetData().GetDataType() != kind)
        return false;
    T read{};
    if (!attribute->GetData().GetData(read))
        return false;
    value = read;
    return true;
}
