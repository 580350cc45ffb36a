#pragma once
// What the hardness-tester dialogs share: their OK boxes and the combo helpers that never select past a
// list (a stored value outside its list leaves the combo without a selection).

#include "common/UIResources.h"

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CDialog.h>

// An OK box with the library's string.
void LQF_HardnessBox(UINT stringId);
CComboBox* LQF_HardnessCombo(CDialog* dialog, UINT id);
// Selects index when the list holds it, else nothing.
void LQF_HardnessSelect(CComboBox* combo, int index);
// The selection; -1 without one (or without the combo).
int LQF_HardnessSelection(CComboBox* combo);
void LQF_HardnessShow(CDialog* dialog, UINT id, bool show);
void LQF_HardnessEnable(CDialog* dialog, UINT id, bool enable);
void LQF_HardnessSetText(CDialog* dialog, UINT id, const CString& text);
// An edit's integer; false when the text is no whole number.
bool LQF_HardnessInt(CDialog* dialog, UINT id, int& value);
