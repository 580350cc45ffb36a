/*
 * Shows the measures of a program as a zoomable diagram in a window, with axes, the stage position
 * and the probed points drawn over them. Creation borrows the shared measure and alignment
 * managers, names this window as their display and message receiver, and starts a timer that later
 * restores the saved zoom. The managers report selection changes back through WindowProc, which
 * passes them on to the other panes. FitDiagram keeps the layout extent around the measures and
 * the stage. The style getters and setters run through two templates that read from, or change,
 * the measure manager's selected objects.
 */
#include <quendalpanes/CGVLDiagramDisplayWnd.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/GVLMessages.h>

#include <quendalservices/CGVLStageMonitor.h>

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <lqui/LQUiCommandBars.h>

#include <lqmath/CLQGeometryDatum.h>

#include <lqdata/CLQGUIDArray.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusPen.h>
#include <gdi/SysColor.h>

#include <mfcwnd/Cursor.h>

#include <mfc/CDC.h>
#include <mfc/CMenu.h>

#include <algorithm>
#include <vector>

namespace {

// Mouse input goes to the active manager (the design's select mode, which the enum does not name).
constexpr auto kSelectMode = static_cast<LQDisplayWndActionMode>(4);
// These sizes are applied after positions have been multiplied by the zoom, so the stage marker,
// the arrow heads and the point circles look equally large at any scale.
constexpr float kMarkerSide = 18.0f;
constexpr float kArrowSize = 4.0f;
constexpr float kPointRadius = 3.0f;

using TextStyle = CLQGraphicObjectTextBoxProperty;
using FillStyle = CLQGraphicObjectFillProperty;
using LineStyle = CLQGraphicObjectLineProperty;
using AnyStyle = CLQGraphicObjectBaseProperty;

// The alpha is dropped, because a COLORREF has no place for it.
COLORREF toColorRef(const Gdiplus::Color& color) { return RGB(color.GetR(), color.GetG(), color.GetB()); }

Gdiplus::Color opaque(COLORREF color)
{
    return Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color));
}

// A style of the fill kind shows its outline with its own flag; any other is shown or hidden whole.
FillStyle* fillKind(AnyStyle& style)
{
    // Both the type bit and the cast must agree; a style that fails either one is treated as not
    // of the fill kind.
    return (style.GetPropertyType() & LQPT_FILL) != 0 ? dynamic_cast<FillStyle*>(&style) : nullptr;
}

void showLine(AnyStyle& style, int show)
{
    if (FillStyle* fill = fillKind(style))
        fill->SetShowLine(show);
    else
        style.SetShow(show);
}

// Must branch exactly as showLine does: reading the whole-style flag of a fill kind would report a
// hidden outline as visible.
int isLineShown(AnyStyle& style)
{
    if (FillStyle* fill = fillKind(style))
        return fill->IsShowLine();
    return style.IsShow();
}

CString loadString(UINT id)
{
    CString text;
    // If the resource is not found the text stays empty, and a menu item then simply starts
    // without its prefix.
    text.LoadString(id);
    return text;
}

// The program and measure part of a menu item: the built-in program's name, a user program's name with
// the measure's in angle brackets, nothing outside a program.
CString programPart(CGEMeasureBase* measure)
{
    // A null measure is accepted, because the overlapped-objects menu passes null when an object's
    // parent cannot be found.
    CGEProgramBase* program = measure ? measure->GetProgramBase() : nullptr;
    if (!program)
        return CString();
    CString text = program->GetProgramName();
    // A user program "Ring" with a measure "R1" gives "Ring<R1>", which tells several measures of
    // the same program apart; a built-in program gives its bare name.
    if (!CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(program->GetProgramID()))
        text += "<" + measure->GetMeasureName() + ">";
    return text;
}

// " (element : value)" of the measure's first result element, or nothing.
CString resultPart(CGEMeasureBase* measure)
{
    // Unlike programPart, this needs a non-null measure; its caller has already skipped objects
    // without one.
    CGEResultBase* result = measure->GetMeasureResult(0);
    CGEResultElement* element = result ? result->GetResultElement(0) : nullptr;
    if (!element)
        return CString();
    return " (" + element->GetName() + " : " + element->GetStringMeasure() + ")";
}

} // namespace

