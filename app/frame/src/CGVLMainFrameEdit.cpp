// The frame's edit, view and drawing commands and the chart pages' relays.
#include <quendalframe/CGVLMainFrameWnd.h>

#include <quendalpanes/CGVLDiagramWnd.h>
#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <quendalexport/CGVLResultExportManager.h>

#include <quendalimage/CGVLFullScreenDlg.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalimage/CGVLZoomWnd.h>
#include <quendalimage/GVLZoomList.h>

#include <quendalnavigator/CGVLFocusBoxManager.h>

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lquimanager/CLQChartBasePropertyWnd.h>
#include <lquimanager/CLQDisplayUI.h>
#include <lquimanager/CLQPreferenceDialog.h>
#include <lquimanager/CLQScaleBarObject.h>

#include <lquiex/CLQArrowStylePopup.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <lqdisplay/CLQChartObjectBase.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPropertyPtrArray.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiToolBar.h>

#include <lqdata/CLQGUIDArray.h>

#include <mfcwnd/CCmdUI.h>

#include <mfc/CSingleLock.h>

#include <QApplication>

#include <array>

namespace {

// The shapes of 1273 to 1282, in command order.
const std::array<GUID, 10> kShapeKinds = {
    LQGUID_GRAPHIC_POINT,   LQGUID_GRAPHIC_LINE,    LQGUID_GRAPHIC_RECTANGLE, LQGUID_GRAPHIC_CIRCLE,
    LQGUID_GRAPHIC_ELLIPSE, LQGUID_GRAPHIC_POLYGON, LQGUID_GRAPHIC_POLYLINE,  LQGUID_GRAPHIC_ARC,
    LQGUID_SCALEBAR,        LQGUID_GRAPHIC_TEXTBOX};

// Dimension annotations stay when their measure's copy is deleted.
bool IsDimensionKind(const CLQGUID& kind)
{
    // DeleteOnImage asks this for each selected object; a kind missing from the list is treated as
    // a label whose linked measure may go with it.
    for (const GUID& dimension :
         {LQGUID_DIM_LINE, LQGUID_DIM_LENGTH, LQGUID_DIM_RADIUS, LQGUID_DIM_DIAMETER, LQGUID_DIM_ANGLE,
          LQGUID_DIM_TEXT, LQGUID_DIM_CIRCULARITY, LQGUID_DIM_STRAIGHTNESS})
        if (kind == CLQGUID(dimension))
            return true;
    return false;
}

// Indexed by the offset of the command from kFirstBeginArrowCommand, so the order must follow the
// command ids and there must be an entry for each id in the range.
constexpr UINT kBeginArrowStyles[] = {LQAS_START_FLAT,   LQAS_START_ARROW, LQAS_START_ARROW_NF,
                                      LQAS_START_SQUARE, LQAS_START_ROUND, LQAS_START_DIAMOND};
// Same order and same length rule as the begin styles, counted from kFirstEndArrowCommand.
constexpr UINT kEndArrowStyles[] = {LQAS_END_FLAT,   LQAS_END_ARROW, LQAS_END_ARROW_NF,
                                    LQAS_END_SQUARE, LQAS_END_ROUND, LQAS_END_DIAMOND};

// The user result window renames in its name column.
constexpr int kUserResultNameColumn = 2;
// A bit in the annotation manager's state; OnUpdateSelectMode shows Select as checked while it is
// set.
constexpr UINT kSelectEditState = 0x8;

// Both parts are needed, since the mode value is also used with other kinds: OnChartProperty puts
// the window in select mode on the reticle kind.
bool Selecting(const CGVLImageWnd& window)
{
    return window.GetKind() == CGVLImageWnd::kKindAnnotation && window.GetMode() == CGVLImageWnd::kModeSelect;
}

// The direct comparison is needed because Qt does not count a widget as its own ancestor. A null
// window or null focus gives false, so callers can pass panes that do not exist yet.
bool ContainsFocus(QWidget* window, QWidget* focus)
{
    return window && focus && (window == focus || window->isAncestorOf(focus));
}

// The page a relay names, when it is one of the chart property window's live pages.
CLQChartBasePropertyWnd* LiveChartPage(LPARAM page)
{
    // The page address arrives in a message and may be stale, so it is only compared with the
    // dialog's current pages and never dereferenced itself. A match of another page type still
    // gives null, through the cast.
    CLQPreferenceDialog* dialog = GetLQDisplayUI().GetChartPropertyWnd();
    if (!page || !dialog)
        return nullptr;
    for (int i = 0; i < dialog->GetPageCount(); ++i)
        if (reinterpret_cast<LPARAM>(dialog->GetPage(i)) == page)
            return dynamic_cast<CLQChartBasePropertyWnd*>(dialog->GetPage(i));
    return nullptr;
}

} // namespace

