/*
 * Shows the stage position, the distance in the X/Y plane, the coordinate system in use and the
 * read-out unit, and lets the user reset axes or change the system. Creation runs in two stages:
 * OnCreate builds the tool bar, whose selector and unit label the pane supplies itself in
 * OnCreateControl, and OnInitDialog then attaches the dialog's controls. Positions come in as
 * finished texts through SetPositionText; the pane registers with the stage monitor for its whole
 * lifetime. The choice of coordinate system is shared state in CGEConfig::DROProperty, which the
 * selector writes and the indicator reads.
 */
#include <quendalpanes/CGVLDROWnd.h>

#include <quendalhub/CGVLExtMessageManager.h>

#include <quendalsettings/CGVLAlignPropertyWnd.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lquimanager/CLQCalibrationManagerUI.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lquiex/CLQControlStatic.h>
#include <lquiex/CLQToolBarEx.h>

#include <lqui/LQUiColorRef.h>
#include <lqui/LQUiControlComboBox.h>

#include <lqappinfo/CLQAdminInfoManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/MenuResource.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Message.h>
#include <win32/Resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Allows the pane to be created from its runtime class, which needs the constructor without
// arguments.
IMPLEMENT_DYNCREATE(CGVLDROWnd, CLQDockingDialog)

namespace {

constexpr UINT IDS_COORDINATES = 113;
constexpr UINT IDS_PCS = 510;
constexpr UINT IDS_MCS = 511;
constexpr UINT IDS_PCS_TO_MCS = 512;
constexpr UINT IDS_MCS_TO_PCS = 513;
constexpr UINT IDS_NONE = 560;
constexpr UINT IDS_DRO_UNIT = 778;
constexpr UINT GVLMSG_REFRESH_DRO = 25030;
constexpr UINT kAfxIdwToolBar = 0xE800;
constexpr int kSelectorWidth = 105;
// Stage commands of the reset buttons.
constexpr int kResetX = 0;
constexpr int kResetY = 1;
constexpr int kResetZ = 2;
constexpr int kResetAll = 4;
// Integer places of the value displays before the first position sets its own.
constexpr int kIntegerPlaces = 3;
// The buttons of tool bar 130 in order; 0 is the separator.
constexpr UINT kToolBarButtons[] = {CGVLDROWnd::kPCSSettingCommand, CGVLDROWnd::kPCSSelectorCommand, 0,
                                    CGVLDROWnd::kUnitCommand};

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

// A command's prompt and tip are one string, separated by a line feed.
CString commandTip(UINT id)
{
    const CString text = loadString(id);
    // For "Set system\nPCS" the feed is at index 10, so Mid(11) gives "PCS". A string without a
    // feed is used whole.
    const int feed = text.Find('\n');
    return feed >= 0 ? text.Mid(feed + 1) : text;
}

// The complete label text. The unit's update handler also builds it to find out whether the
// caption on show is still current.
CString unitCaption(LQCalibrationUnit unit)
{
    return loadString(IDS_DRO_UNIT) + CLQCalibrationManagerUI::GetUnitMark(unit);
}

// SendMessage returns only after the hub has handled the message, so callers must have their new
// state in place first. Without a hub window nothing is sent.
void notifyHub(UINT message)
{
    if (HWND hub = GetGVLExtMessageManager().GetSafeHwnd())
        ::SendMessage(hub, message, 0, 0);
}

} // namespace

CGVLDROWnd::CGVLDROWnd() : CLQDockingDialog(IDD, nullptr), m_commandBars(this)
{
    // Registration happens before any window exists, so the methods that fill the read-out have to
    // test their window handles.
    GetGVLStageMonitor().SetDROWnd(this);
    RegisterCommands();
}

CGVLDROWnd::~CGVLDROWnd()
{
    // The monitor lets go of the pane first, before the window and the members disappear.
    GetGVLStageMonitor().ResetDROWnd(this);
    // The window has to go here and not in a base destructor: at this point the call still reaches
    // this class's OnDestroy, which releases the tool bar.
    if (m_hWnd)
        DestroyWindow();
    // OnDestroy clears the handle after freeing the table, so the table is not freed twice.
    if (m_hAccel) {
        DestroyAcceleratorTable(m_hAccel);
        m_hAccel = nullptr;
    }
}

