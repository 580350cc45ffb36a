#pragma once
// The typed attribute reads and writes of the calibration records. A read leaves the field alone when
// the attribute is missing or holds another kind of value.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQGUID.h>
#include <lqdata/LQTypedAttribute.h>

#include <mfc/CString.h>

namespace lqcal {

inline bool ReadDouble(const CLQArchiveElement* element, const char* name, double& value)
{
    return LQF_ReadTypedAttribute(element, name, LQDT_DOUBLE, value);
}

inline bool ReadInt(const CLQArchiveElement* element, const char* name, int& value)
{
    return LQF_ReadTypedAttribute(element, name, LQDT_INT, value);
}

inline bool ReadText(const CLQArchiveElement* element, const char* name, CString& value)
{
    return LQF_ReadTypedAttribute(element, name, LQDT_TEXT, value);
}

inline bool ReadGuid(const CLQArchiveElement* element, const char* name, CLQGUID& value)
{
    GUID guid{};
    if (!LQF_ReadTypedAttribute(element, name, LQDT_GUID, guid))
        return false;
    value = guid;
    return true;
}

inline void WriteDouble(CLQArchiveElement* element, const char* name, double value)
{
    element->AddAttribute(CLQDataCell(value), name);
}

inline void WriteInt(CLQArchiveElement* element, const char* name, int value)
{
    element->AddAttribute(CLQDataCell(value), name);
}

inline void WriteText(CLQArchiveElement* element, const char* name, const CString& value)
{
    element->AddAttribute(CLQDataCell(value), name);
}

inline void WriteGuid(CLQArchiveElement* element, const char* name, const CLQGUID& value)
{
    element->AddAttribute(CLQDataCell(value.GetGUID()), name);
}

// The name of the index-th child of a list element ("0", "1", ...).
inline CString IndexName(int index)
{
    CString name;
    name.Format("%d", index);
    return name;
}

} // namespace lqcal
