/*
 * Creates measuring inputs by kind and routes mouse events between their on-canvas menus and the
 * general object handling. A table maps each kind to its class and creation settings, and
 * CreateObject uses it to replace the current objects and make the new input active. Mouse
 * handlers test the first object's menu before the base class sees the event, and a click on empty
 * canvas can start another input of the same kind. The manager also computes the cross hair
 * position from canvas, configuration and calibration.
 */
#include <gaugeengine/CGEInputObjectManager.h>

#include <gaugeengine/CGEInputObjectArcProfile.h>
#include <gaugeengine/CGEInputObjectBoxProfile.h>
#include <gaugeengine/CGEInputObjectCircleProfile.h>
#include <gaugeengine/CGEInputObjectClickEdgePoint.h>
#include <gaugeengine/CGEInputObjectClickPoint.h>
#include <gaugeengine/CGEInputObjectCrossHairCirclePoint.h>
#include <gaugeengine/CGEInputObjectCrossHairEdgePoint.h>
#include <gaugeengine/CGEInputObjectCrossHairIntersectPoint.h>
#include <gaugeengine/CGEInputObjectCrossHairLinePoint.h>
#include <gaugeengine/CGEInputObjectCrossHairPoint.h>
#include <gaugeengine/CGEInputObjectCrossHairRectanglePoint.h>
#include <gaugeengine/CGEInputObjectKey.h>
#include <gaugeengine/CGEInputObjectLineEdgePoint.h>
#include <gaugeengine/CGEInputObjectMaxEdgePoint.h>
#include <gaugeengine/CGEInputObjectMeanEdgePoint.h>
#include <gaugeengine/CGEInputObjectMinEdgePoint.h>
#include <gaugeengine/CGEInputObjectPropertyManager.h>
#include <gaugeengine/CGEMSGReceiver4InputObjectManager.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEDXFReader.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectBase.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CWnd.h>

namespace {

using Creator = CLQGraphicObjectBase* (*)(CLQGraphicObjectManager*);

// Gives each constructor the same function signature, so that a plain pointer to it fits in the
// table.
template <class T> CLQGraphicObjectBase* Make(CLQGraphicObjectManager* manager) { return new T(manager); }

// One row per kind the factory knows, in the order it compares them; a kind whose class has not joined
// the engine yet has no creator and makes nothing.
struct InputKind
{
    GUID kind;
    Creator create;
    // Handed to SetSelectionAfterCreating when an object of this kind is created.
    int selectAfterCreating;
    // Nonzero makes CreateObject drop to the idle state first, as these inputs are not drawn with
    // the mouse.
    int noInteraction;
};

// Cross hair kinds carry 1, 1, the two click kinds 0, 0, and the kinds that are drawn or typed 1,
// 0. The first matching row wins, so a kind must not appear twice.
const InputKind kInputKinds[] = {
    {GEID_INPUT_CROSSHAIR_POINT, &Make<CGEInputObjectCrossHairPoint>, 1, 1},
    {GEID_INPUT_CROSSHAIR_LINE_POINT, &Make<CGEInputObjectCrossHairLinePoint>, 1, 1},
    {GEID_INPUT_CROSSHAIR_CIRCLE_POINT, &Make<CGEInputObjectCrossHairCirclePoint>, 1, 1},
    {GEID_INPUT_CROSSHAIR_INTERSECT_POINT, &Make<CGEInputObjectCrossHairIntersectPoint>, 1, 1},
    {GEID_INPUT_CROSSHAIR_RECTANGLE_POINT, &Make<CGEInputObjectCrossHairRectanglePoint>, 1, 1},
    {GEID_INPUT_CLICK_POINT, &Make<CGEInputObjectClickPoint>, 0, 0},
    {GEID_INPUT_CROSSHAIR_EDGE_POINT, &Make<CGEInputObjectCrossHairEdgePoint>, 1, 1},
    {GEID_INPUT_CLICK_EDGE_POINT, &Make<CGEInputObjectClickEdgePoint>, 0, 0},
    {GEID_INPUT_LINE_EDGE_POINT, &Make<CGEInputObjectLineEdgePoint>, 1, 0},
    {GEID_INPUT_KEY, &Make<CGEInputObjectKey>, 1, 0},
    {GEID_INPUT_MIN_EDGE_POINT, &Make<CGEInputObjectMinEdgePoint>, 1, 0},
    {GEID_INPUT_MAX_EDGE_POINT, &Make<CGEInputObjectMaxEdgePoint>, 1, 0},
    {GEID_INPUT_MEAN_EDGE_POINT, &Make<CGEInputObjectMeanEdgePoint>, 1, 0},
    {GEID_INPUT_BOX_PROFILE, &Make<CGEInputObjectBoxProfile>, 1, 0},
    {GEID_INPUT_CIRCLE_PROFILE, &Make<CGEInputObjectCircleProfile>, 1, 0},
    {GEID_INPUT_ARC_PROFILE, &Make<CGEInputObjectArcProfile>, 1, 0},
};

// The returned pointer refers to the static table and stays valid; an unknown kind gives null.
const InputKind* FindKind(const CLQGUID& kind)
{
    for (const InputKind& row : kInputKinds)
        if (kind == row.kind)
            return &row;
    return nullptr;
}

} // namespace