CWnd* CGVLDROWnd::Create(CWnd* parent)
{
    // A second call while the window exists returns null, not the existing pane.
    if (!parent || GetSafeHwnd())
        return nullptr;
    return CreatePane(parent);
}

// Called once from the constructor, so making the window again does not register the handlers a
// second time. Dialog buttons arrive as BN_CLICKED, tool bar items as CN_COMMAND.
void CGVLDROWnd::RegisterCommands()
{
    OnCommand(kResetAllId, BN_CLICKED, [this] { ResetAxis(kResetAll); });
    OnCommand(kResetXId, BN_CLICKED, [this] { ResetAxis(kResetX); });
    OnCommand(kResetYId, BN_CLICKED, [this] { ResetAxis(kResetY); });
    OnCommand(kResetZId, BN_CLICKED, [this] { ResetAxis(kResetZ); });
    OnCommand(kPCSSettingCommand, CN_COMMAND, [this] { OnPCSSetting(); });
    OnCommand(kPCSSelectorCommand, CN_COMMAND, [this] { OnSelectPCS(); });
    OnUpdateCommandUI(kPCSSettingCommand, [](CCmdUI* cmdUI) { cmdUI->Enable(IsPCSSettingAllowed()); });
    OnUpdateCommandUI(kPCSSelectorCommand,
                      [](CCmdUI* cmdUI) { cmdUI->Enable(GetGEAlignManager().GetAlignCount() > 0); });
    // The captions are compared before anything is set, because UpdateUnit lays out the whole tool
    // bar and this handler may run often.
    OnUpdateCommandUI(kUnitCommand, [this](CCmdUI* cmdUI) {
        cmdUI->Enable(TRUE);
        // A stage or a calibration may have come or gone since the caption was set.
        if (unitCaption(GetReadoutUnit()) != m_strUnitCaption)
            UpdateUnitCaption();
    });
}

BOOL CGVLDROWnd::IsPCSSettingAllowed()
{
    const CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    if (!admin.IsAuthenticated())
        return TRUE;
    // Without its entry the lock cannot say the settings are free: they stay locked.
    const CLQAdminLockProperty* lock = admin.FindAdminLockProperty(kPCSSettingLock);
    return lock && !lock->GetUse();
}

int CGVLDROWnd::OnCreate(CREATESTRUCT* createStruct)
{
    // Returning -1 from here makes the window creation fail.
    if (CLQDockingDialog::OnCreate(createStruct) == -1)
        return -1;
    // Held locally until Create succeeds, so that m_pToolBar never refers to a bar without a
    // window.
    auto bar = std::make_unique<CLQToolBarEx>();
    if (!bar->Create(this, kAfxIdwToolBar))
        return -1;
    // The id must be set before the controls are requested below: OnCreateControl ignores requests
    // from a bar with another id.
    bar->SetBarID(kToolBarId);
    bar->SetCommandBars(&m_commandBars);
    m_pToolBar = std::move(bar);
    for (const UINT id : kToolBarButtons) {
        if (!id)
            continue;
        auto button = std::make_unique<LQUiControl>();
        button->SetID(id);
        const CString tip = commandTip(id);
        button->SetCaption(tip);
        button->SetTooltip(tip);
        // The pane answers for the selector and the label (OnCreateControl).
        m_pToolBar->AddControl(m_pToolBar->RequestControl(id, std::move(button)));
    }
    m_pToolBar->SetAccelTips(TRUE);
    if (!m_hAccel)
        m_hAccel = LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(kAcceleratorTable));
    return 0;
}

// Returns 1 with pControl filled when the pane supplies the control, 0 to leave the request alone.
// It runs while OnCreate is adding the buttons, thus before OnInitDialog has attached the dialog's
// controls.
LRESULT CGVLDROWnd::OnCreateControl(LQUICONTROLCREATE* request)
{
    if (!request || !request->bToolBar || !request->pCommandBar ||
        request->pCommandBar->GetBarID() != kToolBarId)
        return 0;
    if (request->nID == kPCSSelectorCommand) {
        auto* combo = new LQUiControlComboBox;
        combo->SetDropDownListStyle(FALSE);
        // Must be stored before FillPCSList, which does nothing while the pointer is null.
        m_pPCSSelector = combo;
        FillPCSList();
        request->pControl = combo;
        combo->SetWidth(kSelectorWidth);
        combo->SetDropDownWidth(kSelectorWidth);
        return 1;
    }
    if (request->nID == kUnitCommand) {
        auto* label = new CLQControlStatic;
        m_pUnitLabel = label;
        request->pControl = label;
        // The caption string outlives the label, so a window made again starts with the last known
        // unit. On the first creation it is empty and the unit's update handler sets it later.
        if (!m_strUnitCaption.IsEmpty())
            label->SetCaption(m_strUnitCaption);
        return 1;
    }
    return 0;
}

