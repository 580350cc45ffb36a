// The command bars, the docking panes, their stored layouts, the window-layout lock and the full-screen
// layout of the main frame.

#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalpanes/CGVLDiagramWnd.h>
#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <quendalimage/CGVLNavigatorWnd.h>
#include <quendalimage/CGVLZoomWnd.h>

#include <lquiex/CLQCustomizeCommandsPage.h>
#include <lquiex/CLQCustomizeKeyboardPage.h>
#include <lquiex/CLQCustomizeSheet.h>

#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiToolBar.h>

#include <lqappinfo/CLQAdminInfoManager.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQWindowPos.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/MenuResource.h>

#include <mfc/CMenu.h>

#include <win32/Resource.h>

#include <QDockWidget>
#include <QMenuBar>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

namespace {

using Frame = CGVLMainFrameWnd;

// The command bars after the menu bar, in the order they are made (the bar id is the resource id).
struct BarRow
{
    // A pointer to member rather than a pointer, so that the constant table can name the field
    // CreateToolBars fills and FrameBars and SetToolBarIcons later read through the frame they run
    // on.
    LQUiToolBar* Frame::*member;
    UINT caption;
    int position;
    UINT resource;
    // The named bar must stand earlier in the table, because its position and row are read while
    // this bar is being made. When it is set, those replace the row's own position: the Input bar
    // is listed at the bottom but ends up at the top beside the View bar. nullptr opens a new row.
    LQUiToolBar* Frame::*dockRightOf;
    bool shown;
};
// Traced through CreateToolBars, the rows give three lines at the top edge: Standard, Acquisition
// and Report in row 0, View, Input, Process and Calibration in row 1, Annotation, Format and Align
// in row 2. Moving an entry changes these rows.
const BarRow kBarRows[] = {
    {&Frame::m_pStandardBar, 401, LQUI_BAR_TOP, 110, nullptr, true},
    {&Frame::m_pAcquisitionBar, 402, LQUI_BAR_TOP, 111, &Frame::m_pStandardBar, true},
    {&Frame::m_pReportBar, 403, LQUI_BAR_TOP, 112, &Frame::m_pAcquisitionBar, true},
    {&Frame::m_pViewBar, 404, LQUI_BAR_TOP, 113, nullptr, true},
    {&Frame::m_pInputBar, 405, LQUI_BAR_BOTTOM, 114, &Frame::m_pViewBar, true},
    {&Frame::m_pProcessBar, 407, LQUI_BAR_TOP, 116, &Frame::m_pInputBar, true},
    {&Frame::m_pCalibrationBar, 406, LQUI_BAR_TOP, 115, &Frame::m_pProcessBar, false},
    {&Frame::m_pAnnotationBar, 410, LQUI_BAR_TOP, 120, nullptr, true},
    {&Frame::m_pFormatBar, 411, LQUI_BAR_BOTTOM, 121, &Frame::m_pAnnotationBar, true},
    {&Frame::m_pAlignBar, 412, LQUI_BAR_BOTTOM, 122, &Frame::m_pFormatBar, false},
};

// The buttons of the tool bar resources; 0 is a separator.
struct ToolBarResource
{
    UINT id;
    std::vector<UINT> buttons;
};
// The order of the non-zero ids must match the order of the pictures in the resource's icon strip,
// because SetToolBarIcons hands them over as one array. An id inserted here without its picture
// shifts the icons of those after it.
const ToolBarResource kToolBarResources[] = {
    {110, {57601, 57603, 0, 57607, 0, 57635, 57634, 57637, 1220, 1221, 1222, 0, 57667}},
    {111, {1245, 1246, 1247, 0, 1248, 1249}},
    {112, {1350, 0, 1351, 1352, 1353, 0, 1354, 1355, 1356, 1357}},
    {113, {1230, 0, 1231, 1232, 1233, 1234, 0, 1235, 1236}},
    {114, {1262, 1263}},
    {115, {1257, 1436, 1437}},
    {116, {1258, 1259, 1260}},
    {120, {1270, 1271, 1272, 0, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1282, 1281}},
    {121,
     {1284, 0, 1285, 1286, 0, 1287, 1288, 1289, 0, 1290, 0, 1291, 1295, 1299, 0, 1303, 1311, 1318, 1326}},
    {122, {1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348}},
};
// A button's size in the bar.
constexpr int kButtonWidth = 23;
// The icon bitmaps of the tool bar resources: with alpha, and on the mask colour (one id lower).
struct ToolBarIcons
{
    UINT resource;
    UINT alphaBitmap;
};
const ToolBarIcons kToolBarIcons[] = {
    {110, 201}, {111, 203}, {112, 205}, {113, 207}, {114, 209}, {115, 211},
    {116, 213}, {123, 222}, {120, 216}, {121, 218}, {122, 220},
};
constexpr int kIconSide = 16;
constexpr double kDisabledBrightness = 2.0;
constexpr double kDisabledAlpha = 4.0;
// The width of the Align Text popup: three buttons a row.
constexpr int kAlignPopupWidth = 69;
// The same id as the Align bar, so the popup and that bar are filled from one list of buttons.
constexpr UINT kAlignPopupResource = 122;

// Toggle commands and their bars.
const std::pair<UINT, LQUiToolBar * Frame::*> kToggles[] = {
    {1360, &Frame::m_pStandardBar}, {1361, &Frame::m_pAcquisitionBar}, {1362, &Frame::m_pReportBar},
    {1363, &Frame::m_pViewBar},     {1364, &Frame::m_pInputBar},       {1365, &Frame::m_pCalibrationBar},
    {1366, &Frame::m_pProcessBar},  {1370, &Frame::m_pAnnotationBar},  {1371, &Frame::m_pFormatBar},
    {1372, &Frame::m_pAlignBar},
};
// These two bars belong to the diagram window and can be missing, so they are looked up when
// needed instead of standing in kToggles.
constexpr UINT kDiagramToggle = 1375;
constexpr UINT kConstructToggle = 1376;

// The default pane layout, step by step.
struct DefaultPane
{
    UINT id;
    int cx;
    int cy;
    LQUiDockingDirection direction;
    // The id of a pane made in an earlier step, or 0 for a pane that docks without a neighbour.
    UINT neighbour;
    int minCx;
    int minCy;
};
// The order of the steps is part of the layout: 131 docks beside 130, 132 beside 131 and 133
// beside 132, so each neighbour has to be there first. Panes 138, 139 and 145 get a provisional
// place here and are moved into the tab group of 137 at step 141.
const DefaultPane kDefaultPanes[] = {
    {144, 135, 0, LQUI_DOCK_RIGHT, 0, 100, 100},   {130, 150, 0, LQUI_DOCK_BOTTOM, 0, 225, 132},
    {131, 200, 0, LQUI_DOCK_RIGHT, 130, 180, 164}, {132, 60, 0, LQUI_DOCK_RIGHT, 131, 60, 55},
    {133, 60, 0, LQUI_DOCK_RIGHT, 132, 60, 55},    {134, 60, 0, LQUI_DOCK_RIGHT, 0, 60, 55},
    {136, 450, 450, LQUI_DOCK_RIGHT, 0, 250, 200}, {137, 350, 196, LQUI_DOCK_BOTTOM, 136, 110, 24},
    {138, 350, 196, LQUI_DOCK_BOTTOM, 0, 110, 24}, {139, 350, 196, LQUI_DOCK_BOTTOM, 0, 110, 24},
    {145, 350, 196, LQUI_DOCK_BOTTOM, 0, 110, 24}, {140, 60, 0, LQUI_DOCK_RIGHT, 137, 60, 55},
    {141, 60, 0, LQUI_DOCK_BOTTOM, 140, 60, 55},   {142, 135, 0, LQUI_DOCK_RIGHT, 0, 135, 69},
    {143, 135, 0, LQUI_DOCK_RIGHT, 0, 135, 69},
};
// The pane ids in the order the full-screen layout closes them.
const UINT kFullScreenClosing[] = {132, 130, 131, 133, 134, 135, 136, 137,
                                   138, 139, 140, 141, 142, 143, 144, 145};

std::vector<std::pair<UINT, UINT>>& paneCommandMap()
{
    // One list for the whole program, filled by the first CreateDockingPanes call and empty until
    // then.
    static std::vector<std::pair<UINT, UINT>> map;
    return map;
}

// The menu text of each command ("&Open...\tCtrl+O" gives "Open...").
void collectMenuTexts(const CMenu& menu, std::map<UINT, CString>& texts)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        // A popup has no command id of its own, so its entries are collected by recursion instead.
        // All levels write into the same map, and a command that appears in several menus keeps
        // the text met last.
        if (const CMenu* popup = menu.GetSubMenu(i)) {
            collectMenuTexts(*popup, texts);
            continue;
        }
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        const int tab = text.Find('\t');
        if (tab >= 0)
            text = text.Left(tab);
        text.Replace("&", "");
        // A separator's id is 0, so its empty text lands under key 0, which loadToolBar doesn't
        // look up.
        texts[menu.GetMenuItemID(i)] = text;
    }
}

