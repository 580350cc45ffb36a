#pragma once
// Steps the calibration wizards share: their messages, the list of lengths, arming the graphic object
// manager for one kind of object, clearing the image from inside an object's own report, the angle
// between camera and device, and the top-right placement.

#include <lqcalibrationmanager/CLQCalibration.h>

#include <lqdata/LQPointD.h>

#include <win32/Types.h>
#include <win32/Uuid.h>

class CListCtrl;
class CLQGraphicObjectBase;
class CWnd;
class QSize;
class QWidget;

namespace lqcalwiz {

// The message of that string id, with an empty caption and the exclamation icon.
void Message(UINT id);
// Columns "#", "Pixel Length", "Real Length" on first use, then one row a length of the calibration.
void FillLengths(CListCtrl* list, const CLQCalibration& calibration);
// Arms the facade's graphic object manager for the kind and reports creation; 0 without a manager.
int Arm(const GUID& kind);
// Deletes every object and ends creation (for button handlers, never inside an object's report).
void Disarm();
// Deletes the objects on the image now, and the reported one, once the manager has left the report
// that led here (deleting them at once would pull the object from under its own callback); `keep`
// stays.
void ClearLater(CLQGraphicObjectBase* reported, CLQGraphicObjectBase* keep = nullptr);
// Deletes that object once the manager has left the report.
void DeleteLater(CLQGraphicObjectBase* object);
// The store's circle method as the kind to arm: three points or the ring; null GUID for another method.
GUID CircleKind();
bool IsNull(const GUID& kind);
// The angle between the camera and the device from a feature seen at p1, p2 (image pixels, Y down)
// while the device stood at d1, d2: the feature moves opposite to the device, so parallel axes give 0.
// Brought into (-pi/2 - 2pi, pi/2] as the pages have always done.
double Skew(LQPointD p1, LQPointD p2, LQPointD d1, LQPointD d2);
// The size of a window with its frame; one not shown yet is given the frame of `like`.
QSize FrameSize(const QWidget* window, const QWidget* like);
// At the work area's top right, or beside its owner window (left of it, else below it).
void PlaceTopRight(QWidget* window);
// Moves a window just below `over` (above it when the screen has no room below), so it hides nothing of it.
void PlaceBelow(QWidget* window, const QWidget* over);
bool Finite(LQPointD p);
// The text of a number with up to three decimals, trailing zeros dropped.
CString ShortNumber(double value);

} // namespace lqcalwiz
