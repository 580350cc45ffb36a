/*
 * Runs the diagram pane: it hosts the drawing surface, builds the tool bars around it and turns
 * their commands into work on the engine's global managers. The constructor binds command ids to
 * lambdas, OnCreate builds the surface and bars, and messages arriving in WindowProc refit the
 * view or rebuild the tool buttons. Clearing, opening and importing pass through ClearWithoutTool,
 * which empties the engine and the result lists before new content goes in. The path and the
 * modified flag form the document state that the save, open and DXF methods share. Align,
 * construction and relation tools start from the selected measures, store what they make in the
 * managers and then report to the hub.
 */
#include <quendalpanes/CGVLDiagramWnd.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalhub/CGVLExtMessageManager.h>
#include <quendalhub/GVLMessages.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalservices/CGVLFileDialogManager.h>

#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLDiagramFile.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEConstructManager.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEDXFReader.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGERelationManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>
#include <gaugeengine/GEMessages.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqcodec/CLQCodecFileDialog.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <lqdata/CLQGUIDArray.h>

#include <lqui/LQUiControl.h>
#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiToolBar.h>

#include <mfc/CImageList.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/MenuResource.h>
#include <mfcwnd/MessageBox.h>

#include <win32/Resource.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Creation through the runtime class needs the default constructor, so the pane must stay
// constructible without arguments.
IMPLEMENT_DYNCREATE(CGVLDiagramWnd, CLQDockingFrame)

