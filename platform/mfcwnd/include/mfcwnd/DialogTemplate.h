#pragma once
// Dialog templates: a dialog's caption, font, size and styles and its controls, in dialog units. The
// compiled form is an RT_DIALOG resource (little-endian): u32 style, u32 extended style, i16 x, y, cx, cy,
// u16 point size, u16 control count, caption, font face; per control u32 id, u32 style, i16 x, y, cx, cy,
// u32 string id (0: the text is given), class name, text. Texts are u16 length and UTF-8 bytes. The style
// comes first so a reader can patch it in place.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <cstddef>
#include <vector>

struct DialogItemTemplate
{
    UINT id = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    // "BUTTON", "STATIC" or the name of a registered control class.
    CString className;
    CString text;
    // Nonzero: the text is this string of the dialog's resource search.
    UINT textId = 0;
};

struct DialogTemplate
{
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    WORD pointSize = 8;
    CString caption;
    CString faceName;
    std::vector<DialogItemTemplate> items;
};

MFCWNDLAYER_EXPORT std::vector<BYTE> BuildDialogTemplate(const DialogTemplate& dialog);
// False for bytes that do not parse (every count and length is checked against the size).
MFCWNDLAYER_EXPORT bool ParseDialogTemplate(const void* data, std::size_t size, DialogTemplate* dialog);
// The template `name` (an integer resource) of the module the resource search finds; false when none
// exists or it does not parse.
MFCWNDLAYER_EXPORT bool LoadDialogTemplate(LPCSTR name, DialogTemplate* dialog, HINSTANCE* module = nullptr);
