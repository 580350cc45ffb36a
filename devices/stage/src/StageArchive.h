/*
 * Overload resolution on the field's type picks the archive data type that LQF_ReadTypedAttribute
 * is asked for, so a record's field declaration decides which kind of stored value it accepts. The
 * Write overloads go the other way, wrapping the value in a CLQDataCell and adding it to the
 * element under its name. Fields need their defaults before a read.
 */
#pragma once
// Typed attribute reads and writes of the stage records: a read keeps the field when the attribute is
// absent or holds another kind of value.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQTypedAttribute.h>

#include <mfc/CString.h>

#include <cstdint>

namespace StageArchive {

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
template <class Enum>
void ReadEnum(const CLQArchiveElement* e, const char* name, Enum& value, int low, int high)
{
    // Starting from the current value means a missing attribute comes back as the value the field
    // already had.
    std::int32_t read = static_cast<std::int32_t>(value);
    Read(e, name, read);
    // Both bounds are inclusive. With low 0 and high 4, a stored 9 leaves the enum untouched.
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

} // namespace StageArchive
