#include "FilterIndexStore.h"

#include <lqbase/CLQRegistry.h>

bool ReadFilterIndex(const char* key, const char* valueName, DWORD& index)
{
    CLQRegistry reg;
    DWORD value = 0;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, key) || !reg.GetValue(valueName, value))
        return false;
    index = value;
    return true;
}

void WriteFilterIndex(const char* key, const char* valueName, DWORD index)
{
    // The owner creates the key; a dialog only remembers its filter where one exists.
    CLQRegistry reg;
    if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, key))
        reg.SetValue(valueName, index);
}
