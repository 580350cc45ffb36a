/*
 * Edits the serial connection of the active stage. Each setting with a fixed choice has a table of
 * codes whose order is the order of the combo's entries, so opening turns a stored code into an
 * entry and applying turns the selected entry back into a code. The port list is probed anew when
 * the page opens and on each press of the scan button. Applying writes straight into the stage's
 * connect info, and a setting that yields no valid choice keeps its stored value.
 */
#include <lquimanager/CLQStagePropertyPortPage.h>

#include "common/CLQUIManageState.h"
#include "acquisition/LQAcquisitionPageTools.h"
#include "panes/LQPaneSupport.h"
#include "StagePageSupport.h"
#include "common/UIResources.h"

#include <lqstagemanager/CLQStageBase.h>

#include <mfcwnd/CComboBox.h>

#include <array>
#include <optional>

namespace {

// Texts and codes both come from this table, so a rate added here appears in the list and can be
// stored without another change.
constexpr std::array<int, 15> kBaudRates = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                            19200, 38400, 56000, 57600, 115200, 128000, 256000};
constexpr std::array<int, 4> kDataBits = {5, 6, 7, 8};
// Entry order "Even", "Odd", "None", "Mark", "Space" with the serial port's codes.
constexpr std::array<int, 5> kParity = {2, 1, 0, 3, 4};
// Codes for the entries "1", "1.5" and "2" in that order: choosing "1.5" stores 1, choosing "2"
// stores 2.
constexpr std::array<int, 3> kStopBits = {0, 1, 2};
// Runs parallel to the three strings from IDS_LQSTAGE_FLOW_FIRST on: the first entry stores 2, the
// last stores 0. Reordering one side alone would store the wrong code.
constexpr std::array<int, 3> kFlow = {2, 1, 0};

template <std::size_t N> std::array<CString, N> numberTexts(const std::array<int, N>& values)
{
    std::array<CString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i].Format("%d", values[i]);
    return texts;
}

// The string ids must be consecutive: stringTexts<5>(first) loads first to first + 4.
template <std::size_t N> std::array<CString, N> stringTexts(UINT first)
{
    std::array<CString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = UILoadString(first + static_cast<UINT>(i));
    return texts;
}

// A value beyond the int range becomes -1, which none of the code tables holds, so its combo opens
// with nothing selected.
int asInt(DWORD value) { return value > 0x7FFFFFFFu ? -1 : static_cast<int>(value); }

} // namespace

CLQStagePropertyPortPage::CLQStagePropertyPortPage() : CLQPreferencePage(IDD_LQSTAGE_PORT, nullptr)
{
    OnCommand(IDC_LQSTAGE_PORT_SCAN, BN_CLICKED, [this] { OnScan(); });
}

BOOL CLQStagePropertyPortPage::Create(CWnd* parent)
{
    CLQUIManageState state;
    return CLQPreferencePage::Create(parent);
}

BOOL CLQStagePropertyPortPage::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    CLQStageBase* stage = StageActive();
    if (!stage)
        return TRUE;
    const CLQStageConnect& info = stage->GetConnectInfo();
    StageFillPorts(StageCombo(this, IDC_LQSTAGE_PORT_COM), info.m_strCOMPort);
    StageFillCodes(StageCombo(this, IDC_LQSTAGE_PORT_BPS), numberTexts(kBaudRates), kBaudRates,
                   asInt(info.m_dwBPS));
    StageFillCodes(StageCombo(this, IDC_LQSTAGE_PORT_DATA_BITS), numberTexts(kDataBits), kDataBits,
                   asInt(info.m_dwDataBits));
    StageFillCodes(StageCombo(this, IDC_LQSTAGE_PORT_PARITY), stringTexts<5>(IDS_LQSTAGE_PARITY_FIRST),
                   kParity, asInt(info.m_dwParity));
    StageFillCodes(StageCombo(this, IDC_LQSTAGE_PORT_STOP_BITS), std::array<CString, 3>{"1", "1.5", "2"},
                   kStopBits, asInt(info.m_dwStopBits));
    StageFillCodes(StageCombo(this, IDC_LQSTAGE_PORT_FLOW), stringTexts<3>(IDS_LQSTAGE_FLOW_FIRST), kFlow,
                   asInt(info.m_dwFlowCtrl));
    LQF_SetItemInt(this, IDC_LQSTAGE_PORT_SCAN_INTERVAL, info.m_nScanInterval);
    LQF_SetItemInt(this, IDC_LQSTAGE_PORT_SEND_DELAY, info.m_nSendDelay);
    LQF_SetItemInt(this, IDC_LQSTAGE_PORT_RESOLUTION, info.m_nBCDResolution);
    // The edit and its label are shown or hidden together.
    const int show = info.m_nShowResolution ? SW_SHOW : SW_HIDE;
    for (UINT id : {IDC_LQSTAGE_PORT_RESOLUTION, IDC_LQSTAGE_PORT_RESOLUTION_LABEL})
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
            item->ShowWindow(show);
    SetModified(TRUE);
    return TRUE;
}

// No current port is handed over, so the list is rebuilt and its first entry selected, whatever
// was chosen before.
void CLQStagePropertyPortPage::OnScan()
{
    CComboBox* ports = StageCombo(this, IDC_LQSTAGE_PORT_COM);
    StageFillPorts(ports, CString());
}

void CLQStagePropertyPortPage::OnPreferenceApply()
{
    if (CLQStageBase* stage = StageActive()) {
        CLQStageConnect& info = stage->GetConnectInfo();
        // The stored name doubles as the fallback, so an empty port list does not erase it.
        info.m_strCOMPort = StageSelectedText(StageCombo(this, IDC_LQSTAGE_PORT_COM), info.m_strCOMPort);
        // Stores a code when an entry is selected. A stored rate of 250000, which kBaudRates
        // lacks, opens with no selection and therefore survives an apply.
        const auto code = [this](UINT id, auto& codes, DWORD& stored) {
            if (const std::optional<int> chosen = StageSelectedCode(StageCombo(this, id), codes))
                stored = static_cast<DWORD>(*chosen);
        };
        code(IDC_LQSTAGE_PORT_BPS, kBaudRates, info.m_dwBPS);
        code(IDC_LQSTAGE_PORT_DATA_BITS, kDataBits, info.m_dwDataBits);
        code(IDC_LQSTAGE_PORT_PARITY, kParity, info.m_dwParity);
        code(IDC_LQSTAGE_PORT_STOP_BITS, kStopBits, info.m_dwStopBits);
        code(IDC_LQSTAGE_PORT_FLOW, kFlow, info.m_dwFlowCtrl);
        int value = 0;
        if (LQF_GetItemInt(this, IDC_LQSTAGE_PORT_SCAN_INTERVAL, value))
            info.m_nScanInterval = value;
        if (LQF_GetItemInt(this, IDC_LQSTAGE_PORT_SEND_DELAY, value))
            info.m_nSendDelay = value;
        if (LQF_GetItemInt(this, IDC_LQSTAGE_PORT_RESOLUTION, value))
            info.m_nBCDResolution = value;
    }
    CLQPreferencePage::OnPreferenceApply();
}
