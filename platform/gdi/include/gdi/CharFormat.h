#pragma once
// The rich-edit character format CHARFORMATA with the Windows 32-bit layout (60 bytes); its mask and
// effect bits are those of the larger record in <win32/RichEditFormat.h>.

#include <win32/RichEditFormat.h>
#include <win32/Types.h>

#include <cstddef>

struct CHARFORMATA
{
    UINT cbSize;
    DWORD dwMask;
    DWORD dwEffects;
    LONG yHeight; // twips
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    char szFaceName[32];
};
using CHARFORMAT = CHARFORMATA;
static_assert(sizeof(CHARFORMATA) == 60);
static_assert(offsetof(CHARFORMATA, crTextColor) == 20 && offsetof(CHARFORMATA, szFaceName) == 26);
