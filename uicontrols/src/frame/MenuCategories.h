#pragma once
// The command categories of a menu: one per top-level popup, named by its text.

#include <mfc/CMenu.h>

#include <functional>

namespace lquiex {

// Calls add(text, popup, flag) for each top-level popup with a text, in order; FALSE as soon as add
// refuses one (the categories added before stay), else TRUE.
BOOL AddMenuCategories(CMenu& menu, int flag, const std::function<BOOL(const CString&, CMenu*, int)>& add);

} // namespace lquiex
