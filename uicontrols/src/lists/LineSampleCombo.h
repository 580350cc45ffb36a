#pragma once
// What the line-type and line-weight combos share: their five items and the sample drawing.

#include <mfcwnd/CComboBox.h>

namespace lqlinesample {

// Five empty items, the first selected.
void FillItems(CComboBox& combo);
// White item, then a horizontal line of the pen from left + 4 to right - 4 (end excluded) at the
// item's middle less 1 (and, with `twice`, the row below); gray when disabled; a focus rectangle
// when selected.
void Draw(const DRAWITEMSTRUCT& item, int penStyle, int penWidth, bool twice);

} // namespace lqlinesample
