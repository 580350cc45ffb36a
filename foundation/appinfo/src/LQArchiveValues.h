#pragma once
// Typed reads of archive attributes that leave the target alone when the attribute is absent or holds
// another kind of value, so a damaged or foreign file cannot feed garbage into a field.

#include <mfc/CString.h>

class CLQArchiveElement;

namespace LQArchiveValues {

bool ReadInt(CLQArchiveElement* element, const char* name, int& value);
bool ReadText(CLQArchiveElement* element, const char* name, CString& value);

} // namespace LQArchiveValues
