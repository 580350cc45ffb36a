/*
 * Shows the running measurement in a docking pane: program, measure list, points taken, multi mode
 * and the guide picture. Engine notifications arrive in WindowProc and lead to a refresh that
 * reads everything again from the active program and current measure. Buttons and tool bar change
 * the measure or its logic manager and share IsCommandEnabled for their state. Point changes are
 * recorded as undo steps by comparing the list on screen with the measure, so methods that alter
 * points themselves set m_bSuppressRecording around the refresh. The child controls exist only
 * after OnInitDialog.
 */
#include <quendalpanes/CGVLObserverWnd.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include "GVLPaneToolBar.h"

#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLObserverUndoItem.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEMessages.h>

#include <lqbase/CLQString.h>

#include <lquiex/CLQToolBarEx.h>
#include <lquiex/LQUIExMessages.h>

#include <lqui/LQUiColorRef.h>
#include <lqui/LQUiControl.h>

#include <gdi/BitmapFile.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>

#include <mfc/CImageList.h>
#include <mfcwnd/MenuResource.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QListView>
#include <QPainter>

#include <algorithm>

IMPLEMENT_DYNAMIC(CGVLObserverWnd, CLQDockingDialog)

namespace {

constexpr UINT kToolBarResource = 131;
constexpr UINT kToolBarBitmap = 227;
constexpr UINT kAlphaToolBarBitmap = 228;
constexpr UINT kAcceleratorTable = 110;
constexpr UINT kOnString = 505;
constexpr UINT kOffString = 506;

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CGEProgramLogicManager& logic() { return GetGEProgramLogicManager(); }

// Asked for anew by each method instead of being kept, and null when nothing is being measured, so
// callers test it.
CGEMeasureBase* currentMeasure() { return logic().GetCurrentMeasure(); }

CString formatPoint(int index, const LQPoint3D& point)
{
    // "P%d: %.2f, %.2f, %.2f" at single precision, with a point for the decimals whatever the locale. A
    // colon after the number, not a dash, so a negative first coordinate does not read as a range.
    const LQPoint3F p(point);
    CString line;
    line.Format("P%d: ", index);
    line += CLQString::DataToString(p.X, 2) + ", " + CLQString::DataToString(p.Y, 2) + ", " +
            CLQString::DataToString(p.Z, 2);
    return line;
}

CRect childRect(CWnd* dialog, UINT id)
{
    // The rectangle stays empty if the dialog has no such control. Otherwise the screen corners
    // are converted one by one into the dialog's client coordinates.
    CRect rect;
    HWND child = ::GetDlgItem(dialog->GetSafeHwnd(), static_cast<int>(id));
    if (CWnd* wnd = CWnd::FromHandle(child)) {
        wnd->GetWindowRect(&rect);
        POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        dialog->ScreenToClient(&corners[0]);
        dialog->ScreenToClient(&corners[1]);
        rect = CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    }
    return rect;
}

} // namespace

CGVLObserverWnd::CGVLObserverWnd() : CLQDockingDialog(IDD, nullptr), m_guideDlg(nullptr) {}

CGVLObserverWnd::~CGVLObserverWnd()
{
    // The window is destroyed here so that OnDestroy of this class still runs; it detaches the
    // undo receiver that captures this object.
    ClearHistory();
    if (m_hWnd)
        DestroyWindow();
}

CWnd* CGVLObserverWnd::Create(CWnd* parent)
{
    // A second call on an existing pane creates nothing and returns null.
    if (!parent || GetSafeHwnd())
        return nullptr;
    return CreatePane(parent);
}

