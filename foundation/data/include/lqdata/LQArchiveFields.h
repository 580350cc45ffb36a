#pragma once
// Typed attribute reads and writes of settings records: a read keeps the field when the attribute is
// absent or holds another kind of value.

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQGUID.h>
#include <lqdata/LQTypedAttribute.h>

#include <mfc/CString.h>

#include <cstdint>
#include <string>
#include <vector>

namespace LQArchiveFields {

inline void Read(const CLQArchiveElement* e, const char* name, std::int32_t& value)
{
    LQF_ReadTypedAttribute(e, name, LQDT_INT, value);
}
inline void Read(const CLQArchiveElement* e, const char* name, std::uint32_t& value)
{
    LQF_ReadTypedAttribute(e, name, LQDT_UINT, value);
}
inline void Read(const CLQArchiveElement* e, const char* name, double& value)
{
    LQF_ReadTypedAttribute(e, name, LQDT_DOUBLE, value);
}
inline void Read(const CLQArchiveElement* e, const char* name, CString& value)
{
    LQF_ReadTypedAttribute(e, name, LQDT_TEXT, value);
}
inline void Read(const CLQArchiveElement* e, const char* name, CLQGUID& value)
{
    GUID read = value.GetGUID();
    if (LQF_ReadTypedAttribute(e, name, LQDT_GUID, read))
        value = read;
}
template <class Enum>
void ReadEnum(const CLQArchiveElement* e, const char* name, Enum& value, int low, int high)
{
    std::int32_t read = static_cast<std::int32_t>(value);
    Read(e, name, read);
    if (read >= low && read <= high)
        value = static_cast<Enum>(read);
}

inline void Write(CLQArchiveElement* e, const char* name, std::int32_t value)
{
    e->AddAttribute(CLQDataCell(static_cast<int>(value)), name);
}
inline void Write(CLQArchiveElement* e, const char* name, std::uint32_t value)
{
    e->AddAttribute(CLQDataCell(static_cast<unsigned int>(value)), name);
}
inline void Write(CLQArchiveElement* e, const char* name, double value)
{
    e->AddAttribute(CLQDataCell(value), name);
}
inline void Write(CLQArchiveElement* e, const char* name, const CString& value)
{
    e->AddAttribute(CLQDataCell(value), name);
}

inline void Write(CLQArchiveElement* e, const char* name, const CLQGUID& value)
{
    e->AddAttribute(CLQDataCell(value.GetGUID()), name);
}

// The values of a list element in stored order, one attribute each (named "0", "1", ...); attributes of
// another kind are skipped and at most maxCount are taken. A null element leaves the list empty.
template <class T>
void ReadList(const CLQArchiveElement* e, LQDataType kind, std::vector<T>& values, int maxCount)
{
    values.clear();
    for (int i = 0; e && i < e->GetAttributeCount() && static_cast<int>(values.size()) < maxCount; ++i) {
        const CLQArchiveAttribute* attribute = e->GetAttribute(i);
        T read{};
        if (attribute && attribute->GetData().GetDataType() == kind && attribute->GetData().GetData(read))
            values.push_back(read);
    }
}
template <class T> void WriteList(CLQArchiveElement* e, const std::vector<T>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        Write(e, std::to_string(i).c_str(), values[i]);
}

} // namespace LQArchiveFields