// Ties each command to a handler and most of them to a state updater as well. The lambdas look up
// the active image window each time they run instead of capturing it, because it can change or
// vanish between registration and use.
void CGVLMainFrameWnd::RegisterEditCommands()
{
    OnCommand(kCopyCommand, CN_COMMAND, [] {
        if (CGVLImageWnd* active = GetActiveImageWnd())
            active->CopyAnnotations();
    });
    OnCommand(kCutCommand, CN_COMMAND, [] {
        if (CGVLImageWnd* active = GetActiveImageWnd())
            active->CutAnnotations();
    });
    // Copy and Cut share one condition, so they are enabled and disabled together.
    for (UINT id : {kCopyCommand, kCutCommand})
        OnUpdateCommandUI(id, [](CCmdUI* ui) {
            CGVLImageWnd* active = GetActiveImageWnd();
            ui->Enable(active && active->CanCopyAnnotations());
        });
    OnCommand(kPasteCommand, CN_COMMAND, [] {
        if (CGVLImageWnd* active = GetActiveImageWnd())
            active->PasteAnnotations();
    });
    OnUpdateCommandUI(kPasteCommand, [](CCmdUI* ui) {
        CGVLImageWnd* active = GetActiveImageWnd();
        ui->Enable(active && active->CanPasteAnnotations());
    });

    // One pass registers Delete, the other Delete All. The flag is captured by value, so each
    // handler keeps the one of its own pass.
    for (const bool all : {false, true}) {
        const UINT id = all ? kDeleteAllCommand : kDeleteCommand;
        OnCommand(id, CN_COMMAND, [this, all] { OnEditDelete(all); });
        OnUpdateCommandUI(id, [this, all](CCmdUI* ui) { OnUpdateEditDelete(ui, all); });
    }
    OnCommand(kRenameCommand, CN_COMMAND, [this] { OnEditRename(); });
    OnUpdateCommandUI(kRenameCommand, [this](CCmdUI* ui) { OnUpdateEditRename(ui); });

    OnCommand(kHandToolCommand, CN_COMMAND, [] {
        if (CGVLImageWnd* active = GetActiveImageWnd())
            active->SetMode(CGVLImageWnd::kKindView, CGVLImageWnd::kModeHand);
    });
    OnUpdateCommandUI(kHandToolCommand, [](CCmdUI* ui) {
        CGVLImageWnd* active = GetActiveImageWnd();
        // Returns early, so without an image window the check mark is left as it was.
        if (!active) {
            ui->Enable(FALSE);
            return;
        }
        ui->Enable(TRUE);
        ui->SetCheck(active->GetMode() == CGVLImageWnd::kModeHand);
    });
    // The zoom commands differ only in the step they pass; ZoomActive does the window lookup and
    // the refreshes that must follow. The first argument of Zoom is 1 for in and 0 for out.
    OnCommand(kZoomInCommand, CN_COMMAND,
              [this] { ZoomActive([](CGVLImageWnd& w) { w.Zoom(1, LQPoint()); }); });
    OnCommand(kZoomOutCommand, CN_COMMAND,
              [this] { ZoomActive([](CGVLImageWnd& w) { w.Zoom(0, LQPoint()); }); });
    OnCommand(kZoomFitCommand, CN_COMMAND,
              [this] { ZoomActive([](CGVLImageWnd& w) { w.SetWindowFit(1); }); });
    OnCommand(kSelectZoomCommand, CN_COMMAND, [this] { OnSelectZoom(); });
    for (UINT id : {kZoomInCommand, kSelectZoomCommand, kZoomOutCommand, kZoomFitCommand})
        OnUpdateCommandUI(id, [this, id](CCmdUI* ui) {
            if (!GetActiveImageWnd()) {
                ui->Enable(FALSE);
                return;
            }
            // With a window present, the view lock decides whether the item is enabled. The combo
            // is brought in line with the window during this update pass, so it also follows zoom
            // changes made elsewhere.
            UpdateByLockRule(ui, kViewLock);
            if (id == kSelectZoomCommand)
                SyncZoomCombo();
        });
    OnCommand(kFullScreenCommand, CN_COMMAND, [this] { OnFullScreen(); });
    OnUpdateCommandUI(kFullScreenCommand, [](CCmdUI* ui) {
        // The lock rule is consulted only once an acquisition device is selected; without one the
        // command is disabled outright.
        if (!LQF_GetAcquisitionManager().IsSelected())
            ui->Enable(FALSE);
        else
            UpdateByLockRule(ui, kViewLock);
    });
    OnCommand(kChartShowCommand, CN_COMMAND, [this] { OnChartShow(); });
    OnUpdateCommandUI(kChartShowCommand, [this](CCmdUI* ui) { OnUpdateChartShow(ui); });
    OnCommand(kChartPropertyCommand, CN_COMMAND, [this] { OnChartProperty(); });
    OnUpdateCommandUI(kChartPropertyCommand, [](CCmdUI* ui) { UpdateByLockRule(ui, kViewLock); });

    OnCommand(kInputModeCommand, CN_COMMAND, [this] { OnInputMode(); });
    OnUpdateCommandUI(kInputModeCommand, [this](CCmdUI* ui) { OnUpdateInputMode(ui); });
    OnCommand(kAnnotationModeCommand, CN_COMMAND, [this] { OnAnnotationMode(); });
    OnUpdateCommandUI(kAnnotationModeCommand, [this](CCmdUI* ui) { OnUpdateAnnotationMode(ui); });
    OnCommand(kSelectCommand, CN_COMMAND, [this] { OnSelectMode(); });
    OnUpdateCommandUI(kSelectCommand, [this](CCmdUI* ui) { OnUpdateSelectMode(ui); });
    // The id is captured by value, since the handler runs long after the loop variable is gone.
    for (UINT id = kFirstShapeCommand; id <= kLastShapeCommand; ++id) {
        OnCommand(id, CN_COMMAND, [this, id] { OnShape(id); });
        OnUpdateCommandUI(id, [](CCmdUI* ui) {
            // Without an image window the item keeps its state.
            if (GetActiveImageWnd())
                ui->Enable(TRUE);
        });
    }
    OnCommand(kFlattenCommand, CN_COMMAND, [this] { OnFlatten(); });
    OnUpdateCommandUI(kFlattenCommand, [this](CCmdUI* ui) { OnUpdateFlatten(ui); });

    // Zero as popup id means neither side changes: pressing the popup button itself applies the
    // pair of caps currently shown.
    OnCommand(kBeginArrowPopup, CN_COMMAND, [this] { ApplyArrowStyle(0, 0); });
    OnCommand(kEndArrowPopup, CN_COMMAND, [this] { ApplyArrowStyle(0, 0); });
    // The bound is the inclusive distance between the ids: for 1320 to 1325 it is 5, so i runs
    // from 0 to 5 and picks the matching table entry.
    for (UINT i = 0; i <= kLastBeginArrowCommand - kFirstBeginArrowCommand; ++i)
        OnCommand(kFirstBeginArrowCommand + i, CN_COMMAND,
                  [this, i] { ApplyArrowStyle(kBeginArrowPopup, kBeginArrowStyles[i]); });
    for (UINT i = 0; i <= kLastEndArrowCommand - kFirstEndArrowCommand; ++i)
        OnCommand(kFirstEndArrowCommand + i, CN_COMMAND,
                  [this, i] { ApplyArrowStyle(kEndArrowPopup, kEndArrowStyles[i]); });
}

