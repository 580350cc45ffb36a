#pragma once
// What the camera pages share: white pages, numbers in their edits, the "Out of range!" message.

#include <mfc/CString.h>
#include <win32/Types.h>

class CDialog;
class CLQAcquisitionDeviceProperty;
class CWnd;

// Page and controls on white, their text black.
void LQF_PaintPageWhite(CWnd* page);
void LQF_SetItemInt(CDialog* page, UINT id, int value);
void LQF_SetItemText(CDialog* page, UINT id, const CString& text);
CString LQF_GetItemText(CDialog* page, UINT id);
void LQF_EnableItem(CDialog* page, UINT id, bool enable);
void LQF_ShowOutOfRange();
// "<device> - <index>" for each device of the current set, the page's device selected; disabled with
// fewer than two devices.
void LQF_FillDeviceList(CDialog* page, UINT id, const CLQAcquisitionDeviceProperty* current);