namespace {
// Shared by the fixed diagram commands and the buttons that AddToolButtons makes for engine tools.
constexpr int kButtonWidth = 23;
// Tool bar 136: the diagram commands, 0 for a separator.
constexpr UINT kDiagramButtons[] = {CGVLDiagramWnd::ID_NEW_DIAGRAM,
                                    CGVLDiagramWnd::ID_EXPORT_DXF,
                                    CGVLDiagramWnd::ID_IMPORT_DXF,
                                    0,
                                    CGVLDiagramWnd::ID_HAND_TOOL,
                                    0,
                                    CGVLDiagramWnd::ID_ZOOM_IN,
                                    CGVLDiagramWnd::ID_ZOOM_OUT,
                                    CGVLDiagramWnd::ID_ZOOM_FIT,
                                    0,
                                    CGVLDiagramWnd::ID_REVOKE_SELECTION,
                                    CGVLDiagramWnd::ID_EXPORT_TO_IMAGE,
                                    CGVLDiagramWnd::ID_SELECTIVE_EXPORT_TO_IMAGE};
// The icons of the bar's commands: with alpha, and on the mask colour.
constexpr UINT kAlphaIconsBitmap = 230;
constexpr UINT kIconsBitmap = 229;
CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

void report(UINT id, const CString& path)
{
    CString text;
    // The string resource serves as the format, so it must hold exactly one string placeholder for
    // the path. The temporary from loadString lives until the end of the statement, which keeps
    // its pointer valid during Format.
    text.Format(loadString(id).GetString(), path.GetString());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

// The chosen path of a file dialog of the library; empty when cancelled.
CString askPath(CLQCodecLibrary& library, int kind)
{
    // The library keeps the dialog; nothing is freed here. A missing dialog gives the same empty
    // path as a cancelled one, and callers treat both as a silent stop.
    CLQCodecFileDialog* dialog = library.GetFileDialog(kind);
    return dialog && dialog->OpenDialog() ? dialog->GetPathName() : CString();
}

// The tip part of a command's string ("prompt\ntip"); the whole string without a line feed.
CString commandTip(UINT id)
{
    const CString text = loadString(id);
    const int feed = text.Find('\n');
    // For "New diagram\nNew" the feed is at 11 and Mid(12) gives "New".
    return feed >= 0 ? text.Mid(feed + 1) : text;
}

// A path the diagram file may be written to without asking: one that was opened or saved as a diagram.
// A new diagram has a name only, and after a DXF exchange the path names the drawing, which a save must
// not overwrite with a diagram file.
bool isDiagramFile(const CString& path)
{
    // The name must contain a slash and end in the extension in any letter case. "/a/part.DF" has
    // the tail ".DF" and passes, "/a/part.dxf" has the tail "dxf" and fails, and a bare generated
    // name fails for want of a slash. SaveDiagram asks for a path whenever this returns false.
    const std::string text = path.GetString();
    constexpr std::string_view extension = ".df";
    if (text.find('/') == std::string::npos || text.size() <= extension.size())
        return false;
    const std::string tail = text.substr(text.size() - extension.size());
    // Only the path's characters are lowered, so the extension constant has to be written in lower
    // case. The cast to unsigned char is needed because tolower is undefined for negative char
    // values.
    return std::equal(tail.begin(), tail.end(), extension.begin(), extension.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void sendToHub(UINT message, WPARAM wParam, LPARAM lParam)
{
    // SendMessage returns after the hub has handled the message, which is why callers can pass
    // pointers to arrays on their own stack; posting instead would leave the hub with dangling
    // pointers. Without a hub window the notice is dropped.
    if (HWND hub = GetGVLExtMessageManager().GetSafeHwnd())
        ::SendMessage(hub, message, wParam, lParam);
}

// The tool id followed by the ids of the selected measures, in selection order.
void selectionIds(const CLQGUID& toolId, CLQGUIDArray& ids)
{
    // The tool id takes index 0 even when nothing is selected, so a receiver finds the measures
    // from index 1 on.
    ids.Add(toolId);
    CGEMeasurePtrArray selected;
    GetGEMeasureObjectManager().GetSelectedMeasures(selected);
    for (INT_PTR i = 0; i < selected.GetSize(); ++i)
        ids.Add(selected[i]->GetID());
}
} // namespace

// Registration needs no window: the lambdas capture this and look at the window state when they
// run.
CGVLDiagramWnd::CGVLDiagramWnd() { RegisterCommands(); }

CGVLDiagramWnd::~CGVLDiagramWnd()
{
    // While both classes are whole: the surface unbinds the engine's managers, the pane saves its bars.
    if (m_wndDisplay.GetSafeHwnd())
        m_wndDisplay.DestroyWindow();
    // Destroyed after its child surface, and here rather than in the base destructor, so that
    // OnDestroy of this class still runs and stores the bars.
    if (GetSafeHwnd())
        DestroyWindow();
}

// Pairs each command with the test that enables its button. Handlers look up managers, tools and
// the active image at call time, so nothing is cached that a later rebuild or window change could
// make stale.
void CGVLDiagramWnd::RegisterCommands()
{
    OnCommand(ID_NEW_DIAGRAM, CN_COMMAND, [this] { NewDiagram(); });
    // Matches the test in NewDiagram, which does nothing on an unmodified diagram.
    OnUpdateCommandUI(ID_NEW_DIAGRAM, [this](CCmdUI* ui) { ui->Enable(m_bModified); });
    OnCommand(ID_EXPORT_DXF, CN_COMMAND, [this] { ShowDXFExport(); });
    OnUpdateCommandUI(ID_EXPORT_DXF, [this](CCmdUI* ui) { ui->Enable(HasObjects()); });
    OnCommand(ID_IMPORT_DXF, CN_COMMAND, [this] { ShowDXFImport(); });
    OnCommand(ID_HAND_TOOL, CN_COMMAND, [this] {
        // The button is a toggle: the new state is the opposite of the surface's own, and
        // scrolling and action mode are changed together so that they cannot disagree.
        const BOOL scroll = !m_wndDisplay.IsMouseScroll();
        m_wndDisplay.SetMouseScroll(scroll);
        // Without the hand the mouse goes to the measure objects again.
        m_wndDisplay.SetActionMode(scroll ? LQDWAM_HAND : static_cast<LQDisplayWndActionMode>(4));
    });
    OnUpdateCommandUI(ID_HAND_TOOL, [this](CCmdUI* ui) {
        // The window test comes first, so the button shows unchecked while there is no surface.
        // The conditional operator applies to the whole && expression.
        ui->SetCheck(m_wndDisplay.GetSafeHwnd() && m_wndDisplay.IsMouseScroll() ? 1 : 0);
    });
    OnCommand(ID_ZOOM_IN, CN_COMMAND, [this] { ZoomIn(); });
    OnCommand(ID_ZOOM_OUT, CN_COMMAND, [this] { ZoomOut(); });
    OnCommand(ID_ZOOM_FIT, CN_COMMAND, [this] { ZoomFit(); });
    OnCommand(ID_REVOKE_SELECTION, CN_COMMAND, [this] { RevokeSelection(); });
    OnUpdateCommandUI(ID_REVOKE_SELECTION, [this](CCmdUI* ui) { ui->Enable(HasSelectedObject()); });
    OnCommand(ID_EXPORT_TO_IMAGE, CN_COMMAND, [this] { ExportToImage(FALSE); });
    OnUpdateCommandUI(ID_EXPORT_TO_IMAGE,
                      [this](CCmdUI* ui) { ui->Enable(GetGVLActiveImageWnd() && HasObjects()); });
    OnCommand(ID_SELECTIVE_EXPORT_TO_IMAGE, CN_COMMAND, [this] { ExportToImage(TRUE); });
    OnUpdateCommandUI(ID_SELECTIVE_EXPORT_TO_IMAGE,
                      [this](CCmdUI* ui) { ui->Enable(GetGVLActiveImageWnd() && HasSelectedObject()); });
    OnCommand(ID_EDIT_DELETE, CN_COMMAND, [this] { DeleteSelectedResults(); });
    OnUpdateCommandUI(ID_EDIT_DELETE, [this](CCmdUI* ui) { ui->Enable(HasSelectedObject()); });
    OnCommand(ID_EDIT_DELETE_ALL, CN_COMMAND, [this] { ClearDiagram(); });
    OnUpdateCommandUI(ID_EDIT_DELETE_ALL,
                      [](CCmdUI* ui) { ui->Enable(CGVLPaneLinks::GetResultCount() > 0); });
    // The whole range is bound once, including ids no tool uses at the moment, so rebuilding the
    // buttons needs no new registration. An id without a tool finds null and stays disabled. The
    // id is captured by value because the loop variable changes and then goes out of scope.
    for (UINT id = kFirstAlignTool; id <= kLastAlignTool; ++id) {
        OnCommand(id, CN_COMMAND, [this, id] { OnAlignTool(id); });
        OnUpdateCommandUI(id, [id](CCmdUI* ui) {
            CGETool* tool = GetGEAlignToolManager().FindTool(id);
            ui->Enable(tool && GetGEAlignManager().QueryCanAlign(tool->GetToolID()));
        });
    }
    for (UINT id = kFirstConstructTool; id <= kLastConstructTool; ++id) {
        OnCommand(id, CN_COMMAND, [this, id] { OnConstructTool(id); });
        // Besides finding the tool, this asks the construct manager whether the tool can run now,
        // so the button follows the manager's current answer.
        OnUpdateCommandUI(id, [id](CCmdUI* ui) {
            CGETool* tool = GetGEConstructToolManager().FindTool(id);
            ui->Enable(tool && GetGEConstructManager().QueryCanConstruct(tool->GetToolID()));
        });
    }
    for (UINT id = kFirstRelationTool; id <= kLastRelationTool; ++id) {
        OnCommand(id, CN_COMMAND, [this, id] { OnRelationTool(id); });
        OnUpdateCommandUI(id, [id](CCmdUI* ui) {
            CGETool* tool = GetGERelationToolManager().FindTool(id);
            ui->Enable(tool && GetGERelationManager().QueryCanRelation(tool->GetToolID()));
        });
    }
}

// ---- window ------------------------------------------------------------------------------------------

int CGVLDiagramWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CLQDockingFrame::OnCreate(createStruct) == -1)
        return -1;
    if (m_wndDisplay.Create(this) != LQ_SUCCESS)
        return -1;
    m_commandBars.SetSite(this);
    m_commandBars.GetCommandBarsOptions()->bShowShortcutsInTips = TRUE;
    LQUiToolBar* bar = m_commandBars.Add(loadString(kDiagramBarTitle), kDiagramBarId, LQUI_BAR_TOP);
    if (!bar)
        return -1;
    // The bar's icons, from the alpha strip where the kit draws alpha icons.
    std::vector<UINT> commands;
    // Separators carry no icon, so the zeros are dropped: the 13 entries leave 10 command ids for
    // the strip. Adding a button therefore also means adding its picture.
    std::copy_if(std::begin(kDiagramButtons), std::end(kDiagramButtons), std::back_inserter(commands),
                 [](UINT id) { return id != 0; });
    LQUiGetImageManager()->SetIcons(LQUiImageManager::IsAlphaIconsSupported() ? kAlphaIconsBitmap
                                                                              : kIconsBitmap,
                                    commands.data(), static_cast<int>(commands.size()), CSize(16, 16));
    // A zero makes no control of its own; it sets this flag, which the next button uses up. The
    // hand button thus begins a group, and the zero after it makes zoom-in begin another.
    bool group = false;
    for (UINT id : kDiagramButtons) {
        if (!id) {
            group = true;
            continue;
        }
        auto button = std::make_unique<LQUiControl>();
        button->SetID(id);
        button->SetCaption(commandTip(id));
        button->SetTooltip(commandTip(id));
        button->SetWidth(kButtonWidth);
        button->SetBeginGroup(group);
        group = false;
        // The unique_ptr is given away here, so button must not be used after this line.
        bar->AddControl(bar->RequestControl(id, std::move(button)));
    }
    // Constructions go before relations, because AddRelationTools starts a new group when the
    // shared bar already exists.
    AddAlignTools();
    AddConstructTools();
    AddRelationTools();
    SetAccelTable(LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(kAccelerators)));
    // Comes after the bars and buttons exist, so the stored state is applied to a complete set. On
    // success it also lays out the pane.
    LoadCommandBars(LQF_GetGlobalAppInfo().GetRegistryTotalRootKey());
    MakeNewDiagramName();
    return 0;
}