// ---- focused window -----------------------------------------------------------------------------------

CWnd* CGVLMainFrameWnd::FindFocusedPane()
{
    // Searches by widget ancestry, so focus in a child such as an in-place editor still counts for
    // its pane. Panes that are null are skipped by ContainsFocus.
    QWidget* focus = QApplication::focusWidget();
    for (CWnd* pane : std::initializer_list<CWnd*>{m_pDiagramWnd, m_pResultUserWnd, m_pResultBasicWnd,
                                                   m_pResultStatisticWnd, m_pResultRescanWnd, &m_wndObserver})
        if (ContainsFocus(pane, focus))
            return pane;
    return nullptr;
}

// Decides which window Delete and Rename act on. The image window is tried first, then the pane
// the framework reports as focused, and only if there is none, the search through the frame's own
// panes.
CGVLMainFrameWnd::EditTarget CGVLMainFrameWnd::FocusedEditTarget()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return EditTarget::None;
    // Image is returned only when there is an active image window, which is why the delete
    // handlers use that window without testing it again.
    if (ContainsFocus(GetActiveImageWnd(), focus))
        return EditTarget::Image;
    CWnd* pane = GetFocusedPaneWindow();
    if (!pane)
        pane = FindFocusedPane();
    if (!pane)
        return EditTarget::None;
    // By class, as the panes may hand over windows of their own.
    if (pane->IsKindOf(CGVLDiagramWnd::GetThisClass()))
        return EditTarget::Diagram;
    if (dynamic_cast<CGVLResultUserWnd*>(pane))
        return EditTarget::ResultUser;
    if (dynamic_cast<CGVLResultBasicWnd*>(pane))
        return EditTarget::ResultBasic;
    if (dynamic_cast<CGVLResultStatisticWnd*>(pane))
        return EditTarget::ResultStatistic;
    if (dynamic_cast<CGVLResultRescanWnd*>(pane))
        return EditTarget::ResultRescan;
    if (dynamic_cast<CGVLObserverWnd*>(pane))
        return EditTarget::Observer;
    return EditTarget::None;
}

