#pragma once
// Typed attribute access for the settings records of this library.

class CLQArchiveElement;

namespace lqip {

void WriteInt(CLQArchiveElement* element, const char* name, int value);
void WriteFloat(CLQArchiveElement* element, const char* name, float value);
// Leave the value unchanged when the attribute is absent or holds another kind.
void ReadInt(const CLQArchiveElement* element, const char* name, int& value);
void ReadFloat(const CLQArchiveElement* element, const char* name, float& value);

} // namespace lqip