CGVLDiagramDisplayWnd::CGVLDiagramDisplayWnd() = default;
CGVLDiagramDisplayWnd::~CGVLDiagramDisplayWnd()
{
    // Here, while OnDestroy is still this class's: the managers are emptied and the zoom kept.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CGVLDiagramDisplayWnd::HasSelection() const
{
    return m_pMeasureManager && m_pMeasureManager->GetSelectedObjectCount() > 0;
}

// ---- creation and end of life --------------------------------------------------------------------------

int CGVLDiagramDisplayWnd::OnCreate(CREATESTRUCT* createStruct)
{
    // On failure nothing has been registered with the managers yet, so there is nothing to undo
    // before creation is abandoned.
    if (CLQDisplayWnd::OnCreate(createStruct) == -1)
        return -1;

    // The manager is borrowed by reference and never deleted here. Being its message receiver is
    // what brings the selection and overlap notifications to WindowProc.
    m_pMeasureManager = &GetGEMeasureObjectManager();
    AddGraphicManager(m_pMeasureManager);
    m_pMeasureManager->SetMSGReceiveWnd(this);
    m_pMeasureManager->SetDisplayWnd(this);
    // The alignment manager gets nearly the same set-up below but is not made active, so the mouse
    // works on the measures.
    SetActiveGraphicManager(m_pMeasureManager->GetID());
    m_pMeasureManager->SetSelectionAfterCreating(1);
    m_pMeasureManager->SetState(LQGOM_STATE_SELECT_EDIT);
    m_pMeasureManager->SetDisplayQualityHigh(1);
    m_pMeasureManager->SetUseOverlappedMenu(TRUE, TRUE);
    m_pMeasureManager->SetUseControlKey(0);
    m_pMeasureManager->SetUseControlHandle(0);
    SetActionMode(kSelectMode);

    m_pAlignManager = &GetGEAlignObjectManager();
    AddGraphicManager(m_pAlignManager);
    m_pAlignManager->SetMSGReceiveWnd(this);
    m_pAlignManager->SetDisplayWnd(this);
    m_pAlignManager->SetSelectionAfterCreating(1);
    m_pAlignManager->SetState(LQGOM_STATE_SELECT_EDIT);
    m_pAlignManager->SetDisplayQualityHigh(1);
    m_pAlignManager->SetUseOverlappedMenu(TRUE, TRUE);
    m_pAlignManager->SetUseControlKey(0);
    m_pAlignManager->SetUseControlHandle(0);

    SetBKOutsideColor(GetSysColor(COLOR_BTNFACE));
    SetBKColor(RGB(255, 255, 255));
    // The first set of styles is removed and the second added: the window loses its caption and
    // sizing frame and gains scroll bars.
    ModifyStyle(WS_CAPTION | WS_THICKFRAME, WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL);
    GetDisplayProperty().SetGraphicWndOnly(1);
    SetCanvasSize(LQSize(kCanvasSide, kCanvasSide));

    // A first layout that may extend the stored extent or leave it as it is; the full rebuild
    // comes with the timer.
    FitDiagram(FALSE);
    SetZoomStep(kZoomStep);
    SetZoomMax(kZoomMax);
    SetZoomMin(kZoomMin);
    // The saved zoom is applied from a timer message, once creation has returned to the message
    // loop, and after the zoom limits above have been set.
    SetTimer(kZoomRestoreTimer, kZoomRestoreElapse, nullptr);
    return 0;
}

void CGVLDiagramDisplayWnd::OnDestroy()
{
    // The window can go before the timer has fired, so it is stopped here as well as in OnTimer.
    KillTimer(kZoomRestoreTimer);
    if (m_pMeasureManager)
        m_pMeasureManager->RemoveAll();
    if (m_pAlignManager)
        m_pAlignManager->RemoveAll();
    // Read while the base class still has its window; OnTimer takes its zoom from the same
    // settings object.
    CGVLConfig::DiagramProperty.m_fZoom = GetScale();
    CLQDisplayWnd::OnDestroy();
    // The display link is cut only after the base class has finished its own teardown, since the
    // managers are not destroyed with this window.
    if (m_pMeasureManager)
        m_pMeasureManager->SetDisplayWnd(nullptr);
    if (m_pAlignManager)
        m_pAlignManager->SetDisplayWnd(nullptr);
    // With the pointer cleared, HasSelection, FitDiagram and the style methods return early
    // instead of using a manager that no longer shows here.
    m_pMeasureManager = nullptr;
    m_pAlignManager = nullptr;
}

void CGVLDiagramDisplayWnd::OnTimer(UINT_PTR id)
{
    if (id == kZoomRestoreTimer) {
        // Stopping the timer at its first tick makes it a one-shot; otherwise the user's zoom
        // would be reset at each interval.
        KillTimer(kZoomRestoreTimer);
        // Going to the minimum first gives the second call a known starting scale. The fit follows
        // and discards the extent gathered so far.
        Zoom(kZoomMin);
        Zoom(CGVLConfig::DiagramProperty.GetZoom());
        FitDiagram(TRUE);
    }
    // Other timer ids belong to the base class, so the call is made whichever timer fired.
    CLQDisplayWnd::OnTimer(id);
}

// ---- fitting ----------------------------------------------------------------------------------------------

LQPointF CGVLDiagramDisplayWnd::StagePosition() const
{
    // TransformPoint works in place on this local copy, turning the device position into the
    // coordinates of the active alignment. Without an alignment the device position is used
    // unchanged, and Z is dropped either way.
    LQPoint3D position = GetGVLStageMonitor().GetPosition();
    if (const CGEAlignBase* align = GetGEAlignManager().GetActiveAlign())
        align->GetGeometryDatum().TransformPoint(position);
    return LQPointF(static_cast<float>(position.X), static_cast<float>(position.Y));
}

// Works in two passes: the measures are laid out at unit scale to find their bound, then again at
// the pitch derived from the resulting extent. With reset the old extent is discarded; without it
// the extent can only grow. The return value is 1 on each path, so it does not tell whether a
// layout was done.
int CGVLDiagramDisplayWnd::FitDiagram(BOOL reset)
{
    CGEMeasureObjectManager* measures = m_pMeasureManager;
    if (!measures)
        return 1;
    // A count exactly at the limit leaves the quality as it is, so the setting does not flip while
    // the number of objects rests there.
    const int count = measures->GetObjectCount(1);
    if (count > kQualityLimit)
        measures->SetDisplayQualityHigh(0);
    else if (count < kQualityLimit && !measures->IsDisplayQualityHigh())
        measures->SetDisplayQualityHigh(1);

    const LQPointF stage = StagePosition();
    // Only the stage is tested, which keeps frequent refreshes cheap: while it stays inside the
    // extent, a call without reset does no layout work.
    if (!reset && m_layoutExtent.PtInRect(stage))
        return 1;

    // Holds back painting while the measures sit in the temporary unit layout. There must be no
    // return between here and the matching unlock, or the window would stay locked.
    LockPaint(TRUE);
    // A fixed scale and a unit rectangle make the bound independent of the previous pitch and
    // extent.
    measures->SetUPP(1.0);
    measures->SetMeasuresMBR(LQRectF(0.0f, 0.0f, 1.0f, 1.0f));
    measures->UpdateAlign(GEMCALC_CHECK);

    LQRectF canvasBound;
    // With no objects, or when no bound can be had, the full canvas square stands in, so the
    // conversion below has a real area to work on.
    if (measures->GetObjectCount(0) <= 0 || !measures->GetBoundOfAllMeasures(canvasBound))
        canvasBound = LQRectF(0.0f, 0.0f, static_cast<float>(kCanvasSide), static_cast<float>(kCanvasSide));
    LQPoint3D topLeft, bottomRight;
    CGEHelper::ConvertToDevicePoint(LQPointF(canvasBound.X, canvasBound.Y), topLeft, measures, 0);
    CGEHelper::ConvertToDevicePoint(
        LQPointF(canvasBound.X + canvasBound.Width, canvasBound.Y + canvasBound.Height), bottomRight,
        measures, 0);
    // The corners swap in y on the way back (y points up on the part); the constructor normalises.
    LQRectF bound(static_cast<float>(topLeft.X), static_cast<float>(topLeft.Y),
                  static_cast<float>(bottomRight.X - topLeft.X),
                  static_cast<float>(bottomRight.Y - topLeft.Y));
    // The margin gives some width and height to the bound of a single point or of a straight
    // horizontal or vertical line.
    bound.InflateRect(0.1f, 0.1f);

    // Without reset, an extent from 0 to 10 in X joined with a bound from 2 to 14 becomes 0 to 14,
    // so the view does not shrink while measuring.
    if (reset)
        m_layoutExtent = bound;
    else
        m_layoutExtent.UnionRect(bound);
    // StagePosition gives aligned coordinates, which is why the stage can be joined to the bound
    // of the measures here.
    m_layoutExtent.UnionRect(LQRectF(stage.X, stage.Y, 0.0f, 0.0f));

    CGVLDiagramProperty& settings = CGVLConfig::DiagramProperty;
    // The size has to be set before the pitch is read, so that the pitch belongs to the new
    // extent.
    settings.SetGridSize(m_layoutExtent.Width, m_layoutExtent.Height);
    const double pitch = settings.GetGridPitch();
    // The units per pixel grow faster than the pitch: a pitch of 1 gives 1.01, 10 gives 11 and 100
    // gives 200, leaving relatively more room around large parts.
    measures->SetUPP(pitch * (0.01 * pitch + 1.0));
    measures->SetMeasuresMBR(m_layoutExtent);
    // Recalculates the measures once both the scale and the extent are final; doing it earlier
    // would leave them in the unit layout.
    measures->UpdateAlign(GEMCALC_CHECK);
    LockPaint(FALSE);
    return 1;
}

// ---- zoom, size and input -------------------------------------------------------------------------------

void CGVLDiagramDisplayWnd::ZoomStep(BOOL in) { Zoom(in ? 1 : 0, LQPoint(0, 0)); }

void CGVLDiagramDisplayWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDisplayWnd::OnSize(type, cx, cy);
    // Marks the whole client area rather than just the newly exposed strip, and skips erasing the
    // background.
    Invalidate(FALSE);
}

void CGVLDiagramDisplayWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Through the result export manager, so the rows, the recorded steps and the programs go with the
    // measures; without it (no frame) the measures alone.
    if (nChar == VK_DELETE && m_pMeasureManager && m_pMeasureManager->GetSelectedObjectCount() > 0) {
        if (!CGVLPaneLinks::DeleteSelectedResults())
            m_pMeasureManager->DeleteSelectedObjects();
    }
    CLQDisplayWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CGVLDiagramDisplayWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Only the sign of the delta counts, so a message with 120 and one with 360 both zoom in by
    // one step. The base class does not see the message.
    ZoomStep(zDelta > 0);
    return TRUE;
}

void CGVLDiagramDisplayWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    // The hand mode must be set before the base class sees the button press, so that the press
    // starts a drag of the view and not a selection.
    SetMouseScroll(1);
    SetActionMode(LQDWAM_HAND);
    CLQDisplayWnd::OnRButtonDown(nFlags, point);
}

void CGVLDiagramDisplayWnd::OnRButtonUp(UINT nFlags, CPoint point)
{
    // The reverse order of the press: the base class ends the drag while still in hand mode, and
    // only then does the mouse go back to selecting.
    CLQDisplayWnd::OnRButtonUp(nFlags, point);
    SetMouseScroll(0);
    SetActionMode(kSelectMode);
}

LRESULT CGVLDiagramDisplayWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The fit may return early, but the repaint is requested regardless, so the stage marker
    // follows the stage inside an unchanged extent.
    case GVLMSG_REFRESH_DIAGRAM:
        FitDiagram(FALSE);
        Invalidate(FALSE);
        return 1;
    // These notifications need no action here and end at this point, without reaching the base
    // class.
    case LQGOM_CREATING:
    case LQGOM_CREATED:
    case LQGOM_DELETED_SELECTED:
    case LQGOM_DELETED:
    case LQGOM_CREATE_CANCELLED:
    case LQGOM_MOVING:
    case LQGOM_MOVED:
        return 0;
    // For this and the next two messages wParam carries a pointer to the object array; the
    // handlers accept a null one.
    case LQGOM_SELECTED:
        return OnObjectsSelected(reinterpret_cast<CLQGraphicObjectPtrArray*>(wParam));
    case LQGOM_UNSELECTED:
        return OnObjectsUnselected(reinterpret_cast<CLQGraphicObjectPtrArray*>(wParam));
    case LQGOM_OVERLAPPED:
        return OnObjectsOverlapped(reinterpret_cast<CLQGraphicObjectPtrArray*>(wParam));
    // Ordinary window messages must go on to the base class, or the handlers above would not be
    // called at all.
    default:
        return CLQDisplayWnd::WindowProc(message, wParam, lParam);
    }
}

// ---- selection mirroring and the overlapped-objects menu ------------------------------------------------

namespace {
// Copies the ids out, so the other panes get no pointers into the manager's list. Null entries are
// skipped, and a null array gives an empty list.
CLQGUIDArray idsOf(const CLQGraphicObjectPtrArray* objects)
{
    CLQGUIDArray ids;
    if (objects)
        for (INT_PTR i = 0; i < objects->GetCount(); ++i)
            if (CLQGraphicObjectBase* object = objects->GetAt(i))
                ids.Add(object->GetID());
    return ids;
}
} // namespace