BOOL CGVLObserverWnd::OnInitDialog()
{
    CLQDockingDialog::OnInitDialog();
    // The tool bar across the top: Undo, Redo, Delete, Delete All.
    m_pToolBar = GVLPaneToolBar::Create(this, kToolBarResource, {kUndoId, kRedoId, kDeleteId, kDeleteAllId},
                                        GVLPaneToolBar::LoadPictures(kAlphaToolBarBitmap, kToolBarBitmap, 4));
    m_hAccel = LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(kAcceleratorTable));

    // The members take over the controls of the dialog template; they have to be attached before
    // the fonts and colours below are set.
    m_header.SubclassDlgItem(kHeaderId, this);
    m_programName.SubclassDlgItem(kProgramNameId, this);
    m_measurePosition.SubclassDlgItem(kMeasurePositionId, this);
    m_pointCount.SubclassDlgItem(kPointCountId, this);
    m_multiState.SubclassDlgItem(kMultiStateId, this);
    m_pointList.SubclassDlgItem(kPointListId, this);
    m_finish.SubclassDlgItem(kFinishId, this);
    m_multi.SubclassDlgItem(kMultiId, this);
    m_getPoint.SubclassDlgItem(kGetPointId, this);
    // Several rows may be selected at once, which is what GetSelectedLines and the delete command
    // work on.
    if (QListView* view = m_pointList.GetListWidget())
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);

    for (CLQResizeStatic* text : {&m_programName, &m_measurePosition, &m_pointCount}) {
        text->SetBoldFont(FW_BOLD);
        text->SetTextColor(LQUiColorRef::BLACK, FALSE);
        text->SetBKColor(LQUiColorRef::WHITE);
    }
    m_programName.EnableResizeFont(TRUE);
    m_multiState.SetBoldFont(FW_BOLD);
    m_multiState.EnableResizeFont(TRUE);
    m_multiState.SetTextColor(LQUiColorRef::LIGHTGREEN, FALSE);
    m_multiState.SetBKColor(LQUiColorRef::BLACK);
    for (CLQButton* button : {&m_finish, &m_multi, &m_getPoint}) {
        button->SetBoldFont(FW_BOLD);
        button->EnableResizeFont(TRUE);
    }

    // The list has no control of its own in the template, so it is created in the rectangle of a
    // placeholder.
    if (!m_measureList.GetSafeHwnd()) {
        m_measureList.Create(WS_CHILD | WS_VISIBLE, childRect(this, kMeasureListPlaceId), this,
                             kMeasureListId, 0);
        m_measureList.AddItem(CString("."), CString("."), 0, 0);
    }
    // Both guide places are read from the template before any resizing and stay fixed as the base
    // for PlaceGuide. The single layout starts higher, at the top of the position text, because
    // that text and the measure list are hidden then.
    m_rcGuideMulti = childRect(this, kGuidePlaceId);
    const CRect position = childRect(this, kMeasurePositionId);
    m_rcGuideSingle = CRect(m_rcGuideMulti.left, position.top, m_rcGuideMulti.right, m_rcGuideMulti.bottom);
    m_guideDlg.CreateGuide(this, m_rcGuideMulti);

    const struct
    {
        UINT id;
        float left, top, right, bottom;
    } rules[] = {
        {kHeaderId, 0, 0, 0, 0},         {kProgramNameId, 0, 0, 0.4F, 0},
        {kPointCountId, 0, 0, 0.4F, 0},  {kMeasurePositionId, 0.4F, 0, 0.4F, 0},
        {kMeasureListId, 0.4F, 0, 1, 0}, {kPointListId, 0, 0, 0.4F, 1},
        {kMultiId, 0, 1, 0.2F, 1},       {kMultiStateId, 0.2F, 1, 0.4F, 1},
        {kFinishId, 0, 1, 0.4F, 1},      {kGetPointId, 0.4F, 1, 1, 1},
    };
    // The guide is absent from these rules, as it is a dialog of its own that PlaceGuide moves.
    for (const auto& r : rules)
        SetResize(r.id, r.left, r.top, r.right, r.bottom);
    CRect client;
    GetClientRect(&client);
    // The reference size for PlaceGuide; while its width is 0, size messages leave the guide
    // alone.
    m_initialClient = CSize(client.Width(), client.Height());
    LayoutToolBar(client.Width());
    // Matches the place in which the guide was just created, so ChooseLayout sees the true
    // starting state.
    m_bMultiMeasureLayout = TRUE;
    // The receiver is static and captures this pane, so it has to be cleared in OnDestroy before
    // the pane goes away.
    CGVLObserverUndoItem::SetPointsReceiver([this](LQPoint3FArray& points) { SetPoints(points); });
    OnCommand(kFinishId, BN_CLICKED, [this] { FinishMultiMode(); });
    OnCommand(kMultiId, BN_CLICKED, [this] { ToggleMultiMode(); });
    OnCommand(kGetPointId, BN_CLICKED, [this] { GetPoint(); });
    OnCommand(kUndoId, CN_COMMAND, [this] { Undo(); });
    OnCommand(kRedoId, CN_COMMAND, [this] { Redo(); });
    OnCommand(kDeleteId, CN_COMMAND, [this] { OnDeletePoints(); });
    OnCommand(kDeleteAllId, CN_COMMAND, [this] { OnDeleteAllPoints(); });
    ShowPoints();
    UpdateControls();
    return TRUE;
}