BOOL CGVLDROWnd::OnInitDialog()
{
    CLQDockingDialog::OnInitDialog();
    const struct
    {
        CLQButton* button;
        UINT id;
    } buttons[] = {{&m_resetAll, kResetAllId},
                   {&m_resetX, kResetXId},
                   {&m_resetY, kResetYId},
                   {&m_resetZ, kResetZId},
                   {&m_distance, kDistanceId}};
    // The tips are strings 801 to 805 in the order of the buttons.
    UINT tip = kResetAllId;
    for (const auto& b : buttons) {
        b.button->SubclassDlgItem(b.id, this);
        b.button->SetBoldFont(FW_BOLD);
        b.button->EnableResizeFont(TRUE);
        b.button->SetTipText(tip);
        ++tip;
    }
    m_coordinatesLabel.SubclassDlgItem(kCoordinatesId, this);
    m_coordinatesLabel.EnableResizeFont(TRUE);
    m_coordinatesLabel.SetText(loadString(IDS_COORDINATES).GetString());

    const int decimals = CGEConfig::DROProperty.GetDecimalSize();
    const struct
    {
        CLQDigiStatic* display;
        UINT id;
    } displays[] = {{&m_xValue, kXValueId},
                    {&m_yValue, kYValueId},
                    {&m_zValue, kZValueId},
                    {&m_distanceValue, kDistanceValueId}};
    for (const auto& d : displays) {
        d.display->SubclassDlgItem(d.id, this);
        d.display->SetDecimalPoint(kIntegerPlaces, decimals);
    }
    m_systemIndicator.SubclassDlgItem(kSystemId, this);
    m_systemIndicator.SetBoldFont(FW_BOLD);
    m_systemIndicator.EnableResizeFont(TRUE);
    m_systemIndicator.SetBKColor(LQUiColorRef::BLACK);

    // Without a selection (no coordinate system) the settings keep what they say.
    if (m_pPCSSelector && m_pPCSSelector->GetCurSel() >= 0)
        CGEConfig::DROProperty.SetUsePCS(m_pPCSSelector->GetCurSel() != 0);
    // The selector was filled during OnCreate, before the indicator and its label were attached,
    // so their text, colour and tip are set now.
    UpdatePCSIndicator();
    CRect client;
    GetClientRect(&client);
    LayoutToolBar(client.Width());

    // Shares of the window's growth taken by each edge. The five rows take 0.2 of the height each:
    // with 100 pixels more, the Y row's top moves by 20 and its bottom by 40. A row's bottom share
    // equals the next row's top share, so the rows stay adjacent. The reset-all button spans the
    // first three rows and therefore ends at 0.6. Only the value fields and the system indicator
    // take the extra width.
    const struct
    {
        UINT id;
        float left, top, right, bottom;
    } rules[] = {
        {kResetAllId, 0, 0, 0, 0.6F},    {kResetXId, 0, 0, 0, 0.2F},
        {kResetYId, 0, 0.2F, 0, 0.4F},   {kResetZId, 0, 0.4F, 0, 0.6F},
        {kDistanceId, 0, 0.6F, 0, 0.8F}, {kCoordinatesId, 0, 0.8F, 0, 1},
        {kXValueId, 0, 0, 1, 0.2F},      {kYValueId, 0, 0.2F, 1, 0.4F},
        {kZValueId, 0, 0.4F, 1, 0.6F},   {kDistanceValueId, 0, 0.6F, 1, 0.8F},
        {kSystemId, 0, 0.8F, 1, 1},
    };
    for (const auto& r : rules)
        SetResize(r.id, r.left, r.top, r.right, r.bottom);

    if (CLQStageBase* stage = LQF_GetStageManager().GetActiveStage()) {
        const LQPoint3D position = stage->Get3DPos(1);
        GetGVLStageMonitor().OnStagePosition(position.X, position.Y, position.Z);
    } else {
        // No stage reports: the read-out shows the position the program measures from, not blank fields.
        GetGVLStageMonitor().RefreshDRO();
    }
    return TRUE;
}

void CGVLDROWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDockingDialog::OnSize(type, cx, cy);
    // Sizes can arrive before the tool bar exists; LayoutToolBar then returns at once.
    LayoutToolBar(cx);
}

void CGVLDROWnd::OnDestroy()
{
    // The read-out and the stage monitoring end together.
    GetGVLStageMonitor().Stop();
    if (m_pToolBar) {
        m_pToolBar->DestroyWindow();
        m_pToolBar.reset();
    }
    // Both controls belonged to the tool bar and are not owned here. With null pointers, later
    // calls to FillPCSList, OnSelectPCS and UpdateUnit leave them alone.
    m_pPCSSelector = nullptr;
    m_pUnitLabel = nullptr;
    if (m_hAccel) {
        DestroyAcceleratorTable(m_hAccel);
        m_hAccel = nullptr;
    }
    CLQDockingDialog::OnDestroy();
}

void CGVLDROWnd::UpdateToolBar()
{
    if (m_pToolBar)
        m_pToolBar->UpdateControls(this);
}

LRESULT CGVLDROWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LQUI_WM_CREATECONTROL)
        return OnCreateControl(reinterpret_cast<LQUICONTROLCREATE*>(lParam));
    return CLQDockingDialog::WindowProc(message, wParam, lParam);
}

void CGVLDROWnd::LayoutToolBar(int width)
{
    if (!m_pToolBar || !m_pToolBar->GetSafeHwnd())
        return;
    // The bar takes the full client width and the height it calculates for itself; its items are
    // arranged after the move, when the new width applies.
    m_pToolBar->MoveWindow(0, 0, width, m_pToolBar->CalcSize().cy);
    m_pToolBar->RecalcLayout();
    m_pToolBar->Invalidate();
}

// ---- read-out --------------------------------------------------------------------------------------------

void CGVLDROWnd::SetDecimalPoint(int integerDigits, int decimals)
{
    // The distance display is left out and keeps the digits set in OnInitDialog.
    for (CLQDigiStatic* display : {&m_xValue, &m_yValue, &m_zValue})
        display->SetDecimalPoint(integerDigits, decimals);
}

void CGVLDROWnd::SetPositionText(const CString& x, const CString& y, const CString& z)
{
    if (!GetSafeHwnd())
        return;
    // The three axes are written together or not at all.
    if (m_xValue.GetSafeHwnd() && m_yValue.GetSafeHwnd() && m_zValue.GetSafeHwnd()) {
        m_xValue.SetText(x);
        m_yValue.SetText(y);
        m_zValue.SetText(z);
    }
    if (m_distanceValue.GetSafeHwnd()) {
        // The display keeps its own digit counts, so the text is shown at the DRO decimals.
        const double dx = std::atof(x.GetString());
        // The distance is calculated from the texts, so it has their rounding, and Z does not
        // count. Texts "3" and "4" give "5.000000"; an empty text counts as 0.
        const double dy = std::atof(y.GetString());
        char text[64];
        std::snprintf(text, sizeof text, "%f", std::sqrt(dx * dx + dy * dy));
        m_distanceValue.SetText(CString(text));
    }
}

// ---- coordinate systems ----------------------------------------------------------------------------------

void CGVLDROWnd::FillPCSList()
{
    if (!m_pPCSSelector)
        return;
    m_pPCSSelector->ResetContent();
    CGEAlignManager& aligns = GetGEAlignManager();
    const int count = aligns.GetAlignCount();
    // With no coordinate system the list holds just the "none" entry, and the method ends before
    // it touches the setting, the indicator or the hub.
    if (count < 1) {
        m_pPCSSelector->AddString(loadString(IDS_NONE));
        return;
    }
    const CLQGUID active = aligns.GetActiveAlign()->GetID();
    // Stays 0 when no entry matches the active system, which selects the first row.
    int selection = 0;
    for (int i = 0; i < count; ++i) {
        CGEAlignBase* align = aligns.GetAlign(i);
        if (!align)
            continue;
        // A system without a graphic object or property still gets a row, with an empty name.
        CString name;
        CLQGraphicObjectBase* shape = align->GetGraphicObject();
        if (shape && shape->GetObjectProperty())
            name = shape->GetObjectProperty()->GetName();
        m_pPCSSelector->AddString(name);
        if (align->GetID() == active)
            selection = i;
    }
    m_pPCSSelector->SetCurSel(selection);
    // Row 0 counts as MCS and every later row as PCS: selection 2 turns the setting on, selection
    // 0 turns it off.
    CGEConfig::DROProperty.SetUsePCS(selection != 0);
    UpdatePCSIndicator();
    notifyHub(GVLMSG_REFRESH_DRO);
}

