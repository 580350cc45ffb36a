#include "FilterIndexStore.h"

// The per-user registry store is not part of this library yet: nothing is remembered until it is,
// which is what a missing key gives.
bool ReadFilterIndex(const char*, const char*, DWORD&) { return false; }

void WriteFilterIndex(const char*, const char*, DWORD) {}