// The commands of a tool bar resource without its separators: what its icon strip holds.
std::vector<UINT> resourceCommands(UINT resource)
{
    // An unknown resource gives an empty list, which SetToolBarIcons takes as having no strip to
    // load.
    std::vector<UINT> commands;
    for (const ToolBarResource& r : kToolBarResources)
        if (r.id == resource)
            std::copy_if(r.buttons.begin(), r.buttons.end(), std::back_inserter(commands),
                         [](UINT id) { return id != 0; });
    return commands;
}

// Fills a bar from its row in kToolBarResources; a resource without a row leaves the bar empty. A
// separator isn't a control: it is remembered and becomes the group mark of the next button. In
// resource 110 the 0 after 57603 makes 57607 begin a group. Several zeros in a row count as one,
// and a zero at the end has no effect.
void loadToolBar(LQUiToolBar* bar, UINT resource, const std::map<UINT, CString>& texts)
{
    for (const ToolBarResource& r : kToolBarResources) {
        if (r.id != resource)
            continue;
        bool group = false;
        for (UINT id : r.buttons) {
            if (!id) {
                group = true;
                continue;
            }
            auto button = std::make_unique<LQUiControl>();
            button->SetID(id);
            // The menu's text names a command without a string; the string's tip comes first.
            if (const auto text = texts.find(id); text != texts.end())
                button->SetCaption(text->second);
            button->SetWidth(kButtonWidth);
            // The frame may answer with a control of its own.
            LQUiControl* added = bar->AddControl(bar->RequestControl(id, std::move(button)));
            // The mark goes on the control that was really added, since button has been moved away
            // and the frame may have replaced it.
            added->SetBeginGroup(group);
            group = false;
        }
    }
}

