#pragma once
// What the stage setup pages share: the active stage, combos of stored codes, the port list and numbers
// read from edits.

#include <mfc/CString.h>

#include <win32/Types.h>

#include <optional>
#include <span>

class CComboBox;
class CDialog;
class CLQStageBase;

CLQStageBase* StageActive();
CComboBox* StageCombo(CDialog* page, UINT id);
// Fills the combo with the texts and selects the entry whose code is `value`; none when no code is.
void StageFillCodes(CComboBox* combo, std::span<const CString> texts, std::span<const int> codes, int value);
// The code of the selected entry; nothing while no entry with a code is selected.
std::optional<int> StageSelectedCode(const CComboBox* combo, std::span<const int> codes);
// "COM1" to "COM15", those the serial layer reports available or in use; then the entry equal to
// `port` (any case) is selected, else the first one.
void StageFillPorts(CComboBox* combo, const CString& port);
// The selected entry's text; `stored` while nothing is selected (an empty list).
CString StageSelectedText(const CComboBox* combo, const CString& stored);
// A whole decimal number in the edit; false (value untouched) otherwise.
bool StageGetItemDouble(CDialog* page, UINT id, double& value);
