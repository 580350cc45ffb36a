#pragma once
// What the display, chart, edge and fitting panes share: their change messages, whole-number edits,
// radio groups, the library's bitmap sliders, the layout mark the sliders stretch to, the big icon.

#include <mfc/CString.h>
#include <win32/Types.h>

#include <initializer_list>

class CDialog;
class CLQImage;
class QImage;
class CLQBitmapSlider;
class CLQNumericEdit;
class CLQNumericSpin;
class CLQResizeDialog;
class CWnd;

// Posted only while the window exists: a pane outliving its owner's window posts nowhere.
void LQF_PostPaneMessage(CWnd* window, UINT message, WPARAM wParam, LPARAM lParam);
// The edit's text as a whole number; false (value unchanged) when it is not one.
bool LQF_GetItemInt(CDialog* page, UINT id, int& value);
// As above and within the limits; otherwise the platform's data-exchange message and false.
bool LQF_GetItemIntInRange(CDialog* page, UINT id, int minimum, int maximum, int& value);
int LQF_GetCheck(CDialog* page, UINT id);
void LQF_SetCheck(CDialog* page, UINT id, int check);
// Checks `checked` and clears every other radio of first..last (checked outside: all cleared).
void LQF_CheckRadio(CDialog* page, UINT first, UINT last, UINT checked);
// The index of the checked radio of first..last, -1 when none.
int LQF_GetRadio(CDialog* page, UINT first, UINT last);
// Bitmaps 10100 to 10105, margins 1, the range; binds the slider to the template's item.
void LQF_SetupPaneSlider(CLQBitmapSlider& slider, CDialog* page, UINT id, int minimum, int maximum,
                         bool focusRect);
// The controls keep their left edge and end at the right edge of the (hidden) mark.
void LQF_StretchToMark(CDialog* page, UINT mark, std::initializer_list<UINT> ids);
// Icon 7150 of this library as the window's icon.
void LQF_SetPaneIcon(CWnd* window);
// The saved placement under the dialog's section, when it has one.
void LQF_RestorePanePlacement(CLQResizeDialog* dialog);
// A ratio shown as a percentage: the nearest whole number, so 29 x 0.01 shows 29 again.
int LQF_RatioToPercent(float ratio);
// A copy of a 32-bit image as a QImage (RGB32), top row first; null for an empty image.
QImage LQF_ToQImage(const CLQImage& image);
// A chart value's edit and spin: the decimals, the range 0 to 10000, the step and the value.
void LQF_SetupPositionSpin(CLQNumericEdit& edit, CLQNumericSpin& spin, int decimals, float pos, float step);