// Lock rule 0: TRUE enables, FALSE disables, -1 leaves the item as it is.
BOOL readBinary(const CString& key, const CString& name, std::vector<BYTE>* bytes)
{
    // Reads a value of the current user in two calls, the first without a buffer to learn its
    // size. A missing key, an empty value or one above kMaxStateBytes gives FALSE before anything
    // is allocated.
    CLQRegistry reg;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, key.GetString()))
        return FALSE;
    const int size = reg.GetValue(name.GetString(), nullptr, 0);
    if (size <= 0 || size > LQUiDockingPaneManager::kMaxStateBytes)
        return FALSE;
    bytes->resize(static_cast<std::size_t>(size));
    // The second call must deliver exactly the size the first one reported, so a value that
    // changed in between counts as failed. The vector may then already be resized, so callers use
    // it only after TRUE.
    return reg.GetValue(name.GetString(), bytes->data(), static_cast<DWORD>(size)) == size;
}

} // namespace

// The key is worked out again on each call, so a layout is found again only while the program's
// total root key is the same as when it was saved. The ordinary pane layout lies in the UI section
// below this key, the full-screen one directly in it.
CString CGVLMainFrameWnd::RootKey() const
{
    // Before the program's identity is selected the layouts still go below a key of their own.
    const CString root = LQF_GetGlobalAppInfo().GetRegistryTotalRootKey();
    return root.IsEmpty() ? CString("SOFTWARE\\Quendal") : root;
}

// Bars that haven't been made are left out, so callers need no null test. The diagram window's
// bars and the Align Text popup aren't among them.
std::vector<LQUiToolBar*> CGVLMainFrameWnd::FrameBars() const
{
    std::vector<LQUiToolBar*> bars;
    for (const BarRow& row : kBarRows)
        if (LQUiToolBar* bar = this->*row.member)
            bars.push_back(bar);
    return bars;
}

// ---- command bars ------------------------------------------------------------------------------------

BOOL CGVLMainFrameWnd::CreateMenuBar(LQUiCommandBars* commandBars)
{
    HMENU menu = LoadMenuA(nullptr, MAKEINTRESOURCE(kResourceId));
    if (!commandBars || !menu)
        return FALSE;
    const BOOL set = commandBars->SetMenu(menu);
    DestroyMenu(menu);
    // Null after a failed SetMenu. The full-screen and layout code tests this pointer before using
    // the menu bar.
    m_pMenuBar = set ? commandBars->GetMenuBar() : nullptr;
    if (m_pMenuBar) {
        CString caption;
        caption.LoadString(400);
        m_pMenuBar->setWindowTitle(QString::fromUtf8(caption.GetString()));
    }
    return m_pMenuBar != nullptr;
}