// Gives the frame's own window for the target, not the widget that has the focus. Null for the
// image, diagram, observer and empty targets, so the callers also use the result as the test for a
// result window.
CGVLResultWnd* CGVLMainFrameWnd::FocusedResultWnd(EditTarget target)
{
    switch (target) {
    case EditTarget::ResultUser:
        return m_pResultUserWnd;
    case EditTarget::ResultBasic:
        return m_pResultBasicWnd;
    case EditTarget::ResultStatistic:
        return m_pResultStatisticWnd;
    case EditTarget::ResultRescan:
        return m_pResultRescanWnd;
    default:
        return nullptr;
    }
}

// Serves both Delete and Delete All by the focused window. When nothing suitable has the focus, no
// branch matches and nothing is deleted.
void CGVLMainFrameWnd::OnEditDelete(bool all)
{
    const EditTarget target = FocusedEditTarget();
    CGVLResultWnd* results = FocusedResultWnd(target);
    if (target == EditTarget::Image) {
        if (all)
            GetActiveImageWnd()->DeleteAllAnnotations();
        else
            DeleteOnImage(GetActiveImageWnd());
    } else if (target == EditTarget::Diagram && m_pDiagramWnd) {
        if (all)
            m_pDiagramWnd->ClearDiagram();
        else
            m_pDiagramWnd->DeleteSelectedResults();
    } else if (target == EditTarget::Observer) {
        if (all)
            m_wndObserver.DeleteAllPoints();
        else
            m_wndObserver.DeleteSelectedPoints();
    } else if (results) {
        if (all)
            results->DeleteAll();
        else
            results->DeleteSelected();
    }
}

void CGVLMainFrameWnd::OnUpdateEditDelete(CCmdUI* cmdUI, bool all)
{
    const EditTarget target = FocusedEditTarget();
    CGVLResultWnd* results = FocusedResultWnd(target);
    // Stays FALSE when the focus is on none of the known windows, which disables the item.
    BOOL enable = FALSE;
    if (target == EditTarget::Image) {
        CGVLImageWnd* image = GetActiveImageWnd();
        enable = all ? image->CanDeleteAllAnnotations() : image->CanDeleteSelectedAnnotations();
    } else if (target == EditTarget::Diagram) {
        // Delete All on the diagram depends on the number of result records, not on what is
        // selected or drawn; plain Delete needs a selected object in the diagram.
        enable = all ? GetGVLResultExportManager().GetResultRecordCount() > 0
                     : m_pDiagramWnd && m_pDiagramWnd->HasSelectedObject();
    } else if (target == EditTarget::Observer) {
        enable = all ? m_wndObserver.CanDeleteAll() : m_wndObserver.CanDeleteSelected();
    } else if (results) {
        enable = all ? results->CanDeleteAll() : results->CanDelete();
    }
    cmdUI->Enable(enable);
}

void CGVLMainFrameWnd::OnEditRename()
{
    const EditTarget target = FocusedEditTarget();
    if (target == EditTarget::ResultUser) {
        m_pResultUserWnd->EditItem(kUserResultNameColumn, 0);
    } else if (target == EditTarget::ResultBasic) {
        // The tool column is looked up by its identifier rather than by a fixed number as in the
        // user window. A negative index means there is no such column, and the edit is skipped.
        const int column = GetGVLResultColumnManager().GetColumnIndex(CLQGUID(kGVLColumnTool));
        if (column >= 0)
            m_pResultBasicWnd->EditItem(column, 0);
    }
}

void CGVLMainFrameWnd::OnUpdateEditRename(CCmdUI* cmdUI)
{
    const EditTarget target = FocusedEditTarget();
    const bool renames = target == EditTarget::ResultUser || target == EditTarget::ResultBasic;
    // The short circuit matters: for targets that are not result windows FocusedResultWnd returns
    // null, and CanRename must not be called on it.
    cmdUI->Enable(renames && FocusedResultWnd(target)->CanRename());
}

