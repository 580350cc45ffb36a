#pragma once
// The port page of "Stage Setup" (dialog 13520): the serial port of the active stage ("COM1" to "COM15",
// those that exist), its line settings, the scan interval and send delay, and the resolution decimals of
// stages that show one. A stored setting without an entry leaves its combo without a selection and is
// kept on Apply; so is the stored port while the port list is empty.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQPreferencePage.h>

constexpr UINT IDD_LQSTAGE_PORT = 13520;
constexpr UINT IDS_LQSTAGE_PORT = 13272;
constexpr UINT IDC_LQSTAGE_PORT_COM = 13522;
constexpr UINT IDC_LQSTAGE_PORT_BPS = 13524;
constexpr UINT IDC_LQSTAGE_PORT_DATA_BITS = 13526;
constexpr UINT IDC_LQSTAGE_PORT_PARITY = 13528;
constexpr UINT IDC_LQSTAGE_PORT_STOP_BITS = 13530;
constexpr UINT IDC_LQSTAGE_PORT_FLOW = 13532;
constexpr UINT IDC_LQSTAGE_PORT_SCAN = 13533;
constexpr UINT IDC_LQSTAGE_PORT_SCAN_INTERVAL = 13216;
constexpr UINT IDC_LQSTAGE_PORT_SEND_DELAY = 13217;
constexpr UINT IDC_LQSTAGE_PORT_RESOLUTION = 13220;
constexpr UINT IDC_LQSTAGE_PORT_RESOLUTION_LABEL = 13232;
// Parity "Even", "Odd", "None", "Mark", "Space"; flow "Software (Xon/Xoff)", "Hardware (RTS/CTS)", "Off".
constexpr UINT IDS_LQSTAGE_PARITY_FIRST = 13260;
constexpr UINT IDS_LQSTAGE_FLOW_FIRST = 13265;

class LQUIMANAGER_EXPORT CLQStagePropertyPortPage : public CLQPreferencePage
{
public:
    CLQStagePropertyPortPage();
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;

    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    // Lists the ports again and selects the first.
    void OnScan();
};