void CGVLDiagramWnd::OnDestroy()
{
    // Must run before the base class handles the destruction, while the bars can still be stored.
    SaveCommandBars(LQF_GetGlobalAppInfo().GetRegistryTotalRootKey());
    CLQDockingFrame::OnDestroy();
}

void CGVLDiagramWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDockingFrame::OnSize(type, cx, cy);
    // The base class handles the size first, so the bars and the surface are arranged in the new
    // client area.
    LayoutChanged();
}

// Lets the bars settle, then gives the surface what they leave free. In a client area of 400 by
// 300, a top bar ending at 26 and a bottom bar starting at 274 leave the surface at (0, 26) with a
// size of 400 by 248.
void CGVLDiagramWnd::LayoutChanged()
{
    if (!GetSafeHwnd())
        return;
    m_commandBars.RecalcFrameLayout();
    CRect free;
    GetClientRect(&free);
    for (int i = 0; i < m_commandBars.GetCount(); ++i) {
        LQUiToolBar* bar = m_commandBars.GetAt(i);
        if (!bar || !bar->GetSafeHwnd() || !bar->IsVisible())
            continue;
        CRect r;
        bar->GetWindowRect(&r);
        // Window rectangles are in screen coordinates while the free area is in client
        // coordinates, so both corners are converted before they are compared.
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        ScreenToClient(&corners[0]);
        ScreenToClient(&corners[1]);
        r = CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
        switch (bar->GetPosition()) {
        case LQUI_BAR_TOP:
            // Taking the extreme edge handles several rows on one side: bars ending at 26 and 52
            // give 52 in whichever order they are visited.
            free.top = std::max<int>(free.top, r.bottom);
            break;
        case LQUI_BAR_BOTTOM:
            free.bottom = std::min<int>(free.bottom, r.top);
            break;
        case LQUI_BAR_LEFT:
            free.left = std::max<int>(free.left, r.right);
            break;
        case LQUI_BAR_RIGHT:
            free.right = std::min<int>(free.right, r.left);
            break;
        // A bar in another position, such as a floating one, takes no space from the surface.
        default:
            break;
        }
    }
    // Bars larger than the pane would give a negative size, which is raised to 0: a free area from
    // 26 to 20 becomes height 0, not -6.
    if (m_wndDisplay.GetSafeHwnd())
        m_wndDisplay.MoveWindow(free.left, free.top, std::max<int>(free.Width(), 0),
                                std::max<int>(free.Height(), 0));
}

