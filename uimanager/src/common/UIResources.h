#pragma once
// The library's module and its current resources (the loaded language module, else the built-in ones).

#include <mfc/CString.h>
#include <win32/Types.h>

HMODULE UIGetModule();
HMODULE UIGetResourceModule();
void UISetResourceModule(HMODULE module);
// Empty when the current resources lack the string.
CString UILoadString(UINT id);
// The text a library message carries in wParam: a string id of this library below 0x10000, else a
// pointer to a zero-terminated text.
CString UIMessageText(WPARAM wParam);

#include <QPixmap>

// A bitmap (RT_BITMAP) or icon (RT_ICON) of a module, decoded; null when it has none or it does not decode.
QPixmap UILoadImage(HMODULE module, UINT id, WORD type);
// Of this library's current resources, else its built-in ones.
QPixmap UILoadImage(UINT id, WORD type);