void CGVLObserverWnd::OnDestroy()
{
    ClearHistory();
    // An empty receiver replaces the one that captures this pane, so that no undo item can call
    // into it any more.
    CGVLObserverUndoItem::SetPointsReceiver({});
    if (m_hAccel) {
        DestroyAcceleratorTable(m_hAccel);
        m_hAccel = nullptr;
    }
    CLQDockingDialog::OnDestroy();
}

void CGVLObserverWnd::LayoutToolBar(int width)
{
    // Size messages can arrive before the tool bar has been created.
    if (!m_pToolBar || !m_pToolBar->GetSafeHwnd())
        return;
    m_pToolBar->MoveWindow(0, 0, width, m_pToolBar->CalcSize().cy);
    m_pToolBar->RecalcLayout();
    m_pToolBar->Invalidate();
}

void CGVLObserverWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDockingDialog::OnSize(type, cx, cy);
    LayoutToolBar(cx);
    PlaceGuide();
}

void CGVLObserverWnd::PlaceGuide()
{
    if (!m_guideDlg.GetSafeHwnd() || m_initialClient.cx == 0)
        return;
    // Left edge 0.4 of the growth, top fixed, right and bottom the whole growth.
    CRect client;
    GetClientRect(&client);
    // Growth is measured against the initial client size, not the last one, so rounding does not
    // add up over many size changes.
    const int dw = client.Width() - m_initialClient.cx;
    const int dh = client.Height() - m_initialClient.cy;
    const CRect& place = m_bMultiMeasureLayout ? m_rcGuideMulti : m_rcGuideSingle;
    // If the pane grows from 400 by 300 to 500 by 350 and the place is (160, 40) to (390, 290),
    // left becomes 200, the width 290 and the height 300.
    const int left = place.left + static_cast<int>(0.4F * static_cast<float>(dw));
    m_guideDlg.MoveWindow(left, place.top, place.right + dw - left, place.bottom + dh - place.top);
}

// ---- Commands --------------------------------------------------------------------------------------------

void CGVLObserverWnd::GetPoint()
{
    // Both a measure to receive the points and an active input to supply them are needed;
    // otherwise nothing happens and no sound is played.
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    if (!currentMeasure() || !input)
        return;
    // The input has to be processed and its result path prepared before the logic manager takes
    // the points from it.
    input->Process();
    input->PrepareResultPath();
    logic().AddDevicePoints(input);
    CGVLPaneLinks::PlayConfirmSound();
}

void CGVLObserverWnd::FinishMultiMode()
{
    if (currentMeasure())
        logic().FinishMultiMode();
}

void CGVLObserverWnd::ToggleMultiMode()
{
    // The new value is derived from the measure's own mode, not from the one last shown here.
    if (const CGEMeasureBase* measure = currentMeasure())
        SetMultiMode(measure->IsMultiMode(-1) ? 0 : 1);
}

void CGVLObserverWnd::Undo()
{
    // The undo item hands its points back through the receiver set in OnInitDialog, which ends in
    // SetPoints.
    if (m_undo.CanUndo())
        m_undo.Undo();
    UpdateControls();
}

void CGVLObserverWnd::Redo()
{
    if (m_undo.CanRedo())
        m_undo.Redo();
    UpdateControls();
}

