// The frame's edit, view and drawing commands and the chart pages' relays.
#include <quendalframe/CGVLMainFrameWnd.h>

void CGVLMainFrameWnd::RegisterEditCommands() {}

LRESULT CGVLMainFrameWnd::OnChartRefresh(WPARAM, LPARAM) { return 0; }

LRESULT CGVLMainFrameWnd::OnChartCreate(WPARAM, LPARAM) { return 0; }

LRESULT CGVLMainFrameWnd::OnChartDelete(WPARAM, LPARAM) { return 0; }

BOOL CGVLMainFrameWnd::IsAnnotationLayerActive() { return FALSE; }

void CGVLMainFrameWnd::RestoreLayerMode() {}
