// The frame's video, device and calibration commands and the input-tool commands.
#include <quendalframe/CGVLMainFrameWnd.h>

void CGVLMainFrameWnd::RegisterVideoCommands() {}

void CGVLMainFrameWnd::Capture() { OnCmdMsg(kCaptureCommand, CN_COMMAND, nullptr, nullptr); }

void CGVLMainFrameWnd::RefreshCalibrationCombos() {}

void CGVLMainFrameWnd::RefreshMagnificationCombo() {}

void CGVLMainFrameWnd::UpdateChartIntervals() {}

LRESULT CGVLMainFrameWnd::OnInputMenuCommand(WPARAM, LPARAM) { return 0; }

LRESULT CGVLMainFrameWnd::OnInputCreated(WPARAM, LPARAM) { return 0; }