// The one place that decides whether a command is available, for buttons and tool bar alike. An id
// not listed is disabled.
BOOL CGVLObserverWnd::IsCommandEnabled(UINT id)
{
    CGEMeasureBase* measure = currentMeasure();
    switch (id) {
    case kUndoId:
        return m_undo.CanUndo();
    case kRedoId:
        return m_undo.CanRedo();
    case kDeleteId:
        return CanDeleteSelected();
    case kDeleteAllId:
        return CanDeleteAll();
    case kFinishId:
        return measure && measure->CanFinishMultiMode() ? TRUE : FALSE;
    case kMultiId: {
        if (!measure)
            return FALSE;
        // Polylines and polygons cannot switch multi mode by hand.
        const GEObjectType type = CGEHelper::GetObjectType(measure);
        return type != GEOBJECT_POLYLINE && type != GEOBJECT_POLYGON ? TRUE : FALSE;
    }
    case kGetPointId:
        // Tools that take their points by clicking have no use for this button. Whether a measure
        // exists is checked in GetPoint instead.
        return CGEHelper::IsClickTool(CGVLConfig::ToolStateProperty.m_inputToolID) ? FALSE : TRUE;
    default:
        return FALSE;
    }
}

void CGVLObserverWnd::UpdateControls()
{
    if (!GetSafeHwnd())
        return;
    // A button that has not been attached yet is skipped.
    for (CLQButton* button : {&m_finish, &m_multi, &m_getPoint})
        if (button->GetSafeHwnd())
            ::EnableWindow(button->GetSafeHwnd(), IsCommandEnabled(button->GetDlgCtrlID()));
    GVLPaneToolBar::UpdateButtons(m_pToolBar.get(), [this](UINT id) { return IsCommandEnabled(id); });
}

// ---- Points ----------------------------------------------------------------------------------------------

BOOL CGVLObserverWnd::IsCurrentMeasureShown()
{
    CGEProgramBase* program = logic().GetActiveProgram();
    if (!program)
        return FALSE;
    // The point list may be showing an earlier measure while deletion works on the current one.
    // Its rows are valid point indices only when both are the same, so the delete commands depend
    // on this test. With a single measure there is nothing to compare.
    return program->GetMeasureCount() <= 1 || m_measureList.GetCurSel() == program->GetCurrentMeasureIndex();
}

std::vector<int> CGVLObserverWnd::GetSelectedLines() const
{
    std::vector<int> lines;
    const QListView* view = m_pointList.GetSafeHwnd() ? m_pointList.GetListWidget() : nullptr;
    if (!view || !view->selectionModel())
        return lines;
    for (const QModelIndex& index : view->selectionModel()->selectedRows())
        lines.push_back(index.row());
    // Qt does not promise any order for the selected rows, and DeleteSelectedPoints relies on
    // ascending ones. With rows 1 and 3 it removes 3 first; removing 1 first would turn point 3
    // into point 2.
    std::sort(lines.begin(), lines.end());
    return lines;
}

void CGVLObserverWnd::SelectPoints(const std::vector<int>& lines)
{
    QListView* view = m_pointList.GetSafeHwnd() ? m_pointList.GetListWidget() : nullptr;
    if (!view || !view->selectionModel() || !view->model())
        return;
    // Replaces the present selection; rows beyond the end of the list are skipped, so stale
    // numbers do no harm.
    view->selectionModel()->clearSelection();
    for (int line : lines)
        if (line >= 0 && line < view->model()->rowCount())
            view->selectionModel()->select(view->model()->index(line, 0), QItemSelectionModel::Select);
}

BOOL CGVLObserverWnd::CanDeleteSelected()
{
    return m_pointList.GetSafeHwnd() && !GetSelectedLines().empty() && IsCurrentMeasureShown();
}

BOOL CGVLObserverWnd::CanDeleteAll()
{
    return m_pointList.GetSafeHwnd() && m_pointList.GetCount() > 0 && IsCurrentMeasureShown();
}

void CGVLObserverWnd::DeleteSelectedPoints()
{
    CGEMeasureBase* measure = currentMeasure();
    // A copy taken before the first deletion, because a refresh rebuilds the list and loses the
    // selection.
    const std::vector<int> lines = GetSelectedLines();
    if (!measure || lines.empty())
        return;
    // From the last to the first, so the indices still to delete stay valid.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        measure->DeleteDevicePoint(*line, -1);
    // Reads the changed points back into the list, the count and the guide.
    OnDevicePointsChanged();
    CGVLPaneLinks::RepaintDiagram();
}

