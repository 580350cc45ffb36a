#pragma once
// Change messages that the display, chart, edge and fitting panes post to their message window.

#include <win32/Types.h>

// wParam LQCROSSHAIR_CHANGED_OFFSET or LQCROSSHAIR_CHANGED_DIAGONAL, lParam 0.
constexpr UINT LQMSG_CROSSHAIR_CHANGED = 23025;
constexpr WPARAM LQCROSSHAIR_CHANGED_OFFSET = 1;
constexpr WPARAM LQCROSSHAIR_CHANGED_DIAGONAL = 2;

// wParam an LQRangeEdgeParam, lParam 0.
constexpr UINT LQMSG_RANGE_EDGE_CHANGED = 23034;
enum LQRangeEdgeParam : int
{
    LQREP_TYPE = 1,
    LQREP_SIZE = 2,
    LQREP_RESET = 3,
};
// wParam and lParam 0.
constexpr UINT LQMSG_PROFILE_GENERAL_CHANGED = 23035;
constexpr UINT LQMSG_PROFILE_CUSTOM_CHANGED = 23036;

// wParam the method after the change, lParam 0.
constexpr UINT LQMSG_OPTIMUM_CIRCLE_CHANGED = 23039;
constexpr UINT LQMSG_OPTIMUM_LINE_CHANGED = 23040;

// wParam the address of a kind or object id (CLQGUID) that the posting page owns and keeps while the
// chart property window exists; lParam the page, or 0 from Cancel.
constexpr UINT LQMSG_CHART_PROPERTY_CHANGED = 23044;
constexpr UINT LQMSG_CHART_SHOW = 23045;
constexpr UINT LQMSG_CHART_HIDE = 23046;