void CGVLDROWnd::UpdatePCSIndicator()
{
    const bool pcs = CGEConfig::DROProperty.IsUsePCS() != 0;
    m_systemIndicator.SetText(loadString(pcs ? IDS_PCS : IDS_MCS).GetString());
    m_systemIndicator.SetTextColor(pcs ? LQUiColorRef::LIGHTGREEN : LQUiColorRef::LIGHTRED, TRUE);
    // The tip names the change to the other system, so it is the opposite of what the indicator
    // shows.
    m_coordinatesLabel.SetTipText(pcs ? IDS_PCS_TO_MCS : IDS_MCS_TO_PCS);
}

void CGVLDROWnd::OnSelectPCS()
{
    if (!m_pPCSSelector)
        return;
    const int selection = m_pPCSSelector->GetCurSel();
    if (selection < 0)
        return;
    CGEAlignManager& aligns = GetGEAlignManager();
    CGEAlignBase* align = aligns.GetAlign(selection);
    if (!align)
        return;
    // UpdateAlign is not told which system to use, so the new one has to be active before the
    // measures are updated.
    aligns.SetActiveAlign(align);
    const GVLHubLinks& links = GetGVLExtMessageManager().GetLinks();
    // The result windows are refreshed only after the GEMCALC_FIT update; the diagram is fitted in
    // both cases. Either link may be null.
    if (!aligns.IsMultiPCS()) {
        GetGEMeasureObjectManager().UpdateAlign(GEMCALC_FIT);
        if (links.results)
            links.results->RefreshResults();
    } else {
        GetGEMeasureObjectManager().UpdateAlign(GEMCALC_CHECK);
    }
    if (links.diagram)
        links.diagram->FitDiagram(TRUE);
    CGEConfig::DROProperty.SetUsePCS(selection != 0);
    UpdatePCSIndicator();
    // Sent last, when the active system, the setting and the indicator all hold the new choice.
    notifyHub(GVLMSG_REFRESH_DRO);
}

void CGVLDROWnd::OnPCSSetting()
{
    // Tested again here because the lock may have changed since the button was last enabled.
    if (!IsPCSSettingAllowed())
        return;
    CGVLAlignPropertyWnd settings(&GetGEAlignManager(), nullptr);
    settings.DoModal();
}

// ---- unit and axes ---------------------------------------------------------------------------------------

LQCalibrationUnit CGVLDROWnd::GetReadoutUnit()
{
    // A stage reports in its output unit; without one the positions are the program's own, in pixels
    // until a calibration is active.
    if (LQF_GetStageManager().GetActiveStage() || LQF_GetCalibrationManager().CheckActiveCalibration())
        return CGVLExtMessageManager::GetCurrentOutputUnit();
    return LQCU_PIXEL;
}

void CGVLDROWnd::UpdateUnitCaption() { UpdateUnit(GetReadoutUnit()); }

void CGVLDROWnd::UpdateUnit(LQCalibrationUnit unit)
{
    // Stored even without a label, so that OnCreateControl can use it when the label is made.
    m_strUnitCaption = unitCaption(unit);
    if (!m_pUnitLabel)
        return;
    m_pUnitLabel->SetCaption(m_strUnitCaption);
    CRect client;
    GetClientRect(&client);
    // The new caption may have another width, so the bar is laid out again.
    LayoutToolBar(client.Width());
}

// Sends the stage 0, 1 or 2 for a single axis and 4 for all of them in one command. Without an
// active stage nothing happens, and the displays are not changed here.
void CGVLDROWnd::ResetAxis(int command)
{
    if (CLQStageBase* stage = LQF_GetStageManager().GetActiveStage())
        stage->Command(command, 0, 0);
}