// Makes the bars in table order, fills them, gives them their icons and only then loads the stored
// arrangement. If a bar can't be made, the method stops with FALSE, and the bars before it stay in
// their members.
BOOL CGVLMainFrameWnd::CreateToolBars(LQUiCommandBars* commandBars)
{
    if (!commandBars)
        return FALSE;
    // The menu supplies button captions. If it can't be loaded the map stays empty and the bars
    // are still made.
    std::map<UINT, CString> texts;
    if (HMENU menu = LoadMenuA(nullptr, MAKEINTRESOURCE(kResourceId))) {
        if (const CMenu* source = CMenu::FromHandle(menu))
            collectMenuTexts(*source, texts);
        DestroyMenu(menu);
    }
    // The next free row for each edge, keyed by bar position.
    std::map<int, int> nextRow;
    for (const BarRow& row : kBarRows) {
        CString caption;
        caption.LoadString(row.caption);
        LQUiToolBar* bar = commandBars->Add(caption, row.resource, row.position);
        if (!bar)
            return FALSE;
        this->*row.member = bar;
        loadToolBar(bar, row.resource, texts);
        if (row.dockRightOf && this->*row.dockRightOf) {
            const LQUiToolBar* neighbour = this->*row.dockRightOf;
            bar->SetPosition(neighbour->GetPosition());
            bar->SetRow(neighbour->GetRow());
        } else {
            // A bar docked on its own opens a new row at its edge.
            int& rowAt = nextRow[row.position];
            bar->SetRow(rowAt);
            ++rowAt;
        }
        // Uses the position the bar ended up with, not the one in the table. After Standard takes
        // row 0 at the top the entry is 1; Acquisition and Report share row 0 and leave it at 1,
        // so View opens row 1.
        nextRow[bar->GetPosition()] = std::max(nextRow[bar->GetPosition()], bar->GetRow() + 1);
        if (!row.shown)
            bar->SetVisible(FALSE);
        // Bars start unlocked. ApplyWindowLayoutLock changes this entry later, and IsBarClosable
        // and GetBarStyle answer from it.
        m_barLocks[bar] = BarLock{TRUE, kLockedBarStyles};
    }
    SetToolBarIcons();
    if (m_pReportBar && m_pStandardBar) {
        m_pReportBar->SetPosition(m_pStandardBar->GetPosition());
        m_pReportBar->SetRow(m_pStandardBar->GetRow());
    }
    // Comes after the loop because a stored arrangement needs the bars it speaks of. The rows and
    // visibility set above are the defaults for a start without one.
    commandBars->LoadCommandBars(RootKey(), kCommandBarsSection);
    commandBars->RecalcFrameLayout();
    return TRUE;
}

void CGVLMainFrameWnd::SetToolBarIcons()
{
    LQUiImageManager* images = LQUiGetImageManager();
    const bool alpha = LQUiImageManager::IsAlphaIconsSupported();
    for (const ToolBarIcons& row : kToolBarIcons) {
        // Resource 110 gives ten commands once its separators are dropped; their strip is bitmap
        // 201 with alpha or 200 without.
        const std::vector<UINT> commands = resourceCommands(row.resource);
        // A resource without buttons (the image window's bar) has no strip here.
        if (!commands.empty())
            images->SetIcons(alpha ? row.alphaBitmap : row.alphaBitmap - 1, commands.data(),
                             static_cast<int>(commands.size()), CSize(kIconSide, kIconSide));
    }
    if (alpha) {
        images->SetDisabledBrightnessFactor(kDisabledBrightness);
        images->SetDisabledAlphaFactor(kDisabledAlpha);
    }
    LQUiIconsInfo* look = images->GetIconsInfo();
    look->bUseFadedIcons = FALSE;
    look->bIconsWithShadow = TRUE;
    look->bUseDisabledIcons = FALSE;
    // Buttons made before their icons were there measured their captions.
    for (LQUiToolBar* bar : FrameBars())
        bar->RecalcLayout();
}

BOOL CGVLMainFrameWnd::IsBarClosable(const LQUiToolBar* bar) const
{
    // A bar without an entry, such as the popup or a bar of the diagram window, counts as not
    // closable, and its style is 0. Using find keeps the query from adding entries.
    const auto it = m_barLocks.find(bar);
    return it != m_barLocks.end() ? it->second.closable : FALSE;
}

DWORD CGVLMainFrameWnd::GetBarStyle(const LQUiToolBar* bar) const
{
    const auto it = m_barLocks.find(bar);
    return it != m_barLocks.end() ? it->second.style : 0;
}

// isHidden tells whether the menu bar itself was hidden. isVisible would also be false while just
// the frame around it isn't shown.
BOOL CGVLMainFrameWnd::IsMenuBarVisible() const { return m_pMenuBar && !m_pMenuBar->isHidden(); }

// ---- panes -------------------------------------------------------------------------------------------

UINT CGVLMainFrameWnd::PaneIdFromCommand(UINT commandId)
{
    // No pane has id 0, so 0 means that the command doesn't belong to a pane. That is also the
    // answer before CreateDockingPanes has filled the map.
    for (const auto& [command, pane] : paneCommandMap())
        if (command == commandId)
            return pane;
    return 0;
}

const std::vector<std::pair<UINT, UINT>>& CGVLMainFrameWnd::GetPaneCommandMap() { return paneCommandMap(); }

LQUiDockingPane* CGVLMainFrameWnd::CreatePaneAt(UINT id, int cx, int cy, LQUiDockingDirection direction,
                                                UINT neighbour, int minCx, int minCy)
{
    // Neighbour 0 is passed on as a null pane. Step 131, for example, asks for a width of 200 to
    // the right of pane 130.
    LQUiDockingPane* pane = m_paneManager.CreatePane(id, CRect(0, 0, cx, cy), direction,
                                                     neighbour ? m_paneManager.FindPane(neighbour) : nullptr);
    if (!pane)
        return nullptr;
    pane->SetMinTrackSize(CSize(minCx, minCy));
    return pane;
}