// On the live window, with object sync on and in select mode, deleting a label also removes the
// measures linked to it and their result rows. In every other case only the selected annotations
// are deleted.
void CGVLMainFrameWnd::DeleteOnImage(CGVLImageWnd* window)
{
    if (!window)
        return;
    CLQGraphicObjectManager* annotations = window->GetAnnotationManager();
    if (annotations && CGVLImageWnd::GetObjectSyncLive() && window == CGVLImageWnd::GetVideoWnd() &&
        Selecting(*window)) {
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        // Rows and measures selected earlier are cleared first. DeleteSelectedResults below takes
        // no list and works from the selection, so leftovers could be deleted along with the
        // linked measures.
        UnselectAllResultRows();
        measures.UnSelectObjects();
        CLQGUIDArray linked;
        // Runs backwards because UnSelectObject shrinks the selection during the loop. With
        // objects 0, 1 and 2 selected, dropping 2 leaves 0 and 1 at their indexes; going forwards,
        // the object after a dropped one would be skipped.
        for (int i = annotations->GetSelectedObjectCount() - 1; i >= 0; --i) {
            CLQGraphicObjectBase* object = annotations->GetSelectedObject(i);
            if (!object)
                continue;
            if (IsDimensionKind(object->GetShape())) {
                // Taking the object out of the selection is what keeps it, as the final delete
                // acts on whatever is still selected.
                annotations->UnSelectObject(object);
                continue;
            }
            const CLQGUID label = object->GetID();
            // Guards the label links and is released at the end of each pass, so the row removal
            // and the deletions after the loop run without this lock.
            CSingleLock lock(&m_csFrame, TRUE);
            // The predicate does two jobs: it drops each link of this label and collects the
            // measure id on the way. A label with two links therefore contributes two measures.
            window->GetLabelLinks().RemoveIf([&](const CGVLLabelLink& link) {
                if (link.m_labelID != label)
                    return false;
                linked.Add(link.m_measureID);
                return true;
            });
        }
        if (linked.GetSize() > 0) {
            // The rows go by id before the measures are selected and deleted, while the list still
            // describes existing measures.
            RemoveResultRows(linked);
            measures.SelectObjects(linked);
            if (m_pDiagramWnd)
                m_pDiagramWnd->DeleteSelectedResults();
        }
    }
    // Runs in all cases, also when no measure was linked or the sync conditions did not hold.
    window->DeleteSelectedAnnotations();
}

void CGVLMainFrameWnd::UnselectAllResultRows() { GetGVLResultExportManager().UnselectAll(); }

void CGVLMainFrameWnd::RemoveResultRows(const CLQGUIDArray& measureIds)
{
    GetGVLResultExportManager().RemoveResultRows(measureIds);
}

// ---- view -------------------------------------------------------------------------------------------------

void CGVLMainFrameWnd::ZoomActive(const std::function<void(CGVLImageWnd&)>& step)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active)
        return;
    // The step comes first because the refreshes below show its result. Combo and zoom pane follow
    // the active window, while the focus box handles belong to the live window.
    step(*active);
    RefreshZoomCombo();
    RefreshZoomPane(1);
    ResetFocusBoxHandles();
}

void CGVLMainFrameWnd::OnSelectZoom()
{
    // The combo exists only after CreateReportControl has built it for a tool bar.
    if (!m_pZoomCombo)
        return;
    const int percent = GetZoomAt(m_pZoomCombo->GetCurSel());
    if (percent <= 0)
        return;
    // The list holds percentages and the window takes a factor: 150 becomes 1.5.
    ZoomActive([percent](CGVLImageWnd& w) { w.Zoom(static_cast<float>(percent) * 0.01F); });
}

// A nonzero follow first points the zoom pane at the active window; with 0 the pane keeps the
// window it shows and is only refreshed.
void CGVLMainFrameWnd::RefreshZoomPane(int follow)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    CGVLZoomWnd* zoom = CGVLZoomWnd::GetZoomWnd();
    if (!active || !zoom)
        return;
    if (follow)
        zoom->SetDisplayWnd(active);
    active->RefreshPanes(CGVLImageWnd::kRefreshZoomPane);
}

void CGVLMainFrameWnd::ResetFocusBoxHandles()
{
    // Works on the live window even when another image window is active, as the focus box manager
    // is taken from there.
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    CGVLFocusBoxManager* focus = live ? live->GetFocusBoxManager() : nullptr;
    if (!focus)
        return;
    focus->ResetHandles();
    live->Invalidate(FALSE);
}

void CGVLMainFrameWnd::OnFullScreen()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active)
        return;
    CGVLFullScreenDlg::ShowFullScreen(active);
    ResetFocusBoxHandles();
}

