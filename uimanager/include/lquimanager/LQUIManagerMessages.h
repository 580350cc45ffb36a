#pragma once
// Window messages from the UI manager's windows to their owners.

#include <win32/Types.h>

// wParam: LQPREFERENCE_APPLIED (lParam the page id), LQPREFERENCE_OK or LQPREFERENCE_CANCEL (lParam the
// dialog id). Always sent, never posted.
constexpr UINT LQMSG_PREFERENCE_NOTIFY = 35768;
constexpr WPARAM LQPREFERENCE_APPLIED = 1;
constexpr WPARAM LQPREFERENCE_OK = 2;
constexpr WPARAM LQPREFERENCE_CANCEL = 3;

// The calendar's Delete key; wParam and lParam 0.
constexpr UINT LQMSG_CALENDAR_DELETE = 23054;

// Calibration: every change of the calibration store, sent (and after tree changes also posted) to the
// facade's notify window; the manager window's end, posted. wParam and lParam 0.
constexpr UINT LQMSG_CALIBRATION_UPDATE = 23065;
constexpr UINT LQMSG_CALIBRATION_WND_CLOSED = 23066;