// Runs through kDefaultPanes, making each missing pane and then doing the extra work some steps
// need. A pane that already exists isn't made again, but its extra work is still done.
void CGVLMainFrameWnd::BuildDefaultPaneLayout()
{
    const auto find = [this](UINT id) { return m_paneManager.FindPane(id); };
    for (const DefaultPane& step : kDefaultPanes) {
        LQUiDockingPane* pane = find(step.id);
        if (!pane)
            pane = CreatePaneAt(step.id, step.cx, step.cy, step.direction, step.neighbour, step.minCx,
                                step.minCy);
        if (!pane)
            continue;
        switch (step.id) {
        case 144:
        case 143:
            // Panes 143 and 144 exist from the start but begin closed.
            m_paneManager.ClosePane(pane);
            break;
        case 134:
            // Part program joins the tab group of pane 133, and 133 is then selected so that it is
            // the tab in front.
            m_paneManager.AttachPane(pane, find(133));
            if (LQUiDockingPane* measure = find(133))
                measure->Select();
            break;
        case 141:
            // The result tab group forms after the zoom and navigator panes are split off the user
            // results: splitting a pane of a tab group takes it out of the group.
            m_paneManager.AttachPane(find(145), find(137));
            // Closed after it has been attached, so its place is in the group with the user
            // results.
            m_paneManager.ClosePane(find(145));
            m_paneManager.AttachPane(find(138), find(137));
            m_paneManager.AttachPane(find(139), find(137));
            if (LQUiDockingPane* user = find(137))
                user->Select();
            break;
        default:
            break;
        }
    }
}

BOOL CGVLMainFrameWnd::CreateDockingPanes()
{
    // Filled once, so a second call adds no duplicates. The command is the pane id plus 1250: pane
    // 130 answers to 1380.
    if (paneCommandMap().empty())
        for (UINT pane :
             {132u, 130u, 131u, 133u, 134u, 135u, 136u, 137u, 138u, 139u, 140u, 141u, 142u, 143u, 144u, 145u})
            paneCommandMap().emplace_back(pane + 1250, pane);

    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    // An existing dock site is used again. Its size here is provisional, as RecalcLayout moves it
    // into the space the bars leave.
    if (!m_wndDockSite.GetSafeHwnd() &&
        !m_wndDockSite.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, client, this, 0))
        return TRUE;
    m_paneManager.InstallDockingPanes(&m_wndDockSite);

    // The windows are created in the order of this list, before any pane takes one. The diagram,
    // result, zoom and navigator objects must exist by now, because their CreatePane is called
    // through the member pointers.
    const std::pair<UINT, CWnd*> windows[] = {
        {132, m_wndInput.Create(this)},
        {130, m_wndDRO.Create(this)},
        {131, m_wndObserver.Create(this)},
        {133, m_wndMeasure.Create(this)},
        {134, m_wndPartProgram.Create(this)},
        {136, m_pDiagramWnd->CreatePane(this)},
        {137, m_pResultUserWnd->CreatePane(this)},
        {138, m_pResultBasicWnd->CreatePane(this)},
        {139, m_pResultStatisticWnd->CreatePane(this)},
        {145, m_pResultRescanWnd->CreatePane(this)},
        {140, m_pZoomWnd->CreatePane(this)},
        {141, m_pNavigatorWnd->CreatePane(this)},
        {142, m_wndHistory.Create(this)},
        {143, m_wndPartProgramStatus.Create(this)},
        {144, m_wndFocusIndicator.Create(this)},
    };
    // The default layout comes first, so that there are panes to attach the windows to and
    // something to fall back on when no stored layout can be read.
    BuildDefaultPaneLayout();
    for (const auto& [id, window] : windows) {
        LQUiDockingPane* pane = m_paneManager.FindPane(id);
        if (!pane || !window)
            continue;
        pane->Attach(window);
        window->show();
    }

    std::vector<BYTE> state;
    std::vector<UINT> named;
    if (readBinary(RootKey() + "\\" + kUISection, kPaneLayoutName, &state) &&
        LQUiDockingPaneManager::GetStatePaneIds(state, kPaneLayoutVersion, &named) &&
        m_paneManager.LoadState(state, kPaneLayoutVersion)) {
        // These two are closed at each start, whatever the stored layout says.
        m_paneManager.ClosePane(m_paneManager.FindPane(143));
        m_paneManager.ClosePane(m_paneManager.FindPane(144));
        // A layout of an older build without the DXF result pane gets it beside the user results, closed.
        if (std::find(named.begin(), named.end(), 145u) == named.end()) {
            LQUiDockingPane* rescan = m_paneManager.FindPane(145);
            m_paneManager.AttachPane(rescan, m_paneManager.FindPane(137));
            m_paneManager.ClosePane(rescan);
        }
    }
    SetPaneIconsAndTitles();
    return TRUE;
}

// Sets titles only. A pane's id is also the id of its title string, and ids without a pane are
// skipped.
void CGVLMainFrameWnd::SetPaneIconsAndTitles()
{
    for (UINT id = kFirstPaneId; id <= kLastPaneId; ++id) {
        if (LQUiDockingPane* pane = m_paneManager.FindPane(id)) {
            CString title;
            title.LoadString(id);
            pane->SetTitle(title);
        }
    }
}