// Each window's reticles are flipped on their own, not set to a common state, so windows that
// differ before the command still differ after it. Windows without an image are left alone.
void CGVLMainFrameWnd::OnChartShow()
{
    for (int i = 0; i < CGVLImageWndContainer::GetImageWindowCount(); ++i) {
        CGVLImageWnd* window = CGVLImageWndContainer::GetImageWindow(i);
        CLQChartObjectManager* reticles = window ? window->GetReticleManager() : nullptr;
        if (!reticles || !window->HasImage())
            continue;
        reticles->SetShow(!reticles->IsShow());
        window->Invalidate(FALSE);
    }
}

void CGVLMainFrameWnd::OnUpdateChartShow(CCmdUI* cmdUI)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    CLQChartObjectManager* reticles = active && active->HasImage() ? active->GetReticleManager() : nullptr;
    // With the reticles hidden or absent the item stays enabled and unchecked, so that they can be
    // switched on again.
    if (!reticles || !reticles->IsShow()) {
        cmdUI->Enable(TRUE);
        cmdUI->SetCheck(0);
        return;
    }
    // The manager being shown is not enough for a check mark: at least one chart style must be
    // shown too. If all are hidden, the item is disabled and unchecked. The loop stops at the
    // first shown style.
    BOOL anyShown = FALSE;
    CLQGraphicObjectPropertyPtrArray& properties = LQF_GetChartObjectPropertyManager()->GetChartProperties();
    for (INT_PTR i = 0; i < properties.GetSize() && !anyShown; ++i)
        anyShown = properties[i] && properties[i]->IsShow();
    cmdUI->Enable(anyShown);
    cmdUI->SetCheck(anyShown ? 1 : 0);
}

void CGVLMainFrameWnd::OnChartProperty()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active)
        return;
    // Has to come before SetMode, or the mode saved would be the reticle mode set on the next
    // line.
    active->SaveMode();
    active->SetMode(CGVLImageWnd::kKindReticle, CGVLImageWnd::kModeSelect);
    // The input and annotation layers are hidden while the reticles are being edited.
    if (CGEInputObjectManager* inputs = active->GetInputManager())
        inputs->SetShow(0);
    if (CLQGraphicObjectManager* annotations = active->GetAnnotationManager())
        annotations->SetShow(0);
    CLQGraphicObjectPropertyPtrArray selected;
    // The styles of the existing reticles are collected once per window. After the flag is set,
    // later calls pass an empty array to the property window.
    if (!active->IsChartPropertyCollected()) {
        if (CLQChartObjectManager* reticles = active->GetReticleManager())
            for (int i = 0; i < reticles->GetObjectCount(1); ++i)
                if (CLQGraphicObjectBaseProperty* property = reticles->GetObject(i)->GetObjectProperty())
                    selected.Add(property);
        active->SetChartPropertyCollected(TRUE);
    }
    // Inverts the setting: an angle output of 0 gives mode 1, any other output gives 0.
    const int angleMode = CGEConfig::AngleProperty.GetAngleOutput() == 0 ? 1 : 0;
    GetLQDisplayUI().ShowChartPropertyWnd(kChartPropertyCommand, LQF_GetChartObjectPropertyManager(),
                                          selected, this, angleMode, TRUE);
}

// ---- chart relays -----------------------------------------------------------------------------------------

BOOL CGVLMainFrameWnd::ChartRelayTarget(WPARAM kindParam, CGVLImageWnd*& window, CLQGUID& kind)
{
    // The message parameter carries the address of an identifier. It is checked for null and
    // empty, then copied, so the relays work on their own value.
    const auto* given = reinterpret_cast<const CLQGUID*>(kindParam);
    window = GetActiveImageWnd();
    if (!given || given->IsEmpty() || !window || !window->GetReticleManager())
        return FALSE;
    // Written only on success, whereas window may already be set when the function returns FALSE;
    // callers must go by the return value.
    kind = *given;
    return TRUE;
}

LRESULT CGVLMainFrameWnd::OnChartRefresh(WPARAM wParam, LPARAM)
{
    CGVLImageWnd* window = nullptr;
    CLQGUID kind;
    if (!ChartRelayTarget(wParam, window, kind))
        return 0;
    CLQChartObjectManager* reticles = window->GetReticleManager();
    if (CLQChartObjectBase* chart = reticles->FindChartObject(kind)) {
        // The data is reset before the text paths are rebuilt, and the repaint is requested last
        // so that it shows both.
        chart->ResetData();
        reticles->PrepareTextPath();
        window->Invalidate(FALSE);
    }
    return 0;
}