LRESULT CGVLDiagramDisplayWnd::OnObjectsSelected(CLQGraphicObjectPtrArray* objects)
{
    CGVLPaneLinks::SelectMeasures(idsOf(objects));
    return 0;
}

LRESULT CGVLDiagramDisplayWnd::OnObjectsUnselected(CLQGraphicObjectPtrArray* objects)
{
    CGVLPaneLinks::UnselectMeasures(idsOf(objects));
    return 0;
}

// Builds a popup with one item per object under the cursor, waits for the choice and toggles the
// selection of the chosen object.
LRESULT CGVLDiagramDisplayWnd::OnObjectsOverlapped(CLQGraphicObjectPtrArray* objects)
{
    if (!objects || !m_pMeasureManager)
        return 0;
    const CString selectText = loadString(kSelectPrefixString);
    const CString unselectText = loadString(kUnselectPrefixString);
    CMenu menu;
    menu.CreatePopupMenu();
    // The array is the manager's own list, which the toggle empties: the listed objects are kept here.
    std::vector<CLQGraphicObjectBase*> listed;
    // Walks backwards, so the last object in the array becomes the top item of the menu.
    for (INT_PTR i = objects->GetCount() - 1; i >= 0; --i) {
        CLQGraphicObjectBase* object = objects->GetAt(i);
        if (!object)
            continue;
        const CString prefix = object->IsSelected() ? unselectText : selectText;
        CString text;
        // An object without a parent is looked up as a measure and shows its result; a child
        // object is named after its parent's program and its own style, as in "Ring<R1> (Label)".
        if (object->GetParentID() == CLQGUID()) {
            CGEMeasureBase* measure = m_pMeasureManager->GetMeasure(object);
            if (!measure)
                continue;
            text = prefix + programPart(measure) + resultPart(measure);
        } else {
            CLQGraphicObjectManager* owner = object->GetGraphicManager();
            CLQGraphicObjectBase* parent = owner ? owner->FindObject(object->GetParentID()) : nullptr;
            CLQGraphicObjectBaseProperty* style = object->GetObjectProperty();
            if (!style)
                continue;
            text = prefix + programPart(parent ? m_pMeasureManager->GetMeasure(parent) : nullptr) + " (" +
                   style->GetName() + ")";
        }
        listed.push_back(object);
        // Commands count the listed objects, not the array positions, and start at 1 because 0
        // means no choice. With objects A, B and C where B is skipped, C gets 1 and A gets 2, and
        // choosing 2 picks listed[1], which is A.
        const UINT command = static_cast<UINT>(listed.size());
        menu.AppendMenu(MF_STRING | (object->IsSelected() ? MF_CHECKED : 0), command, text.GetString());
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // The command comes back as the return value instead of as a command message, so the ids
    // cannot clash with those of other menus.
    const UINT chosen = LQUiCommandBars::TrackPopupMenu(
        &menu, LQUI_TPM_RIGHTBUTTON | LQUI_TPM_NONOTIFY | LQUI_TPM_RETURNCMD, cursor.x, cursor.y, this);
    if (chosen > 0 && chosen <= listed.size())
        m_pMeasureManager->ToggleOverlappedObjectSelectState(listed[chosen - 1]);
    menu.DestroyMenu();
    return 0;
}

// ---- overlays -------------------------------------------------------------------------------------------

void CGVLDiagramDisplayWnd::DrawRemainder(CDC* dc, const LQRect&)
{
    CGEMeasureObjectManager* measures = m_pMeasureManager;
    if (!dc || !measures)
        return;
    Gdiplus::Graphics graphics(dc->GetSafeHdc());
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    // ConvertToGraphicPoint gives canvas positions before zoom, so each one is multiplied by the
    // scale before it is drawn.
    const float s = GetScale();
    const float w = static_cast<float>(GetCanvasSize().Width) * s;
    const float h = static_cast<float>(GetCanvasSize().Height) * s;

    LQPointF origin, stage;
    CGEHelper::ConvertToGraphicPoint(LQPoint3D(0.0, 0.0, 0.0), origin, measures, 0);
    // The stage position goes in as the device reports it, with a last argument of 1, unlike the
    // origin above, which takes 0. The probed points below are device positions too and also take
    // 1.
    CGEHelper::ConvertToGraphicPoint(GetGVLStageMonitor().GetPosition(), stage, measures, 1);
    Gdiplus::Pen axisPen(Gdiplus::Color(70, 0, 0, 0), 1.0f);
    const float ox = origin.X * s, oy = origin.Y * s;
    // Each axis spans the canvas and is stretched to reach an origin outside it: with a canvas 500
    // wide, an origin at 620 draws from 0 to 620 and one at -40 draws from -40 to 500.
    const float x1 = std::max(w, ox);
    graphics.DrawLine(&axisPen, std::min(0.0f, ox), oy, x1, oy);
    graphics.DrawLine(&axisPen, x1 - kArrowSize, oy - kArrowSize, x1, oy);
    graphics.DrawLine(&axisPen, x1, oy, x1 - kArrowSize, oy + kArrowSize);
    // Window Y grows downwards, so the smaller end is the top one and carries the arrow head of
    // the Y axis.
    const float y0 = std::min(0.0f, oy);
    graphics.DrawLine(&axisPen, ox, y0, ox, std::max(h, oy));
    graphics.DrawLine(&axisPen, ox - kArrowSize, y0 + kArrowSize, ox, y0);
    graphics.DrawLine(&axisPen, ox, y0, ox + kArrowSize, y0 + kArrowSize);
    // Centred on the stage: a scaled position of 100 gives a square from 91 to 109.
    LQRectF marker(stage.X * s - kMarkerSide / 2, stage.Y * s - kMarkerSide / 2, kMarkerSide, kMarkerSide);
    graphics.DrawRectangle(&axisPen, Gdiplus::RectF(marker.X, marker.Y, marker.Width, marker.Height));
    CLQGraphicObjectDrawUtil::DrawCrossHair(graphics, axisPen, marker);

    const auto pointCircle = [&](Gdiplus::Pen& pen, const LQPoint3D& device) {
        LQPointF p;
        CGEHelper::ConvertToGraphicPoint(device, p, measures, 1);
        graphics.DrawEllipse(&pen, Gdiplus::RectF(p.X * s - kPointRadius, p.Y * s - kPointRadius,
                                                  2 * kPointRadius, 2 * kPointRadius));
    };
    if (CGEInputBase* input = GetGEInputManager().GetActiveInput()) {
        const CLQGUID id = input->GetInputID();
        // Points taken so far are shown for the crosshair tools, except the one that takes a
        // single point.
        if (CGEHelper::IsCrossHairTool(id) && id != CLQGUID(GEID_INPUT_CROSSHAIR_POINT)) {
            Gdiplus::Pen pen(opaque(CGVLConfig::DiagramProperty.m_crInputPoint), 1.0f);
            const LQPoint3DArray& stack = input->GetResultStackArray();
            for (INT_PTR i = 0; i < stack.GetCount(); ++i)
                pointCircle(pen, stack[i]);
        }
    }
    if (CGEMeasureBase* measure = GetGEProgramLogicManager().GetCurrentMeasure()) {
        Gdiplus::Pen pen(opaque(CGVLConfig::DiagramProperty.m_crMeasurePoint), 1.0f);
        for (int step = 0; step < measure->GetMeasureStep(); ++step)
            for (int j = 0; j < measure->GetDevicePointCount(step); ++j)
                pointCircle(pen, measure->GetDevicePoint(j, step));
    }
}

// ---- style of the selection -------------------------------------------------------------------------------

namespace {
// The style of the kind (0: any style), typed; null when the object has none.
template <class Property> Property* styleOf(CLQGraphicObjectBase* object, int kind)
{
    // Kind is a bit mask tested against the type, and 0 skips that test. The cast still has to
    // succeed, so a mismatch of kind and template argument gives null.
    AnyStyle* style = object ? object->GetObjectProperty() : nullptr;
    if (!style || (kind != 0 && (style->GetPropertyType() & kind) == 0))
        return nullptr;
    return dynamic_cast<Property*>(style);
}
} // namespace

// Visits a single style, that of the last object in the selection that has the kind; differing
// values in other objects are not reported. On FALSE the visitor has not run, which is why most
// getters set a default first.
template <class Property, class Visit> BOOL CGVLDiagramDisplayWnd::ReadSelectedStyle(int kind, Visit visit)
{
    if (!m_pMeasureManager)
        return FALSE;
    CLQGraphicObjectPtrArray& selected = m_pMeasureManager->GetSelectedObjectList();
    for (INT_PTR i = selected.GetCount() - 1; i >= 0; --i)
        if (Property* style = styleOf<Property>(selected[i], kind)) {
            visit(*style);
            return TRUE;
        }
    return FALSE;
}

// Applies the change to each selected object that has the kind and skips the others, so a mixed
// selection is changed in part. FALSE means that nothing was changed.
template <class Property, class Change>
BOOL CGVLDiagramDisplayWnd::ChangeSelectedStyle(int kind, bool recordLine, Change change)
{
    if (!m_pMeasureManager)
        return FALSE;
    BOOL changed = FALSE;
    CLQGraphicObjectPtrArray& selected = m_pMeasureManager->GetSelectedObjectList();
    for (INT_PTR i = 0; i < selected.GetCount(); ++i) {
        CLQGraphicObjectBase* object = selected[i];
        Property* style = styleOf<Property>(object, kind);
        if (!style)
            continue;
        change(*style);
        changed = TRUE;
        // The recorded copy of the measure keeps the new line style.
        if (recordLine)
            if (CGEMeasureBase* measure = m_pMeasureManager->GetMeasure(object))
                GetGVLActionManager().UpdateLineProperty(measure);
    }
    // One repaint after the loop covers the whole selection.
    if (changed)
        Invalidate(FALSE);
    return changed;
}

BOOL CGVLDiagramDisplayWnd::GetSelectedFont(CHARFORMAT2A& format)
{
    // There is no default here or in GetSelectedFontSize: on FALSE the caller's format is left
    // untouched.
    return ReadSelectedStyle<TextStyle>(LQPT_TEXT, [&](TextStyle& s) { s.GetFont(format); });
}

BOOL CGVLDiagramDisplayWnd::GetSelectedFontSize(CHARFORMAT2A& format)
{
    return ReadSelectedStyle<TextStyle>(LQPT_TEXT, [&](TextStyle& s) { s.GetFontSize(format); });
}

BOOL CGVLDiagramDisplayWnd::IsSelectedFontBold(int& bold)
{
    // The return value separates the two meanings of 0: TRUE with 0 is text that is not bold,
    // FALSE is a selection without text.
    bold = 0;
    return ReadSelectedStyle<TextStyle>(LQPT_TEXT, [&](TextStyle& s) { bold = s.IsFontBold(); });
}

BOOL CGVLDiagramDisplayWnd::IsSelectedFontItalic(int& italic)
{
    italic = 0;
    return ReadSelectedStyle<TextStyle>(LQPT_TEXT, [&](TextStyle& s) { italic = s.IsFontItalic(); });
}

BOOL CGVLDiagramDisplayWnd::IsSelectedFontUnderline(int& underline)
{
    underline = 0;
    return ReadSelectedStyle<TextStyle>(LQPT_TEXT, [&](TextStyle& s) { underline = s.IsFontUnderline(); });
}

BOOL CGVLDiagramDisplayWnd::GetSelectedAlignStyle(int& align)
{
    align = 0;
    return ReadSelectedStyle<TextStyle>(LQPT_TEXT, [&](TextStyle& s) { align = s.GetAlignStyle(); });
}

BOOL CGVLDiagramDisplayWnd::GetSelectedFontColor(COLORREF& color)
{
    // This value cannot come from toColorRef, whose top byte is zero, so it marks the absence of a
    // colour without clashing with black or white.
    color = static_cast<COLORREF>(-1);
    return ReadSelectedStyle<TextStyle>(LQPT_TEXT,
                                        [&](TextStyle& s) { color = toColorRef(s.GetFontColor()); });
}

BOOL CGVLDiagramDisplayWnd::IsSelectedLineHidden(int& hidden)
{
    hidden = 0;
    // Kind 0 accepts any style, so a selected text object answers with its overall visibility
    // while a filled shape answers with its outline flag.
    return ReadSelectedStyle<AnyStyle>(0, [&](AnyStyle& s) { hidden = isLineShown(s) <= 0 ? 1 : 0; });
}

BOOL CGVLDiagramDisplayWnd::IsSelectedFillHidden(int& hidden)
{
    hidden = 0;
    return ReadSelectedStyle<FillStyle>(LQPT_FILL, [&](FillStyle& s) { hidden = s.IsFill() <= 0 ? 1 : 0; });
}

BOOL CGVLDiagramDisplayWnd::GetSelectedLineWeight(float& weight)
{
    weight = 0.0f;
    return ReadSelectedStyle<AnyStyle>(0, [&](AnyStyle& s) { weight = s.GetLineWeight(); });
}

BOOL CGVLDiagramDisplayWnd::GetSelectedLineColor(COLORREF& color)
{
    color = static_cast<COLORREF>(-1);
    return ReadSelectedStyle<AnyStyle>(0, [&](AnyStyle& s) { color = toColorRef(s.GetLineColor()); });
}

BOOL CGVLDiagramDisplayWnd::GetSelectedDashStyle(int& style)
{
    style = 0;
    // Limited to styles with the line bit, unlike weight and colour, which are read from any
    // style.
    return ReadSelectedStyle<LineStyle>(LQPT_LINE, [&](LineStyle& s) { style = s.GetDashStyle(); });
}

BOOL CGVLDiagramDisplayWnd::GetSelectedFillColor(COLORREF& color)
{
    color = static_cast<COLORREF>(-1);
    return ReadSelectedStyle<FillStyle>(LQPT_FILL,
                                        [&](FillStyle& s) { color = toColorRef(s.GetFillColor()); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedFont(const CHARFORMAT2A& format)
{
    // Text changes pass false, as fill changes do: they are not sent to the action manager, which
    // is told about line changes only.
    return ChangeSelectedStyle<TextStyle>(LQPT_TEXT, false, [&](TextStyle& s) { s.SetFont(format); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedFontSize(const CHARFORMAT2A& format)
{
    return ChangeSelectedStyle<TextStyle>(LQPT_TEXT, false, [&](TextStyle& s) { s.SetFontSize(format); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedFontBold(BOOL bold)
{
    return ChangeSelectedStyle<TextStyle>(LQPT_TEXT, false, [&](TextStyle& s) { s.SetFontBold(bold); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedFontItalic(BOOL italic)
{
    return ChangeSelectedStyle<TextStyle>(LQPT_TEXT, false, [&](TextStyle& s) { s.SetFontItalic(italic); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedFontUnderline(BOOL underline)
{
    return ChangeSelectedStyle<TextStyle>(LQPT_TEXT, false,
                                          [&](TextStyle& s) { s.SetFontUnderline(underline); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedAlignStyle(LQAlignStyle align)
{
    return ChangeSelectedStyle<TextStyle>(LQPT_TEXT, false, [&](TextStyle& s) { s.SetAlignStyle(align); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedFontColor(COLORREF color)
{
    return ChangeSelectedStyle<TextStyle>(LQPT_TEXT, false, [&](TextStyle& s) {
        s.SetFontColor(static_cast<DWORD>(color));
        // Picking a colour ends XOR drawing of the text; SetSelectedFontXOR can turn it on again
        // without setting a colour.
        s.SetFontXOR(FALSE);
    });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedFontXOR(BOOL xorFont)
{
    return ChangeSelectedStyle<TextStyle>(LQPT_TEXT, false, [&](TextStyle& s) { s.SetFontXOR(xorFont); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedFillColor(COLORREF color)
{
    return ChangeSelectedStyle<FillStyle>(LQPT_FILL, false, [&](FillStyle& s) {
        s.SetFillColor(static_cast<DWORD>(color));
        // Picking a colour also switches a hidden fill on, so the choice shows at once.
        s.SetFill(TRUE);
    });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedFillHidden(BOOL hide)
{
    // Touches the flag alone and sets no colour, so hiding and showing a fill does not go through
    // SetSelectedFillColor.
    return ChangeSelectedStyle<FillStyle>(LQPT_FILL, false, [&](FillStyle& s) { s.SetFill(!hide); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedLineHidden(BOOL hide)
{
    // As with the other line setters, true makes the action manager update its recorded copy for
    // each changed object that yields a measure.
    return ChangeSelectedStyle<AnyStyle>(0, true, [&](AnyStyle& s) { showLine(s, !hide); });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedLineColor(COLORREF color)
{
    return ChangeSelectedStyle<AnyStyle>(0, true, [&](AnyStyle& s) {
        // A hidden line is shown first, so picking a colour has a visible effect; weight and dash
        // style do the same.
        showLine(s, TRUE);
        s.SetLineColor(static_cast<DWORD>(color));
    });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedLineWeight(float weight)
{
    return ChangeSelectedStyle<AnyStyle>(0, true, [&](AnyStyle& s) {
        showLine(s, TRUE);
        s.SetLineWeight(weight);
    });
}

BOOL CGVLDiagramDisplayWnd::SetSelectedDashStyle(LQDashStyle style)
{
    // Selected objects without the line bit are passed over, so a dash style may reach fewer
    // objects than a colour or weight set on the same selection.
    return ChangeSelectedStyle<LineStyle>(LQPT_LINE, true, [&](LineStyle& s) {
        showLine(s, TRUE);
        s.SetDashStyle(style);
    });
}
