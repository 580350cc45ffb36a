#pragma once
// Rows of a layer image of any listed colour model to blue, green, red bytes of 4-byte pixels.

#include <lqdata/CLQPalette.h>

#include <win32/Types.h>

// Converts count pixels of src (the model's pixel layout) into dst (4 bytes a pixel); alpha is written
// only for model 155 (copied). Null for a model without a conversion.
using LQRowConverter = void (*)(const BYTE* src, BYTE* dst, int count, const CLQPalette* palette);
LQRowConverter LQF_GetRowConverter(int colorModel);

// For rows whose alpha byte is to be 0 (model 155: the source's): a converter that writes whole pixels
// without reading dst, giving what zeroing dst and then LQF_GetRowConverter's converter give. Null for a
// model without one; the caller then zeroes the row first.
LQRowConverter LQF_GetClearRowConverter(int colorModel);