LRESULT CGVLMainFrameWnd::OnChartCreate(WPARAM wParam, LPARAM lParam)
{
    CGVLImageWnd* window = nullptr;
    CLQGUID kind;
    if (!ChartRelayTarget(wParam, window, kind))
        return 0;
    CLQChartObjectManager* reticles = window->GetReticleManager();
    // A reticle of this kind that already exists is reused and merely shown again, so a repeated
    // request does not start a second one.
    if (!reticles->FindChartObject(kind))
        window->StartReticleShape(kind);
    // Looked up again because the shape may have been started just above. If it is still not
    // there, property is null and the page is given no style.
    CLQChartObjectBase* chart = reticles->FindChartObject(kind);
    auto* property = chart ? dynamic_cast<CLQChartObjectBaseProperty*>(chart->GetObjectProperty()) : nullptr;
    if (property)
        property->SetShow(1);
    if (CLQChartBasePropertyWnd* page = LiveChartPage(lParam))
        page->SetLocalProperty(property);
    reticles->PrepareTextPath();
    window->Invalidate(FALSE);
    return 0;
}

LRESULT CGVLMainFrameWnd::OnChartDelete(WPARAM wParam, LPARAM lParam)
{
    CGVLImageWnd* window = nullptr;
    CLQGUID kind;
    if (!ChartRelayTarget(wParam, window, kind))
        return 0;
    CLQChartObjectManager* reticles = window->GetReticleManager();
    // The page lets go of the style before the reticle that owns it goes.
    if (CLQChartBasePropertyWnd* page = LiveChartPage(lParam))
        page->SetLocalProperty(nullptr);
    // The text paths are rebuilt after the removal, so they no longer take in the deleted reticle
    // when the window repaints.
    reticles->DeleteChartObject(kind);
    reticles->PrepareTextPath();
    window->Invalidate(FALSE);
    return 0;
}

// ---- drawing ----------------------------------------------------------------------------------------------

void CGVLMainFrameWnd::OnInputMode()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active)
        return;
    // The window is put into input mode first, then the last tool is started again. With no tool
    // remembered, only the mode changes.
    active->SetMode(CGVLImageWnd::kKindInput, CGVLImageWnd::kModeCreate);
    if (!m_guidLastInputTool.IsEmpty())
        active->StartInputShape(m_guidLastInputTool);
}

void CGVLMainFrameWnd::OnUpdateInputMode(CCmdUI* cmdUI)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    // Input belongs to the live window only, so the command is disabled for any other image
    // window, even one that has an active layer.
    if (!active || !active->GetActiveGraphicManager() || active != CGVLImageWnd::GetVideoWnd()) {
        cmdUI->Enable(FALSE);
        return;
    }
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(active->GetActiveGraphicManager() == active->GetInputManager());
}

void CGVLMainFrameWnd::OnAnnotationMode()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active)
        return;
    // When the window is already creating annotations, the command starts the remembered shape
    // again and keeps the mode. From any other state it falls through and ends in select mode.
    if (active->GetKind() == CGVLImageWnd::kKindAnnotation &&
        active->GetMode() == CGVLImageWnd::kModeCreate) {
        if (!m_guidAnnotationKind.IsEmpty())
            active->StartAnnotationShape(m_guidAnnotationKind);
        return;
    }
    // Called before the mode changes, as the window has to leave its current mode towards
    // annotation first.
    active->LeaveMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeCreate);
    active->SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
}

void CGVLMainFrameWnd::OnUpdateAnnotationMode(CCmdUI* cmdUI)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active || !active->GetActiveGraphicManager()) {
        cmdUI->Enable(FALSE);
        return;
    }
    cmdUI->Enable(TRUE);
    // Unlike input mode this is open to every image window with an active layer; the check tells
    // whether that layer is the annotations.
    cmdUI->SetCheck(active->GetActiveGraphicManager() == active->GetAnnotationManager());
}

void CGVLMainFrameWnd::OnSelectMode()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active || !active->GetAnnotationManager() ||
        active->GetActiveGraphicManager() != active->GetAnnotationManager())
        return;
    // The first Select ends drawing but keeps the remembered shape; a second one, given while
    // already selecting, forgets it. After that neither OnAnnotationMode nor RestoreLayerMode has
    // a shape to start.
    if (active->GetMode() == CGVLImageWnd::kModeSelect)
        m_guidAnnotationKind = CLQGUID();
    active->SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
}

void CGVLMainFrameWnd::OnUpdateSelectMode(CCmdUI* cmdUI)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    CLQGraphicObjectManager* annotations = active ? active->GetAnnotationManager() : nullptr;
    const bool layer = annotations && active->GetActiveGraphicManager() == annotations;
    cmdUI->Enable(layer);
    // The layer test comes first and keeps a null manager from being asked for its state. A state
    // of 0xA has the bit, since 0xA & 0x8 is 8, and gives a check mark.
    cmdUI->SetCheck(layer && (annotations->GetState() & kSelectEditState) ? 1 : 0);
}

