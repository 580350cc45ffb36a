#pragma once
// The graphic-object manager of the input objects on the main image: the factory of inputs by kind, the
// lookup of a shape's input part, the on-image menu of the first input, and the cross-hair position on
// the canvas at which the stage position lies (the pixel base of every conversion of an image point to a
// device point). Its notifications go to the receiver window (CGEMSGReceiver4InputObjectManager), which
// moves finished inputs on to the program logic and to the main window.
//
// Every input is one object whose class derives from CGEInputBase and a display shape; the manager
// holds the shape side, GetInput gives the input side.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEMessages.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPointD.h>

#include <mfc/CString.h>

class CDC;
class CDialog;
class CGEInputBase;
class CLQGraphicObjectBase;

class GAUGEENGINE_EXPORT CGEInputObjectManager : public CLQGraphicObjectManager
{
public:
    CGEInputObjectManager() = default;
    CGEInputObjectManager(const CGEInputObjectManager&) = delete;

    // Creates the receiver window when it has none yet.
    void Initialize() override;
    // The factory: clears the active input, deletes the objects of another kind, makes the input with
    // its kind's default record and makes it the active input; null for a kind it does not make.
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override;
    // Mouse in image pixels; the press and release over a hovered menu entry of the first input never
    // reach the base class, the release sends GEMSG_INPUT_MENU.
    void OnLButtonDown(UINT flags, const LQPointF& point) override;
    void OnLButtonUp(UINT flags, const LQPointF& point) override;
    void OnMouseMove(UINT flags, const LQPointF& point) override;
    // The graphic-object-manager part and the headless cross-hair position.
    CLQGraphicObjectManager& operator=(CLQGraphicObjectManager& other) override;
    // An input of the kind with its kind's default record, not added and with no state of the manager
    // touched (for copies kept outside it, as recorded program steps); null for a kind it does not make.
    CLQGraphicObjectBase* MakeObject(const CLQGUID& kind);
    // The input part of CreateObject's result, or null.
    virtual CGEInputBase* CreateInput(const CLQGUID& kind);

    // The input part of an object of one of the factory's kinds; null for every other object.
    CGEInputBase* GetInput(CLQGraphicObjectBase* shape) const;
    // Image pixels: the canvas centre plus the configured centre offset plus, when `pixelOffset` is set
    // and a calibration is active, its pixel offset; z is the device z. Without a display window the
    // headless position (SetCrossHairPosition, (0, 0, 0) unless set).
    LQPoint3D GetCrossHairPosition(int pixelOffset) const;
    // The same into `position`; 1.
    int GetCrossHairPosition(LQPoint3D& position, int pixelOffset) const;
    // The cross-hair position used while the manager has no display window (programs run without one).
    void SetCrossHairPosition(const LQPoint3D& position) { m_headlessCrossHair = position; }
    // The configured centre offset plus the active calibration's pixel offset.
    LQPointD GetCenterOffset() const;
    // Every selected input: ChangeDirection, Process, PrepareInputPath, under the paint lock.
    void ChangeDirection();
    // The DXF drawing import into this manager (CGEDXFReader::Read): 1 read, 0 not read or refused.
    int ReadDXF(CString path, CDialog* dialog, CDC* dc, double angle);

    // 1 for the two click kinds (finished at once, not selected, never restarted).
    static int IsClickKind(const CLQGUID& kind);

    // The menu and placement messages go to the main window; 0 without one.
    static LRESULT SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // The first object's input when its menu is shown, else null.
    CGEInputBase* MenuInput();

    int m_restart = 0;
    LQPoint3D m_headlessCrossHair;
};

// The process-wide input object manager; callers never free it.
GAUGEENGINE_EXPORT CGEInputObjectManager& GetGEInputObjectManager();