void CGVLObserverWnd::DeleteAllPoints()
{
    CGEMeasureBase* measure = currentMeasure();
    if (!measure || !m_pointList.GetSafeHwnd() || m_pointList.GetCount() == 0)
        return;
    measure->ResetDevicePoints(-1);
    OnDevicePointsChanged();
    CGVLPaneLinks::RepaintDiagram();
}

// Adds one undo step from the points last recorded to those of the current measure, then makes the
// latter the starting point of the next step. Because m_lastPoints is a copy, later changes to the
// measure do not alter it.
void CGVLObserverWnd::RecordPointsStep()
{
    CGEMeasureBase* measure = currentMeasure();
    const LQPoint3DArray* points = measure ? measure->GetDevicePointArray(-1) : nullptr;
    if (!points)
        return;
    AddObserverUndoItem(m_undo, m_lastPoints, *points);
    m_lastPoints = *points;
}

void CGVLObserverWnd::OnDeletePoints()
{
    if (!CanDeleteSelected())
        return;
    // The refresh inside the deletion sees a changed count and would record a step of its own.
    // With that held back, the whole deletion becomes the single step added below, even for
    // several points.
    m_bSuppressRecording = TRUE;
    DeleteSelectedPoints();
    m_bSuppressRecording = FALSE;
    RecordPointsStep();
    RepaintViews();
    UpdateControls();
}

void CGVLObserverWnd::OnDeleteAllPoints()
{
    if (!CanDeleteAll())
        return;
    // Held back for the same reason as in OnDeletePoints: the reset is to be one step.
    m_bSuppressRecording = TRUE;
    DeleteAllPoints();
    m_bSuppressRecording = FALSE;
    RecordPointsStep();
    RepaintViews();
    UpdateControls();
}

void CGVLObserverWnd::SetPoints(LQPoint3FArray& points)
{
    CGEMeasureBase* measure = currentMeasure();
    LQPoint3DArray* current = measure ? measure->GetDevicePointArray(-1) : nullptr;
    if (!current)
        return;
    // The list still has its old number of rows here, so without the flag ShowPoints would record
    // an undo as a new step. The flag has to cover both the assignment and the refresh.
    m_bSuppressRecording = TRUE;
    *current = LQPoint3DArray(points);
    ShowPoints(measure);
    m_bSuppressRecording = FALSE;
    RepaintViews();
}

void CGVLObserverWnd::RepaintViews()
{
    // There may be no active image window; the diagram is repainted either way.
    if (CGVLImageWnd* image = GetGVLActiveImageWnd())
        image->Invalidate(FALSE);
    CGVLPaneLinks::RepaintDiagram();
}

void CGVLObserverWnd::ShowPoints(CGEMeasureBase* measure)
{
    // Null stands for the current measure. If there is none either, list and count are cleared.
    if (!measure)
        measure = currentMeasure();
    if (!m_pointList.GetSafeHwnd())
        return;
    if (!measure) {
        m_pointList.ResetContent();
        ::SetWindowTextA(m_pointCount.GetSafeHwnd(), "");
        return;
    }
    int count = 0;
    int required = 0;
    CString text;
    // The result selects the form of the text: with 3 points taken it reads 3/N when true, or 3/5
    // when false and 5 are required.
    if (measure->GetDevicePointState(count, required, -1))
        text.Format("%d/N", count);
    else
        text.Format("%d/%d", count, required);
    ::SetWindowTextA(m_pointCount.GetSafeHwnd(), text.GetString());
    // An earlier measure shown from the measure list is only looked at: its points make no undo step.
    if (!m_bSuppressRecording && measure == currentMeasure() && m_pointList.GetCount() != count)
        RecordPointsStep();
    m_pointList.ResetContent();
    const int points = measure->GetDevicePointCount(-1);
    // Row i is always device point i; selection and deletion use the row as the point index.
    for (int i = 0; i < points; ++i)
        m_pointList.AddString(formatPoint(i, measure->GetDevicePoint(i, -1)).GetString());
}

