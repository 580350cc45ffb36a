#pragma once
// Messages of the control library and the controls it routes.

#include <win32/Types.h>

// A control's notification header (NMHDR*) in lParam, routed like WM_NOTIFY.
constexpr UINT LQUXM_REFLECTED_NOTIFY = 0x052D;
// To the owner of a task panel: wParam 1 item clicked, 2 item right-clicked (item in lParam), 4 group
// caption clicked (group in lParam).
constexpr UINT LQUXM_TASKPANEL_GROUPCLICK = 0x8A18;
// To the receiver of a wizard, before it closes: lParam the CLQWizardDialog.
constexpr UINT LQUXM_WIZARD_FINISH = 0x5234;

// Buttons and the browse edit, to their parent or target: wParam the control id. Repeat: lParam the
// new value; right click: lParam the click's vertical client coordinate; browse: wParam and lParam 0.
constexpr UINT LQUXM_BUTTON_REPEAT = 0x5221;
constexpr UINT LQUXM_BUTTON_RCLICK = 0x5227;
constexpr UINT LQUXM_BROWSE = 0x522F;
// To the parent of a measure list when a click changed its selection: wParam the focus item index,
// lParam the control id. A horizontal list passes it on to its own parent unchanged.
constexpr UINT LQUXM_MEASURELIST_CHANGED = 0x5225;
// To the parent of a single list when a click selected another column: wParam the new index, lParam 0.
constexpr UINT LQUXM_SINGLELIST_SELCHANGE = 0x5257;
// To the parent of a customise task panel after a drop into it or a move up or down changed its order:
// wParam and lParam 0.
constexpr UINT LQUXM_TASKPANEL_MODIFIED = 0x5243;