// Answers requests from other windows and from the engine; 1 marks a message as handled, and the
// rest goes to the base class.
LRESULT CGVLDiagramWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case GVLMSG_REFRESH_DIAGRAM:
        // wParam chooses the fit argument; any nonzero value is normalised to TRUE.
        m_wndDisplay.FitDiagram(wParam ? TRUE : FALSE);
        m_wndDisplay.Invalidate(FALSE);
        return 1;
    case GEMSG_ALIGN_TOOLS_CHANGED:
        RebuildAlignTools();
        return 1;
    // Constructions and relations share one bar, so a change in either rebuilds both and keeps
    // their order.
    case GEMSG_CONSTRUCT_TOOLS_CHANGED:
    case GEMSG_RELATION_TOOLS_CHANGED:
        RebuildConstructTools();
        return 1;
    default:
        return CLQDockingFrame::WindowProc(message, wParam, lParam);
    }
}

LQUiToolBar* CGVLDiagramWnd::GetToolBar(int index) const
{
    switch (index) {
    case 0:
        return m_commandBars.GetToolBar(kDiagramBarId);
    // Null until a construction or relation tool has been shown, because that bar is made on
    // demand.
    case 1:
        return m_commandBars.GetToolBar(kConstructBarId);
    default:
        return nullptr;
    }
}

void CGVLDiagramWnd::SetToolBarsUnlocked(BOOL unlocked)
{
    // Unlocking just records the state; it does not start customising by itself.
    m_bBarsUnlocked = unlocked;
    // Fixed bars cannot be picked up while customising either.
    if (!unlocked)
        m_commandBars.SetCustomizeMode(FALSE);
}

BOOL CGVLDiagramWnd::LoadCommandBars(const CString& rootKey)
{
    // An empty root key stops before the registry is touched. The layout is redone only after a
    // successful load, since otherwise the bars have not moved.
    if (rootKey.IsEmpty() || !m_commandBars.LoadCommandBars(rootKey, kCommandBarsSection))
        return FALSE;
    LayoutChanged();
    return TRUE;
}

BOOL CGVLDiagramWnd::SaveCommandBars(const CString& rootKey) const
{
    return !rootKey.IsEmpty() && m_commandBars.SaveCommandBars(rootKey, kCommandBarsSection);
}

// ---- tool buttons ------------------------------------------------------------------------------------

LQUiToolBar* CGVLDiagramWnd::EnsureConstructBar()
{
    // Reusing the existing bar keeps its place on screen across rebuilds, even when a rebuild has
    // emptied it for a moment.
    if (LQUiToolBar* bar = m_commandBars.GetToolBar(kConstructBarId))
        return bar;
    return m_commandBars.Add(loadString(kConstructBarTitle), kConstructBarId, LQUI_BAR_BOTTOM);
}

// Appends one button for each tool the manager wants shown. A tool's command id must lie in the
// range registered for its kind, or its button has no handler here and RemoveToolButtons will not
// find it.
void CGVLDiagramWnd::AddToolButtons(LQUiToolBar* bar, CGEToolManager& tools, BOOL firstBeginsGroup)
{
    if (!bar)
        return;
    CGEToolPtrArray shown;
    tools.GetShowTools(shown);
    for (INT_PTR i = 0; i < shown.GetSize(); ++i) {
        const CGETool* tool = shown.GetAt(static_cast<int>(i));
        auto button = std::make_unique<LQUiControl>();
        button->SetID(tool->GetCmdID());
        button->SetCaption(tool->GetName());
        button->SetTooltip(tool->GetName());
        button->SetPrompt(tool->GetDescription());
        button->SetWidth(kButtonWidth);
        // Only the first button can open a group, so the tools of one manager stay together.
        button->SetBeginGroup(i == 0 && firstBeginsGroup);
        // The tool's picture, its mask colour transparent, is the icon of its command.
        CImageList icon;
        // Without a picture the button is still added and the command's icon is left as it was.
        if (tool->GetImageList(icon, 0) && icon.Image(0))
            LQUiGetImageManager()->SetIcon(*icon.Image(0), tool->GetCmdID());
        bar->AddControl(std::move(button));
    }
}