CString CGVLObserverWnd::GetPointCountText() const { return GetWindowTextString(m_pointCount.GetSafeHwnd()); }
CString CGVLObserverWnd::GetMeasurePositionText() const
{
    return GetWindowTextString(m_measurePosition.GetSafeHwnd());
}
CString CGVLObserverWnd::GetProgramNameText() const
{
    return GetWindowTextString(m_programName.GetSafeHwnd());
}
CString CGVLObserverWnd::GetMultiStateText() const { return GetWindowTextString(m_multiState.GetSafeHwnd()); }

// ---- Program view ----------------------------------------------------------------------------------------

void CGVLObserverWnd::SetMultiMode(int on)
{
    // Reduced to 0 or 1 first, so that any other nonzero value compares equal to the state already
    // shown.
    on = on ? 1 : 0;
    if (on == m_nMultiModeShown)
        return;
    // Stored before the logic manager is called, so a notification that leads back here with the
    // same value returns at once.
    m_nMultiModeShown = on;
    logic().SetMultiMode(on);
    ::SetWindowTextA(m_multiState.GetSafeHwnd(), loadString(on ? kOnString : kOffString).GetString());
    m_multiState.SetTextColor(on ? LQUiColorRef::LIGHTGREEN : LQUiColorRef::LIGHTRED);
    // The guide dialog's own version of this call also repaints the picture.
    m_guideDlg.GetGuide().SetMultiMode(on);
    ShowPoints();
}

// Brings the pane in line with the active program. With rebuild set, the measure list is filled
// afresh, which is needed only when the program itself has changed; otherwise just the selection
// moves.
void CGVLObserverWnd::UpdateProgramView(BOOL rebuild)
{
    CGEProgramBase* program = logic().GetActiveProgram();
    if (!program)
        return;
    ::SetWindowTextA(m_programName.GetSafeHwnd(), program->GetProgramName().GetString());
    const int measures = program->GetMeasureOnlyCount();
    if (measures > 1) {
        const int current = program->GetCurrentMeasureOnlyIndex();
        CString position;
        // The index counts from 0 and the display from 1, so index 1 of 5 reads 2/5.
        position.Format("%d/%d", current + 1, measures);
        ::SetWindowTextA(m_measurePosition.GetSafeHwnd(), position.GetString());
        CImageList icons;
        program->GetImageList(1, icons);
        m_measureList.SetImageList(&icons);
        if (rebuild) {
            m_measureList.ResetData();
            for (int i = 0; i < program->GetMeasureCount(); ++i) {
                CGEMeasureBase* measure = program->GetMeasure(i);
                const CString name = measure ? measure->GetMeasureName() : CString();
                m_measureList.AddItem(name, name, 0, 0);
            }
            m_measureList.SetImageList(&icons);
        }
        m_measureList.SetCurSel(current, TRUE);
        // Called directly so that the point list follows the new selection.
        OnMeasureListChanged(current);
        // Scrolls only when the current measure has moved on, so a refresh does not undo the
        // user's own scrolling.
        if (current != m_nSelectedMeasureShown) {
            m_measureList.EnsureVisable(current);
            m_nSelectedMeasureShown = current;
        }
    }
    // Done for programs with a single measure too, since the guide is shown in both layouts.
    m_guideDlg.SetGuideKind(CGEHelper::GetObjectType(program->GetCurrentMeasure()));
    ShowPoints();
    m_header.SetBKColor(GetSysColor(COLOR_3DFACE), FALSE);
    // Through the tool's image list, which makes the picture's mask colour transparent.
    CImageList header;
    // The header keeps its picture if the tool supplies no image.
    if (program->GetProgramTool().GetImageList(header, 1) && header.GetImageCount() > 0)
        m_header.SetImageList(&header);
}

void CGVLObserverWnd::RefreshFromProgram()
{
    CGEMeasureBase* measure = currentMeasure();
    if (!logic().GetActiveProgram() || !measure || !m_guideDlg.GetSafeHwnd())
        return;
    // Setting the guide kind only invalidates the dialog, so the measure set at the end is
    // normally in place by the time it paints.
    UpdateProgramView(FALSE);
    SetMultiMode(measure->IsMultiMode(-1));
    m_guideDlg.GetGuide().SetMeasure(measure);
}

