#pragma once
// Where file dialogs remember their filter index: a DWORD value under HKEY_CURRENT_USER\<key>.

#include <win32/Types.h>

// False when the key or the value is missing.
bool ReadFilterIndex(const char* key, const char* valueName, DWORD& index);
// Writes only into an existing key.
void WriteFilterIndex(const char* key, const char* valueName, DWORD index);