void CGVLDiagramWnd::AddAlignTools()
{
    if (GetGEAlignToolManager().GetShowToolCount() == 0)
        return;
    LQUiToolBar* bar = m_commandBars.GetToolBar(kDiagramBarId);
    if (!bar)
        bar = m_commandBars.Add(loadString(kDiagramBarTitle), kDiagramBarId, LQUI_BAR_TOP);
    // This bar already holds the fixed diagram commands, so the align tools are set apart as a
    // group.
    AddToolButtons(bar, GetGEAlignToolManager(), TRUE);
}

void CGVLDiagramWnd::AddConstructTools()
{
    if (GetGEConstructToolManager().GetShowToolCount() == 0)
        return;
    AddToolButtons(EnsureConstructBar(), GetGEConstructToolManager(), FALSE);
}

void CGVLDiagramWnd::AddRelationTools()
{
    if (GetGERelationToolManager().GetShowToolCount() == 0)
        return;
    // Behind construction tools the relations are a group of their own.
    const BOOL existed = m_commandBars.GetToolBar(kConstructBarId) != nullptr;
    AddToolButtons(EnsureConstructBar(), GetGERelationToolManager(), existed);
}

void CGVLDiagramWnd::RemoveToolButtons(LQUiToolBar* bar, UINT first, UINT last)
{
    if (!bar)
        return;
    // Walks backwards because a removal shifts the later controls down. Removing index 3 of 5
    // moves control 4 to 3, a place already passed, so none is skipped.
    for (int i = bar->GetControlCount() - 1; i >= 0; --i) {
        const UINT id = bar->GetControl(i)->GetID();
        if (id >= first && id <= last)
            bar->RemoveControl(i);
    }
}

void CGVLDiagramWnd::RebuildAlignTools()
{
    // Selection by id range leaves the fixed diagram commands on the same bar in place; the align
    // tools return behind them.
    RemoveToolButtons(m_commandBars.GetToolBar(kDiagramBarId), kFirstAlignTool, kLastAlignTool);
    AddAlignTools();
    if (LQUiToolBar* bar = m_commandBars.GetToolBar(kDiagramBarId))
        bar->RecalcLayout();
    LayoutChanged();
}

void CGVLDiagramWnd::RebuildConstructTools()
{
    // One sweep from the first construction id to the last relation id clears both kinds. It
    // relies on the construction range lying below the relation range, with no other command of
    // this bar in between.
    RemoveToolButtons(m_commandBars.GetToolBar(kConstructBarId), kFirstConstructTool, kLastRelationTool);
    AddConstructTools();
    AddRelationTools();
    if (LQUiToolBar* bar = m_commandBars.GetToolBar(kConstructBarId))
        bar->RecalcLayout();
    LayoutChanged();
}

// ---- document ----------------------------------------------------------------------------------------

void CGVLDiagramWnd::MakeNewDiagramName()
{
    // The counter grows before use and ClearWithoutTool calls this as well, so each clearing uses
    // up a number, even when an opened or imported path replaces the name at once.
    m_strDiagramPath.Format(loadString(kNewDiagramString).GetString(), ++m_nNewDiagramCounter);
}

