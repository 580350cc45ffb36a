#pragma once
// Named typed attributes of the settings records. A read leaves the target alone and returns false when
// the attribute is absent or holds another kind of value, so a damaged or foreign file cannot feed
// garbage into a field.

#include <lqdata/lqdata_export.h>

#include <mfc/CString.h>

class CLQArchiveElement;

namespace LQArchiveValues {

LQDATA_EXPORT bool ReadInt(const CLQArchiveElement* element, const char* name, int& value);
LQDATA_EXPORT bool ReadFloat(const CLQArchiveElement* element, const char* name, float& value);
LQDATA_EXPORT bool ReadText(const CLQArchiveElement* element, const char* name, CString& value);

// Appends the attribute (an attribute of the same name is not replaced).
LQDATA_EXPORT void WriteInt(CLQArchiveElement* element, const char* name, int value);
LQDATA_EXPORT void WriteFloat(CLQArchiveElement* element, const char* name, float value);

} // namespace LQArchiveValues
