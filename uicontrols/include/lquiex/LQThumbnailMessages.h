#pragma once
// Notifications of the thumbnail control and window, sent synchronously; pointers they carry are valid
// during the call only.

#include <win32/Types.h>

// To the owner: a label edit ended with an illegal name (wParam, lParam 0); editing starts again.
constexpr UINT LQUXM_THUMBNAIL_BADNAME = 0x5266;
// To the owner: wParam the item record, lParam the new name (LPCSTR). Result 0 takes the name, -1 edits
// again, anything else keeps the old name.
constexpr UINT LQUXM_THUMBNAIL_RENAME = 0x5267;
// To the control's parent: wParam the item record that became selected / lost the selection.
constexpr UINT LQUXM_THUMBNAIL_ACTIVATE = 0x526B;
constexpr UINT LQUXM_THUMBNAIL_INACTIVATE = 0x526C;
// To the control's parent: wParam the drop list (LQThumbDropList*), lParam an int*: 1 move, 0 copy.
constexpr UINT LQUXM_THUMBNAIL_DROPFILES = 0x526D;
// To the control's parent after the Delete key removed the selection, and on the Enter key.
constexpr UINT LQUXM_THUMBNAIL_DELETED = 0x5270;
constexpr UINT LQUXM_THUMBNAIL_ENTER = 0x5271;
// To the control's parent: wParam the item record, once per item before RemoveAllItemThumb frees it.
constexpr UINT LQUXM_THUMBNAIL_REMOVING = 0x5272;

// Menu commands of the copy/move menu shown after a right-button drop.
constexpr UINT ID_LQTHUMB_COPYHERE = 17050;
constexpr UINT ID_LQTHUMB_MOVEHERE = 17051;
constexpr UINT ID_LQTHUMB_CANCEL = 17052;
constexpr UINT IDR_LQTHUMB_DROPMENU = 17000;
// Badges of the two kinds of image.
constexpr UINT IDB_LQTHUMB_STILL = 17100;
constexpr UINT IDB_LQTHUMB_SEQUENCE = 17101;