// ---- stored layouts ----------------------------------------------------------------------------------

void CGVLMainFrameWnd::SaveLayouts()
{
    // The stripped calibration layout is never what the next start finds.
    if (m_bFullScreenLayout)
        LeaveFullScreenLayout();
    // By now the frame has left the full-screen layout, if it was in it, so these three stores
    // describe the ordinary one. LoadLayouts reads back the bars and panes but not the window
    // placement.
    m_commandBars.SaveCommandBars(RootKey(), kCommandBarsSection);
    m_paneManager.SaveStateToRegistry(RootKey() + "\\" + kUISection, kPaneLayoutName, kPaneLayoutVersion);
    CLQWindowPos(this).SaveWindowPos(kPlacementName);
}

// Applies the stored layouts to a frame that is already built. Unlike the start, it takes the pane
// state as stored and doesn't close 143 and 144 again. If the value can't be read, the panes stay
// as they are.
void CGVLMainFrameWnd::LoadLayouts()
{
    std::vector<BYTE> state;
    if (readBinary(RootKey() + "\\" + kUISection, kPaneLayoutName, &state) &&
        m_paneManager.LoadState(state, kPaneLayoutVersion))
        SetPaneIconsAndTitles();
    m_commandBars.LoadCommandBars(RootKey(), kCommandBarsSection);
    // The diagram window loads its own bars, from below the same root key, and only once it has a
    // window.
    if (m_pDiagramWnd && m_pDiagramWnd->GetSafeHwnd())
        m_pDiagramWnd->LoadCommandBars(RootKey());
    RecalcLayout();
}

// ---- locks -------------------------------------------------------------------------------------------

void CGVLMainFrameWnd::ApplyWindowLayoutLock(BOOL allowed)
{
    // The parameter is the opposite of the lock: TRUE frees the layout, FALSE fixes it.
    m_bLayoutAllowed = allowed;
    const DWORD options =
        allowed ? 0 : LQUI_PANE_NO_CLOSEABLE | LQUI_PANE_NO_HIDEABLE | LQUI_PANE_NO_FLOATABLE;
    // Reaches the panes the manager has at this moment, and replaces their options as a whole
    // instead of adding to them.
    for (int i = 0; i < m_paneManager.GetPaneCount(); ++i)
        m_paneManager.GetPaneAt(i)->SetOptions(options);
    // The lock also keeps the splitters and docking places.
    m_paneManager.LockPanes(!allowed);
    SetPaneIconsAndTitles();
    m_bMenuBarClosable = allowed;
    for (LQUiToolBar* bar : FrameBars()) {
        BarLock& lock = m_barLocks[bar];
        lock.closable = allowed;
        // Only the bits of kLockedBarStyles change. If that mask were 0x06, locking would turn a
        // style of 0x0F into 0x09 and unlocking would turn it back into 0x0F. Unlocking sets all
        // bits of the mask, even those that were clear before.
        lock.style = allowed ? (lock.style | kLockedBarStyles) : (lock.style & ~kLockedBarStyles);
    }
    // No bar may be rearranged while the lock holds.
    if (!allowed)
        m_commandBars.SetCustomizeMode(FALSE);
    if (m_pDiagramWnd && m_pDiagramWnd->GetSafeHwnd())
        m_pDiagramWnd->SetToolBarsUnlocked(allowed);
}

// Closes the history pane when lock property 1 is in use and the administrator information is
// authenticated. It works one way: lifting the rule doesn't open the pane again.
void CGVLMainFrameWnd::ApplyHistoryLock()
{
    const CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    const CLQAdminLockProperty* lock = admin.FindAdminLockProperty(1);
    if (admin.IsAuthenticated() && lock && lock->GetUse())
        m_paneManager.ClosePane(m_paneManager.FindPane(142));
}

// The answer has three values, so don't test it as a plain BOOL: -1, meaning there is no such
// property, would count as true. A property in use forbids, hence the reversed result. Without
// authentication no property is looked at and the answer is TRUE.
int CGVLMainFrameWnd::LockRule(int type)
{
    const CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    if (!admin.IsAuthenticated())
        return TRUE;
    const CLQAdminLockProperty* lock = admin.FindAdminLockProperty(type);
    if (!lock)
        return -1;
    return lock->GetUse() ? FALSE : TRUE;
}

void CGVLMainFrameWnd::UpdateByLockRule(CCmdUI* cmdUI, int type)
{
    const int allowed = LockRule(type);
    // With -1 the item keeps whatever state an earlier handler gave it.
    if (cmdUI && allowed >= 0)
        cmdUI->Enable(allowed);
}

// ---- full screen -------------------------------------------------------------------------------------

