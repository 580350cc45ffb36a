#pragma once
// The selection dialog and the setup pages of the active hardness tester. Each page reads the active
// tester of the hardness manager when it opens and writes on Apply; changes go to the message window
// (SetMessageWnd) with the messages of CLQHardnessManagerUI.h. A stored code, unit or index outside its
// list leaves the list without a selection, and Apply keeps it unchanged.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQDialog.h>
#include <lquiex/CLQPreferencePage.h>

#include <array>

class CLQHardnessBase;

constexpr UINT IDD_LQHARDNESS_SELECT = 13300;
constexpr UINT IDC_LQHARDNESS_SELECT_TEXT = 13301;
constexpr UINT IDC_LQHARDNESS_SELECT_LIST = 13302;

// "Select Hardness Tester": the loaded testers in load order.
class LQUIMANAGER_EXPORT CLQHardnessSelectionDlg : public CLQDialog
{
public:
    explicit CLQHardnessSelectionDlg(const CString& text, CWnd* parent = nullptr);
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strText;
    // The name chosen by OK.
    CString m_strName;
};

// What every setup page shares: the active tester read when the page is made, creation under the
// library's resources, and Reset reloading the page from the tester.
class LQUIMANAGER_EXPORT CLQHardnessPropertyPage : public CLQPreferencePage
{
public:
    using CLQPreferencePage::Create;
    BOOL Create(CWnd* parent) override;
    BOOL OnInitDialog() override;
    void OnPreferenceReset() override;

protected:
    CLQHardnessPropertyPage(UINT templateId, CWnd* parent);
    // Shows the tester's values.
    virtual void Load() = 0;

    CLQHardnessBase* m_pDevice = nullptr;
};

constexpr UINT IDD_LQHARDNESS_GENERAL = 13310;
constexpr UINT IDC_LQHARDNESS_NAME = 13312;
constexpr UINT IDC_LQHARDNESS_LENS_FIRST = 13318; // A to D: 13318 to 13321
constexpr UINT IDC_LQHARDNESS_INDENT_LABEL = 13323;
constexpr UINT IDC_LQHARDNESS_INDENT_A = 13324;
constexpr UINT IDC_LQHARDNESS_INDENT_B_LABEL = 13327;
constexpr UINT IDC_LQHARDNESS_INDENT_B = 13329;
constexpr UINT IDC_LQHARDNESS_TESTFORCE = 13331;
constexpr UINT IDC_LQHARDNESS_KGF = 13332;
constexpr UINT IDC_LQHARDNESS_MN = 13333;
constexpr UINT IDC_LQHARDNESS_GF = 13334;
constexpr UINT IDC_LQHARDNESS_N = 13335;
constexpr UINT IDC_LQHARDNESS_LENS_EDIT = 13336;
constexpr UINT IDC_LQHARDNESS_FORCE_EDIT = 13337;
constexpr UINT IDC_LQHARDNESS_DEFAULT_A = 13338;
constexpr UINT IDC_LQHARDNESS_DEFAULT_B = 13339;
constexpr UINT IDC_LQHARDNESS_DEFAULT_LENS = 13341;
constexpr UINT IDC_LQHARDNESS_DISTANCE_UNIT = 13344;
constexpr UINT IDC_LQHARDNESS_DIAMETER_EDIT = 13232;

class LQUIMANAGER_EXPORT CLQDeviceHardnessPropertyGeneralPage : public CLQHardnessPropertyPage
{
public:
    explicit CLQDeviceHardnessPropertyGeneralPage(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    void OnPreferenceReset() override;

    // Indenter slot 0 holds a Brinell indenter.
    bool IsBrinell() const { return m_bBrinell; }

protected:
    void Load() override;

private:
    void FillLenses();
    void FillIndents();
    void FillTestForces();
    void OnIndent(int slot);
    void OnDefault(int slot);
    void OnUnit(int unit);
    void OnTestForce();
    void OnLensEdit();
    void OnForceEdit();
    void OnDiameterEdit();
    void ShowDefault();
    void Send(UINT message, WPARAM wParam);

    bool m_bBrinell = false;
    int m_nActiveSlot = 0;
    std::array<int, 2> m_prevIndent{-1, -1};
    // What the unit radios and the force list change at once, for Reset.
    int m_nSavedUnit = 0;
    int m_nSavedForce = 0;
};

constexpr UINT IDD_LQHARDNESS_STAGE = 13350;
constexpr UINT IDC_LQHARDNESS_INPUT_UNIT = 13355;
constexpr UINT IDC_LQHARDNESS_OUTPUT_UNIT = 13356;
constexpr UINT IDC_LQHARDNESS_DECIMALS = 13357;
constexpr UINT IDC_LQHARDNESS_AUTO = 13358;
constexpr UINT IDC_LQHARDNESS_SAME = 13359;

class LQUIMANAGER_EXPORT CLQHardnessProperStagePage : public CLQHardnessPropertyPage
{
public:
    explicit CLQHardnessProperStagePage(CWnd* parent = nullptr);
    void OnPreferenceApply() override;

protected:
    void Load() override;

private:
    void OnInput();
    void OnAuto();
    void OnSame();

    int m_nLoadedOutput = -1;
};

constexpr UINT IDD_LQHARDNESS_DECIMAL = 13401;
constexpr UINT IDC_LQHARDNESS_DEC_POSITION = 13357;
constexpr UINT IDC_LQHARDNESS_DEC_LOAD = 13358;
constexpr UINT IDC_LQHARDNESS_DEC_HARDNESS = 13359;
constexpr UINT IDC_LQHARDNESS_DEC_CONVERT = 13361;

class LQUIMANAGER_EXPORT CLQHardnessProperHBDecimalPage : public CLQHardnessPropertyPage
{
public:
    explicit CLQHardnessProperHBDecimalPage(CWnd* parent = nullptr);
    void OnPreferenceApply() override;

protected:
    void Load() override;
};

constexpr UINT IDD_LQHARDNESS_PORT = 13370;
constexpr UINT IDC_LQHARDNESS_SCAN_INTERVAL = 13371;
constexpr UINT IDC_LQHARDNESS_SEND_DELAY = 13372;
constexpr UINT IDC_LQHARDNESS_PORT_LIST = 13379;
constexpr UINT IDC_LQHARDNESS_BAUD = 13380;
constexpr UINT IDC_LQHARDNESS_DATA_BITS = 13381;
constexpr UINT IDC_LQHARDNESS_PARITY = 13382;
constexpr UINT IDC_LQHARDNESS_STOP_BITS = 13383;
constexpr UINT IDC_LQHARDNESS_FLOW = 13384;
constexpr UINT IDC_LQHARDNESS_SCAN = 13385;

class LQUIMANAGER_EXPORT CLQDevicePropertyPortPage : public CLQHardnessPropertyPage
{
public:
    explicit CLQDevicePropertyPortPage(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnPreferenceApply() override;
    // "COM1" to "COM15" that are free or in use, the first selected.
    void Scan();

protected:
    void Load() override;
};
