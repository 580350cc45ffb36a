#pragma once
// The graphic object manager of the measures: besides the objects, the device units per canvas pixel of
// the measure view, the bounding rectangle of all measures in device units and the DXF rotation angle.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQRectF.h>
#include <lqdata/LQSize.h>

class CGEMeasureBase;
class CLQGraphicObjectBase;

class GAUGEENGINE_EXPORT CGEMeasureObjectManager : public CLQGraphicObjectManager
{
public:
    CGEMeasureObjectManager() = default;
    CGEMeasureObjectManager(const CGEMeasureObjectManager&) = delete;

    // The measure part of a new object of the kind; null for a kind the engine does not measure.
    virtual CGEMeasureBase* CreateMeasure(const CLQGUID& kind);
    // The measure part of a shape (an object whose class derives from both); null when it is no measure.
    CGEMeasureBase* GetMeasure(CLQGraphicObjectBase* shape) const;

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
    double m_upp = 1.0;
    LQRectF m_measuresMBR;
    double m_dxfTheta = 0.0;
};

// The process-wide measure object manager; callers never free it.
GAUGEENGINE_EXPORT CGEMeasureObjectManager& GetGEMeasureObjectManager();