void CGVLMainFrameWnd::EnterFullScreenLayout()
{
    // A second entry would save the stripped layout over the one to come back to.
    if (m_bFullScreenLayout)
        return;
    // Bars, panes and placement are saved before the first change below, under names of their own,
    // so the ordinary stored layouts aren't touched.
    m_commandBars.SaveCommandBars(RootKey(), kFullScreenBarsSection);
    m_paneManager.SaveStateToRegistry(RootKey(), kFullScreenPaneLayoutName, kPaneLayoutVersion);
    CLQWindowPos(this).SaveWindowPos(kFullScreenPlacementName);
    // Must be read before ShowWindow maximises the frame; LeaveFullScreenLayout decides by it
    // whether to restore the window.
    m_bMaximizedBeforeFullScreen = isMaximized();
    ModifyStyle(WS_SYSMENU, 0);
    ShowWindow(SW_SHOWMAXIMIZED);
    for (UINT id : kFullScreenClosing)
        m_paneManager.ClosePane(m_paneManager.FindPane(id));
    // Remembered before hiding, so that a menu bar the user had already hidden doesn't come back
    // on leaving.
    m_bMenuBarShownBeforeFullScreen = IsMenuBarVisible();
    if (m_pMenuBar)
        m_pMenuBar->hide();
    // No flags are kept for the tool bars; leaving brings them back from the section saved above.
    for (LQUiToolBar* bar : FrameBars())
        bar->SetVisible(FALSE);
    m_bFullScreenLayout = TRUE;
    RecalcLayout();
}

// Undoes EnterFullScreenLayout and relies on the flags and stores written there, so it belongs
// after an entry. SaveLayouts calls it too when the full-screen layout is still on.
void CGVLMainFrameWnd::LeaveFullScreenLayout()
{
    ModifyStyle(0, WS_SYSMENU);
    // A frame that was maximised stays so: restoring it and maximising it again from the stored placement
    // asks a window manager for a new size while it still holds the window maximised, which it ignores, and
    // the frame then lays itself out for a size it does not have.
    if (!m_bMaximizedBeforeFullScreen)
        ShowWindow(SW_RESTORE);
    m_commandBars.LoadCommandBars(RootKey(), kFullScreenBarsSection);
    if (m_pMenuBar && m_bMenuBarShownBeforeFullScreen)
        m_pMenuBar->show();
    // The placement is applied after SW_RESTORE, when the frame is no longer maximised.
    if (!m_bMaximizedBeforeFullScreen)
        CLQWindowPos(this).LoadWindowPos(kFullScreenPlacementName);
    std::vector<BYTE> state;
    // If the saved state can't be read, the panes stay as the full-screen layout left them.
    if (readBinary(RootKey(), kFullScreenPaneLayoutName, &state))
        m_paneManager.LoadState(state, kPaneLayoutVersion);
    m_bFullScreenLayout = FALSE;
    SetPaneIconsAndTitles();
    RecalcLayout();
    Invalidate(TRUE);
    UpdateWindow();
}

// ---- layout of the frame -----------------------------------------------------------------------------

void CGVLMainFrameWnd::RecalcLayout()
{
    // The bars must be laid out first, because their geometry is read below. What is left of the
    // client area after the menu bar, the tool bars and the status bar goes to the dock site.
    m_commandBars.RecalcFrameLayout();
    if (!m_wndDockSite.GetSafeHwnd())
        return;
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    CRect free(client);
    if (m_pMenuBar && !m_pMenuBar->isHidden())
        free.top = std::max(free.top, static_cast<LONG>(m_pMenuBar->geometry().bottom() + 1));
    for (int i = 0; i < m_commandBars.GetCount(); ++i) {
        const LQUiToolBar* bar = m_commandBars.GetAt(i);
        if (!bar || !bar->IsVisible() || !bar->GetSafeHwnd())
            continue;
        const QRect g = bar->geometry();
        switch (bar->GetPosition()) {
        case LQUI_BAR_TOP:
            // QRect::bottom() is the last row inside the bar, hence the + 1: a bar at 23 with
            // height 26 ends at 48, and the free area starts at 49. The maximum lets the innermost
            // of several rows decide. At the bottom edge top() is used as it is, since the lower
            // limit of a CRect is exclusive.
            free.top = std::max(free.top, static_cast<LONG>(g.bottom() + 1));
            break;
        case LQUI_BAR_BOTTOM:
            free.bottom = std::min(free.bottom, static_cast<LONG>(g.top()));
            break;
        case LQUI_BAR_LEFT:
            free.left = std::max(free.left, static_cast<LONG>(g.right() + 1));
            break;
        case LQUI_BAR_RIGHT:
            free.right = std::min(free.right, static_cast<LONG>(g.left()));
            break;
        default:
            break;
        }
    }
    if (m_wndStatusBar.GetSafeHwnd() && !m_wndStatusBar.isHidden())
        free.bottom = std::min(free.bottom, static_cast<LONG>(m_wndStatusBar.geometry().top()));
    // When the bars need more room than the frame has, the difference is negative: a top of 49 and
    // a bottom of 40 give -9, which becomes a height of 0.
    m_wndDockSite.MoveWindow(free.left, free.top, std::max(free.Width(), 0), std::max(free.Height(), 0));
}

