#pragma once
// Typed reads and writes of the settings fields: a read leaves the field alone when the attribute is
// absent or of another type, so a damaged file gives default fields.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQTypedAttribute.h>

inline void LQF_ReadField(const CLQArchiveElement* e, const char* name, int& v)
{
    LQF_ReadTypedAttribute(e, name, LQDT_INT, v);
}

inline void LQF_ReadField(const CLQArchiveElement* e, const char* name, float& v)
{
    LQF_ReadTypedAttribute(e, name, LQDT_FLOAT, v);
}

// COLORREF and ARGB fields are stored as unsigned long.
inline void LQF_ReadColorField(const CLQArchiveElement* e, const char* name, DWORD& v)
{
    unsigned long read = 0;
    if (LQF_ReadTypedAttribute(e, name, LQDT_ULONG, read))
        v = static_cast<DWORD>(read);
}

inline void LQF_WriteColorField(CLQArchiveElement* e, const char* name, DWORD v)
{
    e->AddAttribute(CLQDataCell(static_cast<unsigned long>(v)), name);
}