void CGEInputObjectManager::Initialize()
{
    CGEMSGReceiver4InputObjectManager* receiver = GEMakeInputObjectReceiver();
    // The window is created when it has no handle yet, so a repeated call does not create a second
    // one.
    if (!receiver->GetSafeHwnd())
        receiver->Create();
}

int CGEInputObjectManager::IsClickKind(const CLQGUID& kind)
{
    return kind == GEID_INPUT_CLICK_POINT || kind == GEID_INPUT_CLICK_EDGE_POINT ? 1 : 0;
}

CLQGraphicObjectBase* CGEInputObjectManager::CreateObject(const CLQGUID& kind)
{
    // The active input is cleared first because the object behind it may be deleted on the next
    // lines. Objects of the same kind are kept, judged by the first object alone. The clearing
    // happens before the kind is looked up, so an unknown kind can also empty the list.
    GetGEInputManager().SetActiveInput(nullptr);
    if (GetObjectCount(1) > 0 && GetObject(0)->GetShape() != kind)
        DeleteAllObjects();
    const InputKind* row = FindKind(kind);
    if (!row || !row->create)
        return nullptr;
    if (row->noInteraction)
        SetState(LQGOM_STATE_NONE);
    CLQGraphicObjectBase* shape = MakeObject(kind);
    SetSelectionAfterCreating(row->selectAfterCreating);
    SetMSGReceiveWnd(GetGEInputObjectReceiver());
    // Made active last, when the object has its property and the receiver window is set.
    GetGEInputManager().SetActiveInput(GetInput(shape));
    return shape;
}

// Builds the object and nothing more: state, selection and active input are left as they are,
// unlike in CreateObject. With no default record for the kind, the style set by the constructor
// remains.
CLQGraphicObjectBase* CGEInputObjectManager::MakeObject(const CLQGUID& kind)
{
    const InputKind* row = FindKind(kind);
    if (!row || !row->create)
        return nullptr;
    CLQGraphicObjectBase* shape = row->create(this);
    if (CGEInputObjectBaseProperty* record = GetGEInputObjectPropertyManager().GetDefaultProperty(kind))
        shape->SetObjectProperty(record);
    return shape;
}

CGEInputBase* CGEInputObjectManager::CreateInput(const CLQGUID& kind)
{
    CLQGraphicObjectBase* shape = CreateObject(kind);
    return shape ? GetInput(shape) : nullptr;
}

CGEInputBase* CGEInputObjectManager::GetInput(CLQGraphicObjectBase* shape) const
{
    // Shapes whose kind is not in the table are refused, even if the cast would succeed.
    if (!shape || !FindKind(shape->GetShape()))
        return nullptr;
    return dynamic_cast<CGEInputBase*>(shape);
}

CGEInputBase* CGEInputObjectManager::MenuInput()
{
    // Just the first object is asked for a menu, so null means no object, no input or an inactive
    // menu.
    if (GetObjectCount(1) < 1)
        return nullptr;
    CGEInputBase* input = GetInput(GetObject(0));
    return input && input->IsActiveMenu() ? input : nullptr;
}

LRESULT CGEInputObjectManager::SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->GetSafeHwnd())
        return 0;
    // SendMessage returns after the main window has handled the message; with no main window the
    // result is 0.
    return main->SendMessage(message, wParam, lParam);
}

void CGEInputObjectManager::OnMouseMove(UINT flags, const LQPointF& point)
{
    // Menu hovering applies in exactly this state and with the left button up, so a drag passes
    // straight to the base class.
    if (GetState() == LQGOM_STATE_SELECT_EDIT && !(flags & 0x1)) {
        if (CGEInputBase* input = MenuInput()) {
            const float scale = m_displayWnd ? m_displayWnd->GetScale() : 1.0f;
            const int hit = input->HitTestMenu(point, scale);
            // Over a menu entry the move is consumed after a repaint. A miss that differs from the
            // backed-up entry also repaints, to clear the old highlight, but then goes on to the
            // base class.
            if (hit >= 0) {
                RepaintCanvas();
                return;
            }
            if (input->GetBackupMenu() != hit)
                RepaintCanvas();
        }
    }
    CLQGraphicObjectManager::OnMouseMove(flags, point);
}