BOOL CGVLDiagramWnd::ConfirmDiscard()
{
    return AfxMessageBox(loadString(kDeleteQuestion).GetString(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Removes from an image the labels that its link list ties to diagram results, then the links
// themselves. The image and its annotation manager may both be missing.
void CGVLDiagramWnd::DeleteLiveCopies(CGVLImageWnd* image)
{
    if (!image)
        return;
    // The lock service is optional. When present, the lock covers both the label deletion and the
    // emptying of the list, so code taking the same lock never meets a link whose label is already
    // gone. An early return added in between would leave it locked.
    CCriticalSection* lock =
        CGVLImageWnd::Services().frameLock ? CGVLImageWnd::Services().frameLock() : nullptr;
    if (lock)
        lock->Lock();
    CGVLLinkList& links = image->GetLabelLinks();
    if (CLQGraphicObjectManager* annotations = image->GetAnnotationManager())
        for (int i = 0; i < links.GetCount(); ++i)
            annotations->DeleteObject(links.GetAt(i)->m_labelID);
    links.RemoveAll();
    if (lock)
        lock->Unlock();
}

void CGVLDiagramWnd::ClearDiagram()
{
    const CLQGUID programId = ClearWithoutTool();
    // The tool the operator had chosen stays armed.
    if (!programId.IsEmpty())
        GetGEProgramLogicManager().CreateAndActiveProgram(programId);
    Refit();
}

// Empties the diagram without re-arming a tool and returns the id of the program that was active,
// or an empty id. Callers decide when to arm it again: ClearDiagram at once, OpenDiagram after the
// file's measures are in.
CLQGUID CGVLDiagramWnd::ClearWithoutTool()
{
    DeleteLiveCopies(GetGVLLiveImageWnd());
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    const CGEProgramBase* active = logic.GetActiveProgram();
    // Copied by value before RemoveAll, because the active program must not be touched once the
    // manager has dropped its programs.
    const CLQGUID programId = active ? active->GetProgramID() : CLQGUID();
    logic.RemoveAll();
    CGVLPaneLinks::ClearResults();
    MakeNewDiagramName();
    m_bModified = FALSE;
    CGVLPaneLinks::DeleteAllSteps();
    return programId;
}

void CGVLDiagramWnd::Refit()
{
    if (!m_wndDisplay.GetSafeHwnd())
        return;
    m_wndDisplay.FitDiagram(TRUE);
    m_wndDisplay.Invalidate(FALSE);
}

void CGVLDiagramWnd::NewDiagram()
{
    if (!m_bModified || !ConfirmDiscard())
        return;
    // ClearWithoutTool handles the live window's copies; those in the active image are removed
    // just when object sync is on.
    if (CGVLImageWnd::GetObjectSyncLive())
        DeleteLiveCopies(GetGVLActiveImageWnd());
    ClearDiagram();
}

void CGVLDiagramWnd::OpenDiagram(const CString& given)
{
    if (!m_bModified || !ConfirmDiscard())
        return;
    const CString path =
        given.IsEmpty() ? askPath(GetGVLFileDialogManager().GetDiagramLibrary(), LQCODEC_DIALOG_OPEN) : given;
    if (path.IsEmpty())
        return;
    // The file is read completely before anything is cleared, so a failed read leaves the present
    // diagram as it was.
    CGVLDiagramFile file;
    if (!file.Read(path)) {
        report(kReadFailedString, path);
        return;
    }
    const CLQGUID programId = ClearWithoutTool();
    std::vector<CGEProgramBase*> added;
    file.Apply(added);
    // Apply fills the engine; the result lists are fed here, measure by measure, in the order of
    // the file's programs.
    for (CGEProgramBase* program : added)
        for (int i = 0; i < program->GetMeasureCount(); ++i)
            CGVLPaneLinks::AddMeasureResults(program->GetMeasure(i));
    GetGEMeasureObjectManager().UpdateAlign(GetGEAlignManager().IsMultiPCS() ? GEMCALC_CHECK : GEMCALC_FIT);
    // Armed after the file's measures, so the diagram lists them in their own order.
    if (!programId.IsEmpty())
        GetGEProgramLogicManager().CreateAndActiveProgram(programId);
    // Set after the clearing, which would otherwise replace it with a generated name.
    m_strDiagramPath = path;
    Refit();
}

// Writes to the known diagram path or asks for one. FALSE means cancelled or failed, so a caller
// can tell that the diagram is still unsaved.
BOOL CGVLDiagramWnd::SaveDiagram()
{
    CString path = m_strDiagramPath;
    if (!isDiagramFile(path)) {
        path = askPath(GetGVLFileDialogManager().GetDiagramLibrary(), LQCODEC_DIALOG_SAVE);
        if (path.IsEmpty())
            return FALSE;
    }
    if (!CGVLDiagramFile::Write(path)) {
        report(kSaveFailedString, path);
        return FALSE;
    }
    // Path and flag change only after a successful write; a failure keeps the old path and the
    // modified state.
    m_strDiagramPath = path;
    m_bModified = FALSE;
    return TRUE;
}

void CGVLDiagramWnd::SaveDiagramAs()
{
    // Asks even when a diagram path is known, and later calls to SaveDiagram then go to the path
    // chosen here.
    const CString path = askPath(GetGVLFileDialogManager().GetDiagramLibrary(), LQCODEC_DIALOG_SAVE_AS);
    if (path.IsEmpty())
        return;
    if (!CGVLDiagramFile::Write(path)) {
        report(kSaveFailedString, path);
        return;
    }
    m_strDiagramPath = path;
    m_bModified = FALSE;
}

// ---- DXF ---------------------------------------------------------------------------------------------

void CGVLDiagramWnd::ShowDXFExport()
{
    // Checked before any dialog opens, so the user learns of the missing calibration without first
    // choosing a file.
    if (!LQF_GetCalibrationManager().CheckActiveCalibration()) {
        AfxMessageBox(loadString(kNoCalibrationString).GetString(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // When the alignment starts, the task is left to it; otherwise the drawing is written at once,
    // with angle 0.
    if (!CGVLPaneLinks::StartAlignment(kNavigatorExportTask))
        ExportDXF(0.0);
}

void CGVLDiagramWnd::ShowDXFImport()
{
    if (!LQF_GetCalibrationManager().CheckActiveCalibration()) {
        AfxMessageBox(loadString(kNoCalibrationString).GetString(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!CGVLPaneLinks::StartAlignment(kNavigatorImportTask))
        ImportDXF(0.0);
}

void CGVLDiagramWnd::ExportDXF(double angle)
{
    const CString path = askPath(GetGVLFileDialogManager().GetDXFLibrary(), LQCODEC_DIALOG_SAVE);
    if (path.IsEmpty())
        return;
    if (!GetGEMeasureObjectManager().WriteDXF(path, angle)) {
        report(kDXFWriteFailedString, path);
        return;
    }
    // The path now ends in the drawing's extension, so isDiagramFile rejects it and the next
    // SaveDiagram asks for a file.
    m_strDiagramPath = path;
    m_bModified = FALSE;
}

BOOL CGVLDiagramWnd::ImportFrom(const CString& path, double angle)
{
    // A drawing that cannot be read must not cost the measurements made so far.
    if (!CGEDXFReader::CanRead(path)) {
        AfxMessageBox(loadString(kDXFReadFailedString).GetString(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // From here on the old measurements are gone, so checks that may refuse the file belong above.
    // Path and flag are set afterwards because the clearing resets both.
    ClearDiagram();
    m_strDiagramPath = path;
    m_bModified = TRUE;
    // The navigator shows the drawing's preview, made for its picture control.
    auto* navigator = dynamic_cast<CDialog*>(CGVLPaneLinks::GetNavigatorDialog());
    // Dialog, view and device context are all optional; ReadDXF then receives null for those
    // missing.
    CWnd* view = navigator ? CGVLPaneLinks::GetNavigatorView() : nullptr;
    CDC* dc = view && view->GetSafeHwnd() ? view->GetDC() : nullptr;
    const int read = GetGEInputObjectManager().ReadDXF(path, navigator, dc, angle);
    // The context is released straight after reading, before the failure return, so both outcomes
    // give it back.
    if (dc)
        view->ReleaseDC(dc);
    if (!read) {
        AfxMessageBox(loadString(kDXFReadFailedString).GetString(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Remembered only after a successful read, so ReimportDXF repeats the last drawing that
    // worked. In that call path refers to this same member, so nothing above may change it.
    m_strLastDXFPath = path;
    Refit();
    return TRUE;
}

void CGVLDiagramWnd::ImportDXF(double angle)
{
    const CString path = askPath(GetGVLFileDialogManager().GetDXFLibrary(), LQCODEC_DIALOG_OPEN);
    if (!path.IsEmpty())
        ImportFrom(path, angle);
}

void CGVLDiagramWnd::ReimportDXF(double angle)
{
    // Repeats the last import with another angle and without a file dialog; before the first
    // successful import it does nothing.
    if (!m_strLastDXFPath.IsEmpty())
        ImportFrom(m_strLastDXFPath, angle);
}

// ---- view --------------------------------------------------------------------------------------------

void CGVLDiagramWnd::ZoomIn()
{
    if (!m_wndDisplay.GetSafeHwnd())
        return;
    m_wndDisplay.ZoomStep(TRUE);
    // The scale is read back from the surface after the step, so the configuration holds the zoom
    // actually in effect.
    CGVLConfig::DiagramProperty.m_fZoom = m_wndDisplay.GetScale();
}

void CGVLDiagramWnd::ZoomOut()
{
    if (!m_wndDisplay.GetSafeHwnd())
        return;
    m_wndDisplay.ZoomStep(FALSE);
    CGVLConfig::DiagramProperty.m_fZoom = m_wndDisplay.GetScale();
}

void CGVLDiagramWnd::ZoomFit()
{
    if (m_wndDisplay.GetSafeHwnd())
        m_wndDisplay.SetWindowFit(1);
}

void CGVLDiagramWnd::RevokeSelection()
{
    GetGEMeasureObjectManager().UnSelectObjects();
    if (m_wndDisplay.GetSafeHwnd())
        m_wndDisplay.Invalidate(FALSE);
}

// Without an active image nothing happens, as the matching update handlers also disable both
// commands.
void CGVLDiagramWnd::ExportToImage(BOOL selectedOnly)
{
    if (CGVLImageWnd* image = GetGVLActiveImageWnd())
        image->AddMeasureAnnotations(selectedOnly);
}

void CGVLDiagramWnd::DeleteSelectedResults() { CGVLPaneLinks::DeleteSelectedResults(); }

BOOL CGVLDiagramWnd::HasObjects() { return GetGEMeasureObjectManager().GetObjectCount(0) > 0; }

BOOL CGVLDiagramWnd::HasSelectedObject() { return GetGEMeasureObjectManager().GetSelectedObjectCount() > 0; }

// ---- tools -------------------------------------------------------------------------------------------

void CGVLDiagramWnd::OnAlignTool(UINT commandId)
{
    CGETool* tool = GetGEAlignToolManager().FindTool(commandId);
    if (!tool)
        return;
    CGEAlignManager& aligns = GetGEAlignManager();
    CGEAlignPtrArray made;
    if (!aligns.CreateAlign(tool->GetToolID(), made) || made.GetSize() == 0)
        return;
    // Just the first system is offered; any further ones are deleted here because no manager has
    // taken them.
    CGEAlignBase* system = made[0];
    for (INT_PTR i = 1; i < made.GetSize(); ++i)
        delete made[i];
    CLQGraphicObjectBase* shape = system->GetGraphicObject();
    CGEAlignObjectManager& shapes = GetGEAlignObjectManager();
    // The user sees the system before deciding.
    if (shape) {
        if (CLQGraphicObjectBaseProperty* property = shape->GetObjectProperty())
            property->SetShow(1);
        // Marks the shape as deleted by its owner, since the object manager only borrows it from
        // the system.
        shape->SetExternalDelete(1);
        shapes.AddObject(shape);
    }
    if (m_wndDisplay.GetSafeHwnd()) {
        m_wndDisplay.Invalidate(FALSE);
        // Forces the repaint now, so the preview is on screen before the modal question appears.
        m_wndDisplay.UpdateWindow();
    }
    if (AfxMessageBox(loadString(kAlignQuestion).GetString(), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        // The shape leaves the manager before the system is deleted; the other order would read
        // the id from a shape that may be gone and leave the manager pointing at it.
        if (shape)
            shapes.DeleteObject(shape->GetID());
        delete system;
        if (m_wndDisplay.GetSafeHwnd())
            m_wndDisplay.Invalidate(FALSE);
        return;
    }
    CLQGUIDArray ids;
    selectionIds(tool->GetToolID(), ids);
    // Accepted, the system stays in the managers but its preview shape is hidden again.
    if (shape)
        if (CLQGraphicObjectBaseProperty* property = shape->GetObjectProperty())
            property->SetShow(0);
    // The system is added first and then made active; recalculating and refreshing follow, because
    // the measured values depend on the active system.
    aligns.AddAlign(system);
    aligns.SetActiveAlign(system);
    GetGEMeasureObjectManager().UpdateAlign(aligns.IsMultiPCS() ? GEMCALC_CHECK : GEMCALC_FIT);
    CGVLPaneLinks::RefreshResults();
    sendToHub(GVLMSG_USER_ALIGN_CREATED, reinterpret_cast<WPARAM>(&ids), 0);
    if (m_wndDisplay.GetSafeHwnd())
        m_wndDisplay.Invalidate(FALSE);
}

namespace {
// Ties each measure that calculated to the active system and into the diagram, its results and a
// one-measure program; the hub gets all of them.
void takeCreated(CGEMeasurePtrArray& created)
{
    // An active system has to exist before this is called; its id is read once and given to every
    // measure taken in.
    const CLQGUID system = GetGEAlignManager().GetActiveAlign()->GetID();
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    for (INT_PTR i = 0; i < created.GetSize(); ++i) {
        CGEMeasureBase* measure = created[i];
        // Failed measures get no shape, program or result line, though they stay in the array that
        // goes to the hub.
        if (!measure || measure->IsCalcFailed())
            continue;
        measure->SetAlignID(system);
        CLQGraphicObjectBase* shape = measure->GetGraphicObject();
        if (shape) {
            shape->SetExternalDelete(1);
            if (CLQGraphicObjectBaseProperty* style =
                    CGEConfig::MeasureObjectProperty.GetDefaultProperty(shape->GetShape()))
                shape->SetObjectProperty(style);
        }
        CGEProgramBase* program = CGEProgramBase::CreateMeasureProgramBase(measure);
        // The program takes the measure before the logic manager receives it, so the manager never
        // holds an empty one.
        program->TakeMeasure(measure);
        logic.AddProgram(program);
        if (shape)
            GetGEMeasureObjectManager().AddObject(shape);
        CGVLPaneLinks::AddMeasureResults(measure);
    }
}
} // namespace

// Differs from OnRelationTool just in its managers and hub message; the shared steps are in
// RunCreationTool.
void CGVLDiagramWnd::OnConstructTool(UINT commandId)
{
    RunCreationTool(GetGEConstructToolManager().FindTool(commandId), GVLMSG_USER_CONSTRUCTS_CREATED,
                    [](const CLQGUID& id, CGEMeasurePtrArray& created) {
                        return GetGEConstructManager().CreateConstruct(id, created, nullptr);
                    });
}

void CGVLDiagramWnd::OnRelationTool(UINT commandId)
{
    RunCreationTool(GetGERelationToolManager().FindTool(commandId), GVLMSG_USER_RELATIONS_CREATED,
                    [](const CLQGUID& id, CGEMeasurePtrArray& created) {
                        return GetGERelationManager().CreateRelation(id, created, nullptr);
                    });
}

// Common path of construction and relation tools: note the selection, create, take in the results,
// tell the hub, repaint. An unknown tool or a create result of 0 ends it with nothing sent.
void CGVLDiagramWnd::RunCreationTool(const CGETool* tool, UINT message,
                                     const std::function<int(const CLQGUID&, CGEMeasurePtrArray&)>& create)
{
    if (!tool)
        return;
    CLQGUIDArray ids;
    // Collected before create runs, so the hub receives the selection the tool worked from.
    selectionIds(tool->GetToolID(), ids);
    CGEMeasurePtrArray created;
    if (!create(tool->GetToolID(), created))
        return;
    // Comes before the notice, so the hub sees measures that already carry their system id and
    // belong to programs.
    takeCreated(created);
    sendToHub(message, reinterpret_cast<WPARAM>(&ids), reinterpret_cast<LPARAM>(&created));
    // The hub keeps what it recorded; the array only lent the measures.
    created.RemoveAll();
    if (m_wndDisplay.GetSafeHwnd())
        m_wndDisplay.Invalidate(FALSE);
}
