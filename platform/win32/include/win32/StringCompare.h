#pragma once
// String order of the user interface, as lists sort names: letters alphabetically whatever their case
// (lower case first where two names differ only in case), symbols before digits before letters, and
// hyphens and apostrophes counted only where names are otherwise equal. A null string is the empty one.

#include <win32/win32layer_export.h>

// -1, 0 or 1 as a sorts before, with or after b.
WIN32LAYER_EXPORT int lstrcmpA(const char* a, const char* b);
// As lstrcmpA with case ignored altogether.
WIN32LAYER_EXPORT int lstrcmpiA(const char* a, const char* b);
inline int lstrcmp(const char* a, const char* b) { return lstrcmpA(a, b); }
inline int lstrcmpi(const char* a, const char* b) { return lstrcmpiA(a, b); }
