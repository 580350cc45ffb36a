#pragma once
// The masked blend of a layer row: each byte D + ((S - D, saturated at 0) x m) >> 8, m the mask byte of
// its pixel. The vector kernel is checked against the plain loop.

#include <win32/Types.h>

void LQF_BlendRowPlain(BYTE* destination, const BYTE* source, const BYTE* mask, int pixels);
void LQF_BlendRow(BYTE* destination, const BYTE* source, const BYTE* mask, int pixels);
