/*
 * Helpers that the stage setup pages use to turn stored values into combo selections and back, to
 * list serial ports and to read numbers. A combo entry and its code are tied by position alone, so
 * filling and reading must use the same code table. The combo helpers accept a null combo, which
 * lets pages pass on the result of StageCombo unchecked.
 */
#include "StagePageSupport.h"

#include "acquisition/LQAcquisitionPageTools.h"

#include <lqstagemanager/CLQStageManager.h>

#include <lqbase/CLQSerial.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CDialog.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kLastPort = 15;

} // namespace

CLQStageBase* StageActive() { return LQF_GetStageManager().GetActiveStage(); }

// Null when there is no page, no such item or the item is not a combo box.
CComboBox* StageCombo(CDialog* page, UINT id)
{
    return page ? dynamic_cast<CComboBox*>(page->GetDlgItem(static_cast<int>(id))) : nullptr;
}

void StageFillCodes(CComboBox* combo, std::span<const CString> texts, std::span<const int> codes, int value)
{
    if (!combo)
        return;
    combo->ResetContent();
    for (const CString& text : texts)
        combo->AddString(text);
    int selected = -1;
    // Stops at the shorter of the two lists. With the codes {2, 1, 0, 3, 4} the value 0 selects
    // entry 2.
    for (std::size_t i = 0; i < codes.size() && i < texts.size(); ++i)
        if (codes[i] == value) {
            selected = static_cast<int>(i);
            break;
        }
    combo->SetCurSel(selected);
}

std::optional<int> StageSelectedCode(const CComboBox* combo, std::span<const int> codes)
{
    const int selected = combo ? combo->GetCurSel() : -1;
    if (selected < 0 || static_cast<std::size_t>(selected) >= codes.size())
        return std::nullopt;
    return codes[static_cast<std::size_t>(selected)];
}

void StageFillPorts(CComboBox* combo, const CString& port)
{
    if (!combo)
        return;
    combo->ResetContent();
    int selected = -1;
    for (int number = 1; number <= kLastPort; ++number) {
        CString name;
        name.Format("COM%d", number);
        // A port in use stays in the list, as it may be the one the stage itself holds open.
        const CLQSerial::EPort state = CLQSerial::CheckPort(name);
        if (state != CLQSerial::EPortAvailable && state != CLQSerial::EPortInUse)
            continue;
        // The entry index differs from the port number: with COM3 and COM7 alone present, COM7 is
        // entry 1.
        const int index = combo->AddString(name);
        if (selected < 0 && name.CompareNoCase(port) == 0)
            selected = index;
    }
    if (selected < 0 && combo->GetCount() > 0)
        selected = 0;
    combo->SetCurSel(selected);
}

CString StageSelectedText(const CComboBox* combo, const CString& stored)
{
    const int selected = combo ? combo->GetCurSel() : -1;
    if (selected < 0)
        return stored;
    CString text;
    combo->GetLBText(selected, text);
    return text;
}

bool StageGetItemDouble(CDialog* page, UINT id, double& value)
{
    const CString text = LQF_GetItemText(page, id);
    const char* begin = text.GetString();
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old ERANGE would reject a
    // good number.
    errno = 0;
    const double read = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // The number must fill the text up to trailing blanks: "12.5 " is read, while "12.5mm",
    // "1e999" and "inf" are refused.
    if (end == begin || !end || *end != '\0' || errno == ERANGE || !std::isfinite(read))
        return false;
    value = read;
    return true;
}