// ---- commands ----------------------------------------------------------------------------------------

LQUiToolBar* CGVLMainFrameWnd::ToolBarFromToggle(UINT id) const
{
    // The result can be null even for a known command, when its bar hasn't been made, so callers
    // test it.
    for (const auto& [command, member] : kToggles)
        if (command == id)
            return this->*member;
    if ((id == kDiagramToggle || id == kConstructToggle) && m_pDiagramWnd && m_pDiagramWnd->GetSafeHwnd())
        return m_pDiagramWnd->GetToolBar(id == kDiagramToggle ? 0 : 1);
    return nullptr;
}

void CGVLMainFrameWnd::OnToggleToolBar(UINT id)
{
    LQUiToolBar* bar = ToolBarFromToggle(id);
    if (!bar)
        return;
    bar->SetVisible(!bar->IsVisible());
    // The frame's RecalcLayout lays out only its own command bars, so a bar owned by the diagram
    // window needs that window's layout as well.
    if (m_pDiagramWnd && bar->GetCommandBars() == &m_pDiagramWnd->GetCommandBars())
        m_pDiagramWnd->GetCommandBars().RecalcFrameLayout();
    RecalcLayout();
}

void CGVLMainFrameWnd::OnUpdateToggleToolBar(CCmdUI* cmdUI)
{
    if (!cmdUI)
        return;
    const UINT id = cmdUI->m_nID;
    if (id == kDiagramToggle || id == kConstructToggle) {
        if (!m_pDiagramWnd || !m_pDiagramWnd->GetSafeHwnd()) {
            cmdUI->Enable(FALSE);
            // Leaves before OnUpdateCustomize, which could enable the item again although there is
            // no bar to toggle.
            return;
        }
        cmdUI->Enable(TRUE);
        const LQUiToolBar* bar = ToolBarFromToggle(id);
        cmdUI->SetCheck(bar && bar->IsVisible() ? 1 : 0);
    } else if (std::any_of(std::begin(kToggles), std::end(kToggles),
                           [id](const auto& toggle) { return toggle.first == id; })) {
        const LQUiToolBar* bar = ToolBarFromToggle(id);
        cmdUI->SetCheck(bar && bar->IsVisible() ? 1 : 0);
    }
    // Comes last so that lock rule 0 has the final word: a rule in use disables the item even
    // after Enable(TRUE), while the check mark still shows the bar's state.
    OnUpdateCustomize(cmdUI);
}

void CGVLMainFrameWnd::OnUpdateCustomize(CCmdUI* cmdUI)
{
    const int rule = CGVLMainFrameWnd::LockRule(0);
    if (cmdUI && rule >= 0)
        cmdUI->Enable(rule);
}

void CGVLMainFrameWnd::OnCustomize()
{
    // The command tests the rule itself and doesn't rely on the menu item being disabled. Only
    // FALSE stops it; -1 lets the sheet open.
    if (CGVLMainFrameWnd::LockRule(0) == FALSE)
        return;
    HMENU menu = LoadMenuA(nullptr, MAKEINTRESOURCE(kResourceId));
    CMenu* categories = menu ? CMenu::FromHandle(menu) : nullptr;
    {
        // The inner block ends the life of the sheet and its page before DestroyMenu, as both were
        // given categories from that menu.
        CLQCustomizeSheet sheet(&m_commandBars);
        CLQCustomizeKeyboardPage keyboard(&sheet);
        sheet.AddPage(&keyboard);
        if (categories) {
            keyboard.AddCategories(*categories, TRUE);
            if (CLQCustomizeCommandsPage* commands = sheet.GetLQCommandsPage())
                commands->AddCategories(*categories, TRUE);
        }
        sheet.DoModal();
        // The page is a local object declared after the sheet and so is destroyed first; it is
        // taken out before that happens.
        sheet.RemovePage(&keyboard);
    }
    if (menu)
        DestroyMenu(menu);
    RecalcLayout();
}

// Returning 0 leaves the record untouched, for any bar but the Align Text popup. Returning 1 means
// that pCommandBar holds a new bar.
LRESULT CGVLMainFrameWnd::OnCreatePopupBar(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<CGVLCreateBarRecord*>(lParam);
    if (!record || !record->bPopup || record->nID != kAlignTextCommand)
        return 0;
    auto bar = std::make_unique<LQUiToolBar>();
    bar->SetType(LQUI_BARTYPE_POPUP);
    bar->SetBarID(kAlignPopupResource);
    bar->SetCommandBars(&m_commandBars);
    // With an empty map the buttons get no caption from the menu.
    std::map<UINT, CString> none;
    loadToolBar(bar.get(), kAlignPopupResource, none);
    bar->setFixedWidth(kAlignPopupWidth);
    // Ownership passes to whoever reads the record; up to here the unique_ptr would delete the
    // bar.
    record->pCommandBar = bar.release();
    return 1;
}
