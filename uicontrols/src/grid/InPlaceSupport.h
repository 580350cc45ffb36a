#pragma once
// What the grid's in-place editors share: the end-of-edit record they send, the parent's font and
// the keys that may leave an editor.

#include <mfc/CString.h>

#include <win32/Types.h>

class CWnd;
class QWidget;

namespace lqinplace {

// GVN_ENDLABELEDIT with row, column, the text and the key that ended the edit (lParam), sent to the
// editor's parent; 0 when there is none.
LRESULT SendEndEdit(CWnd* editor, int row, int column, const CString& text, UINT lastChar);
// Gives the widget the parent's font (WM_GETFONT), when the parent has one.
void UseParentFont(CWnd* parent, QWidget* widget);
// Page up, page down, end, home and the arrows.
inline bool IsNavigationKey(UINT key) { return key >= 0x21 && key <= 0x28; }
// Page up, page down and the arrows: the keys that leave an editor that lets arrows leave.
inline bool IsLeavingKey(UINT key) { return key == 0x21 || key == 0x22 || (key >= 0x25 && key <= 0x28); }
// The Control key is held.
bool ControlDown();
// The virtual key of a key event's Qt key, Tab for Backtab; 0 for other keys.
UINT KeyOf(int qtKey);

} // namespace lqinplace
