#pragma once
// The graphic object manager of the measure view: it owns the measured, constructed and relation objects,
// makes them by kind (CGEMeasureKindTable), finds the measure part of each shape, lists them, gives the
// view its extent, clones them for image annotations and recalculates them after a change of coordinate
// system or unit. Besides the objects it keeps the device units per canvas pixel of the view, the
// rectangle (device units) whose centre the view shows at the centre of its canvas, and the DXF angle.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQRectF.h>
#include <lqdata/LQSize.h>

class CGEMeasurePtrArray;
class CLQGraphicObjectBase;
class CLQGUIDArray;
class CLQImageCalibrationInfo;

class GAUGEENGINE_EXPORT CGEMeasureObjectManager : public CLQGraphicObjectManager
{
public:
    CGEMeasureObjectManager() = default;
    CGEMeasureObjectManager(const CGEMeasureObjectManager&) = delete;

    // The default display property of the kind from the engine configuration's table, or null.
    CLQGraphicObjectBaseProperty* GetObjectDefaultProperty(const CLQGUID& kind) override;
    // A new object of a kind of the measure table (not added, not selected; null when its row has no
    // creator yet or the allocation fails); any other kind is the display library's.
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override;
    // The measure part of a new object of the kind; null when nothing was made or it is no measure (an
    // object made that is no measure is destroyed again).
    virtual CGEMeasureBase* CreateMeasure(const CLQGUID& kind);
    // The canvas rectangle of every measure with a bound, united with that of the points stacked by an
    // active cross-hair input. 1 when a measure gave a bound (the stack may still have written the
    // rectangle when 0), 0 without any object; 1 with the rectangle untouched while not shown.
    virtual int GetBoundOfAllMeasures(LQRectF& rect);

    // The measure part of a shape whose kind has a row in the measure table; null otherwise.
    CGEMeasureBase* GetMeasure(CLQGraphicObjectBase* shape) const;
    // Append (the array is not emptied) the measures among the finished objects, respectively among the
    // selected ones, in list order: 1, or 0 when an empty entry ended the walk.
    int GetMeasures(CGEMeasurePtrArray& measures);
    int GetSelectedMeasures(CGEMeasurePtrArray& measures);

    // Plain display clones of the finished measures (all, or only the selected ones) for drawing on an
    // image, appended to `clones`. The clones belong to the target manager they are added to; the array
    // only refers to them. With image calibration the clone's points and its dimensions' lengths are
    // converted from device units into the image's pixels. 1 when `clones` holds any object afterwards.
    int GetAnnotationObjects(CLQGraphicObjectPtrArray& clones, CLQGraphicObjectManager* target,
                             CLQImageCalibrationInfo* calibration, int selectedOnly);
    // The same, skipping measures whose id is excluded, and appending each cloned measure's shape to
    // `sources`.
    int GetAnnotationObjects(CLQGraphicObjectPtrArray& sources, CLQGraphicObjectPtrArray& clones,
                             CLQGUIDArray& excluded, CLQGraphicObjectManager* target,
                             CLQImageCalibrationInfo* calibration, int selectedOnly);
    // Recalculates every finished measure with the flags, then invalidates the view.
    void UpdateAlign(GEMeasureCalculate flags);
    // Converts every device point of every measure from one unit into the other and recalculates the
    // finished ones; results, nominals and tolerances are not converted. Then invalidates the view.
    void UpdateUnit(LQCalibrationUnit from, LQCalibrationUnit to);
    // Keeps the angle (degrees) as the DXF angle and writes every finished measure's block, placed once,
    // into a DXF file on the one layer "Layer1" (a temporary file that then replaces the path): 1 when
    // written, 0 (an older file left as it was) when the file cannot be made or written.
    int WriteDXF(CString path, double degrees);
    using CLQGraphicObjectManager::WriteDXF;

    double GetUPP() const { return m_upp; }
    void SetUPP(double upp) { m_upp = upp; }
    LQRectF GetMeasuresMBR() const { return m_measuresMBR; }
    void SetMeasuresMBR(const LQRectF& rect) { m_measuresMBR = rect; }
    // Degrees.
    double GetDXFTheta() const { return m_dxfTheta; }
    void SetDXFTheta(double degrees) { m_dxfTheta = degrees; }
    // The canvas size of the view's display window in pixels, (0, 0) without one.
    virtual LQSize GetViewCanvasSize() const { return GetCanvasSize(); }

    // The graphic-object-manager part, the units per pixel, the rectangle and the DXF angle.
    CLQGraphicObjectManager& operator=(CLQGraphicObjectManager& other) override;
    CGEMeasureObjectManager& operator=(CGEMeasureObjectManager& other)
    {
        operator=(static_cast<CLQGraphicObjectManager&>(other));
        return *this;
    }

private:
    int annotate(CLQGraphicObjectPtrArray* sources, CLQGraphicObjectPtrArray& clones,
                 const CLQGUIDArray* excluded, CLQGraphicObjectManager* target,
                 CLQImageCalibrationInfo* calibration, int selectedOnly);
    void invalidateView();

    double m_upp = 1.0;
    LQRectF m_measuresMBR;
    double m_dxfTheta = 0.0;
};

// The process-wide measure object manager; callers never free it.
GAUGEENGINE_EXPORT CGEMeasureObjectManager& GetGEMeasureObjectManager();