void CGVLObserverWnd::OnDevicePointsChanged()
{
    CGEMeasureBase* measure = currentMeasure();
    if (!logic().IsSetActiveProgram() || !measure)
        return;
    RefreshFromProgram();
    ShowPoints(measure);
    m_guideDlg.GetGuide().SetMeasure(measure);
    // The marker colours depend on the number of points, and SetMeasure by itself does not
    // repaint.
    m_guideDlg.Invalidate(TRUE);
}

void CGVLObserverWnd::ClearHistory()
{
    // Both go together: with m_lastPoints left over, the next step would start from points of
    // another context.
    m_undo.RemoveAll();
    m_lastPoints.RemoveAll();
}

void CGVLObserverWnd::ChooseLayout(BOOL multiMeasure)
{
    // Nothing is hidden or moved when the layout already fits, which avoids flicker on every
    // program change.
    if (multiMeasure == m_bMultiMeasureLayout)
        return;
    // PlaceGuide reads this flag to choose between the two places, so it is set first.
    m_bMultiMeasureLayout = multiMeasure;
    // Painting is held until all windows have been switched and moved, so that no half-changed
    // layout appears.
    LockWindowUpdate();
    m_guideDlg.ShowWindow(SW_HIDE);
    m_measurePosition.ShowWindow(multiMeasure ? SW_SHOW : SW_HIDE);
    m_measureList.ShowWindow(multiMeasure ? SW_SHOW : SW_HIDE);
    PlaceGuide();
    m_guideDlg.ShowWindow(SW_SHOW);
    UnlockWindowUpdate();
}

void CGVLObserverWnd::OnActiveProgramChanged()
{
    // Undo steps of the previous program must not be applied to the points of the new one, so this
    // happens even if no program is active now.
    ClearHistory();
    CGEProgramBase* program = logic().GetActiveProgram();
    CGEMeasureBase* measure = currentMeasure();
    if (!program || !measure)
        return;
    SetMultiMode(measure->IsMultiMode(-1));
    ShowPoints(measure);
    // The measure list appears for programs with more than one measure, but not for part programs.
    ChooseLayout(program->GetToolType() != GETOOL_PART_PROGRAM && program->GetMeasureCount() > 1);
    UpdateProgramView(TRUE);
    m_guideDlg.GetGuide().SetMeasure(measure);
}

void CGVLObserverWnd::OnMeasureListChanged(int index)
{
    CGEProgramBase* program = logic().GetActiveProgram();
    if (!program)
        return;
    const int current = program->GetCurrentMeasureIndex();
    // Measures after the current one are not shown; the point list stays as it is.
    if (index > current)
        return;
    if (index == current)
        ShowPoints(currentMeasure());
    else if (CGEMeasureBase* earlier = program->GetMeasure(index))
        ShowPoints(earlier);
}

void CGVLObserverWnd::OnGuideStep(int step)
{
    CGEMeasureBase* measure = currentMeasure();
    // A click that hit no side can arrive as -1 and is dropped here.
    if (step < 0 || !measure)
        return;
    measure->SetCurrentStep(step);
    measure->SetFinishStep(0);
    logic().SetMultiMode(TRUE);
}

// The engine messages handled here are answered with 1, the two from the pane's own children with
// 0; the latter carry the list index or the step in wParam. Everything else goes to the base
// class.
LRESULT CGVLObserverWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case GEMSG_BUILTIN_MEASURE_DONE:
    // These two are only acknowledged; the pane shows nothing for them.
    case GEMSG_CALCULATE_FAILED:
        return 1;
    case GEMSG_MEASURE_ACTION:
        // The history does not reach across a measure action, so it is emptied before the refresh.
        ClearHistory();
        RefreshFromProgram();
        return 1;
    case GEMSG_ACTIVE_PROGRAM_CHANGED:
        OnActiveProgramChanged();
        return 1;
    case GEMSG_DEVICE_POINTS_CHANGED:
        OnDevicePointsChanged();
        return 1;
    case LQUXM_MEASURELIST_CHANGED:
        OnMeasureListChanged(static_cast<int>(wParam));
        return 0;
    case CGVLObserverGuideDlg::WM_GUIDE_STEP:
        OnGuideStep(static_cast<int>(wParam));
        return 0;
    default:
        break;
    }
    return CLQDockingDialog::WindowProc(message, wParam, lParam);
}