void CGEInputObjectManager::OnLButtonDown(UINT flags, const LQPointF& point)
{
    // A press on a menu entry is swallowed so that it does not select or start anything; the
    // release sends the command.
    if (CGEInputBase* input = MenuInput(); input && input->GetInputMenu() >= 0)
        return;
    // Remembers that the press began in select-edit mode, for the restart check on release.
    if (GetState() & LQGOM_STATE_SELECT_EDIT)
        m_restart = 1;
    CLQGraphicObjectManager::OnLButtonDown(flags, point);
}

void CGEInputObjectManager::OnLButtonUp(UINT flags, const LQPointF& point)
{
    if (CGEInputBase* input = MenuInput(); input && input->GetInputMenu() >= 0) {
        SendToMainWindow(GEMSG_INPUT_MENU, input->GetInputMenuID(input->GetInputMenu()), 0);
        return;
    }
    CLQGraphicObjectManager::OnLButtonUp(flags, point);
    // The click hit nothing, so another input of the last listed kind is started. With a count of
    // 3, entry 2 supplies the kind. Click kinds are excluded. The press is replayed through the
    // base class, which skips the menu test and keeps m_restart from being set again.
    if (GetSelectedObjectCount() == 0 && m_restart && (GetState() & LQGOM_STATE_SELECT_EDIT)) {
        const int finished = GetObjectCount(0);
        if (finished > 0) {
            const CLQGUID kind = GetObjectList()[finished - 1]->GetShape();
            if (!IsClickKind(kind) && SetCreatingGraphicObjectShape(kind))
                CLQGraphicObjectManager::OnLButtonDown(flags, point);
        }
    }
    m_restart = 0;
}

LQPoint3D CGEInputObjectManager::GetCrossHairPosition(int pixelOffset) const
{
    LQPoint3D position;
    GetCrossHairPosition(position, pixelOffset);
    return position;
}

int CGEInputObjectManager::GetCrossHairPosition(LQPoint3D& position, int pixelOffset) const
{
    // With no display window there is no canvas to measure, so the stored position is returned and
    // pixelOffset has no effect.
    if (!m_displayWnd) {
        position = m_headlessCrossHair;
        return 1;
    }
    const LQSize canvas = GetCanvasSize();
    const LQPointF centre = CGEConfig::CrossHairProperty.GetCenterOffset();
    LQPointD offset;
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    if (pixelOffset && calibrations.CheckActiveCalibration())
        offset = calibrations.GetActiveCalibration().GetPixelOffset();
    // Canvas middle plus both offsets: 640 by 480 with a centre offset of (2, -1) and a pixel
    // offset of (0.5, 0) gives (322.5, 239). Z comes from the device, not the image.
    position.X = canvas.Width * 0.5 + offset.X + centre.X;
    position.Y = canvas.Height * 0.5 + offset.Y + centre.Y;
    position.Z = GetGEInputManager().GetDevicePosition().Z;
    return 1;
}

// Gives the shift from the canvas middle alone, with the calibration included whenever one is
// active. The same numbers as above give (2.5, -1).
LQPointD CGEInputObjectManager::GetCenterOffset() const
{
    const LQPointF centre = CGEConfig::CrossHairProperty.GetCenterOffset();
    LQPointD offset(centre.X, centre.Y);
    CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
    if (calibrations.CheckActiveCalibration()) {
        const LQPointD pixel = calibrations.GetActiveCalibration().GetPixelOffset();
        offset.X += pixel.X;
        offset.Y += pixel.Y;
    }
    return offset;
}

void CGEInputObjectManager::ChangeDirection()
{
    // Painting is held back until all selected inputs are updated. For each one the direction must
    // change before Process rescans, and the path is rebuilt last from the new result.
    LockPaint(1);
    for (INT_PTR i = 0; i < GetSelectedObjectList().GetSize(); ++i)
        if (CGEInputBase* input = GetInput(GetSelectedObjectList()[i])) {
            input->ChangeDirection();
            input->Process();
            input->PrepareInputPath();
        }
    LockPaint(0);
}

int CGEInputObjectManager::ReadDXF(CString path, CDialog* dialog, CDC* dc, double angle)
{
    return GetGEDXFReader().Read(path, dialog, dc, angle, this);
}

CLQGraphicObjectManager& CGEInputObjectManager::operator=(CLQGraphicObjectManager& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectManager::operator=(other);
    // The stored cross hair is copied when the source is also an input manager; a plain manager
    // leaves it unchanged.
    if (auto* inputs = dynamic_cast<CGEInputObjectManager*>(&other))
        m_headlessCrossHair = inputs->m_headlessCrossHair;
    return *this;
}

CGEInputObjectManager& GetGEInputObjectManager()
{
    // Built on the first call and shared by all callers until the program ends.
    static CGEInputObjectManager manager;
    return manager;
}