void CGVLMainFrameWnd::OnShape(UINT id)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    // The range check also protects the array index below.
    if (!active || id < kFirstShapeCommand || id > kLastShapeCommand)
        return;
    // Command 1275 gives index 2, the rectangle. The kind is kept in the frame so that the drawing
    // can be resumed later by OnAnnotationMode or RestoreLayerMode.
    m_guidAnnotationKind = CLQGUID(kShapeKinds[id - kFirstShapeCommand]);
    // The annotation layer is made the active one before the shape starts, since another layer
    // such as the input may be active at this point.
    if (CLQGraphicObjectManager* annotations = active->GetAnnotationManager())
        active->SetActiveGraphicManager(annotations->GetID());
    active->StartAnnotationShape(m_guidAnnotationKind);
}

void CGVLMainFrameWnd::OnFlatten()
{
    if (CGVLImageWnd* active = GetActiveImageWnd())
        active->BurnInAnnotations(1);
}

void CGVLMainFrameWnd::OnUpdateFlatten(CCmdUI* cmdUI)
{
    CGVLImageWnd* active = GetActiveImageWnd();
    CLQGraphicObjectManager* annotations = active ? active->GetAnnotationManager() : nullptr;
    // Not offered on the live window, and only when there is at least one annotation to burn in.
    cmdUI->Enable(annotations && active != CGVLImageWnd::GetVideoWnd() && annotations->GetObjectCount(1) > 0);
}

// Finds the popup on the bar itself instead of keeping a pointer from its creation. Id and type
// must both match; before the Format bar exists the result is null.
CLQArrowStylePopup* CGVLMainFrameWnd::FindArrowPopup(UINT id) const
{
    if (!m_pFormatBar)
        return nullptr;
    for (int i = 0; i < m_pFormatBar->GetControlCount(); ++i)
        if (LQUiControl* control = m_pFormatBar->GetControl(i); control && control->GetID() == id)
            if (auto* popup = dynamic_cast<CLQArrowStylePopup*>(control))
                return popup;
    return nullptr;
}

void CGVLMainFrameWnd::ApplyArrowStyle(UINT popupId, UINT style)
{
    CLQArrowStylePopup* begin = FindArrowPopup(kBeginArrowPopup);
    CLQArrowStylePopup* end = FindArrowPopup(kEndArrowPopup);
    // Both popups are needed, because the style applied is always the pair and not just the side
    // that changed.
    if (!begin || !end)
        return;
    if (popupId)
        (popupId == kBeginArrowPopup ? begin : end)->SetArrowStyle(static_cast<LQArrowStyle>(style));
    // The caps sit in separate halves: begin 0x2 and end 0x80000 combine to 0x80002.
    const auto combined = static_cast<LQArrowStyle>(end->GetArrowStyle() | begin->GetArrowStyle());
    CGVLImageWnd* active = GetActiveImageWnd();
    // The selection takes precedence. Only when there is no image window, or the window reports
    // that it did not apply the style, does the pair become the default for annotations.
    if (!active || !active->SetSelectionArrowStyle(combined))
        CGVLConfig::AnnotationProperty.SetDefaultArrowStyle(combined);
}

// ---- layer mode -------------------------------------------------------------------------------------------

BOOL CGVLMainFrameWnd::IsAnnotationLayerActive()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    // The manager is tested for null before the comparison; otherwise a window with neither a
    // layer nor a manager would count as active.
    return active && active->GetAnnotationManager() &&
           active->GetActiveGraphicManager() == active->GetAnnotationManager();
}

// Puts the window back to work on its current layer: input and annotation layers go through their
// own mode handlers, anything else is switched to the annotations.
void CGVLMainFrameWnd::RestoreLayerMode()
{
    CGVLImageWnd* active = GetActiveImageWnd();
    if (!active)
        return;
    CLQGraphicObjectManager* layer = active->GetActiveGraphicManager();
    CLQGraphicObjectManager* annotations = active->GetAnnotationManager();
    // Directly, not through the command route: the window may still work on its reticles, which that
    // route refuses.
    if (layer && layer == active->GetInputManager()) {
        // Reached only with a non-null layer, so a window lacking both an active layer and an
        // input manager does not end up here by two nulls being equal.
        OnInputMode();
    } else if (layer && layer == annotations) {
        OnAnnotationMode();
    } else if (annotations) {
        // Covers a reticle layer or no layer at all. The annotation layer is activated first, and
        // the remembered shape is started on it only if there is one.
        active->SetActiveGraphicManager(annotations->GetID());
        if (!m_guidAnnotationKind.IsEmpty())
            active->StartAnnotationShape(m_guidAnnotationKind);
    }
}
