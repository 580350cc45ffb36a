#pragma once
// The measure half shared by the measured rectangle and slot: four point groups, one per side, fitted at
// once into seven result points (four outline points, an axis line, the centre); the centre, its polar
// form, width, height, area, angle and circular-mil area as results; the canvas outline, construction
// points, annotation clone and dimension builders. The two figures differ in the fit, in the result
// indices (the slot has a radius between height and area) and in their nominal rules.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureDIMGroups.h>
#include <gaugeengine/CGEMeasureResults.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

#include <vector>

class CLQGraphicObjectBase;
class CLQGraphicObjectManager;

class GAUGEENGINE_EXPORT CGEMeasureRectangleBody : public CGEMeasureBase
{
public:
    // Result indices after the centre (0) and its polar form (1); -1 for a result the figure lacks.
    struct Layout
    {
        int width;
        int height;
        int radius;
        int area;
        int angle;
        int cmil;
    };
    // Corners (or side ends) 0 to 3, the axis line 4 and 5, the centre 6.
    static constexpr int kResultPointCount = 7;
    static constexpr int kCenterPoint = 6;
    static constexpr int kAxisStart = 4;
    static constexpr int kAxisEnd = 5;

    explicit CGEMeasureRectangleBody(const Layout& layout) : m_layout(layout) {}
    using CGEMeasureBase::operator=;

    int GetResultMinCount() override { return kResultPointCount; }
    // Those of the outline points 0 to 3 that exist, through single precision (z 0).
    void GetResultPoints(LQPoint3DArray& points) override;
    using CGEMeasureBase::SetDevicePoints;
    // After the base: with the fit bit the centre, polar and angle results in the measure's coordinate
    // system; with the check bit the canvas outline.
    int Calculate(int flags) override;

protected:
    // Projects the groups onto XY, fits (FitFigure), appends the centre and writes the size results.
    int Calculate() override;

public:
    // Outline points 0 to 3 on the measure view's canvas; no canvas points while they do not exist.
    void ResetDrawPoints() override;
    int GetConstructCenterPoint(LQPoint3D* out) override;
    int GetConstructLine(LQPoint3DArray* out) override;
    int GetConstructRectangle(LQPoint3DArray* out) override;

    void SetResultCenterPoint(const LQPoint3D& point) override
    {
        CGEMeasureResults::SetPoint(*this, 0, point);
    }
    LQPoint3D GetResultCenterPoint() override { return CGEMeasureResults::GetPoint(*this, 0); }
    void SetResultCenterPolar(const LQPoint3D& polar) override
    {
        CGEMeasureResults::SetPolar(*this, 1, polar);
    }
    LQPoint3D GetResultCenterPolar() override { return CGEMeasureResults::GetPolar(*this, 1); }
    void SetResultAngle(const double& value) override
    {
        CGEMeasureResults::SetAngle(*this, m_layout.angle, value);
    }
    double GetResultAngle() override { return CGEMeasureResults::GetAngle(*this, m_layout.angle); }
    void SetResultWidth(const double& value) override
    {
        CGEMeasureResults::SetLength(*this, m_layout.width, value);
    }
    double GetResultWidth() override { return CGEMeasureResults::GetLength(*this, m_layout.width); }
    void SetResultHeight(const double& value) override
    {
        CGEMeasureResults::SetLength(*this, m_layout.height, value);
    }
    double GetResultHeight() override { return CGEMeasureResults::GetLength(*this, m_layout.height); }
    void SetResultArea(const double& value) override
    {
        CGEMeasureResults::SetArea(*this, m_layout.area, value);
    }
    double GetResultArea() override { return CGEMeasureResults::GetArea(*this, m_layout.area); }
    void SetResultCMILArea(const double& value) override
    {
        CGEMeasureResults::SetCMILArea(*this, m_layout.cmil, value);
    }
    double GetResultCMILArea() override { return CGEMeasureResults::GetCMILArea(*this, m_layout.cmil); }
    double GetResultPosition() override { return CGEMeasureResults::GetPosition(*this, 0); }
    void ChangedPointNominal(LQPointD point) override;
    void ChangedPolarNominal(LQPointD polar) override;

    // Every builder of the figure in order; a null target (the measure's own) then repaints the canvas.
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    // The group rule of the element's dimension; the slot's path follows its radius dimension.
    void ShowDIMObject(const CLQGUID& element) override;
    void HideDIMObject(const CLQGUID& element, const CLQGUID& dim) override;

    // A plain figure of the class on the target manager with outline points 0 to 3 (device units),
    // finished, added there, with clones of the dimensions; null without the points or the manager.
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* target) override;

protected:
    // The results of the layout in index order, four steps needing 2, 1, 1 and 1 points, no control
    // handles, the measure style and the measure tool of the kind.
    void InitializeFigure(const CLQGUID& kind);
    // The geometry library's fit of the four groups: appends the six outline and axis points, answers
    // the centre and the radius (0 for the rectangle); 0 or less for a failure.
    virtual int FitFigure(LQPoint3DArray* groups[4], LQPoint3D& centre, LQPoint3DArray& points,
                          double& radius) = 0;
    // A plain display figure of the class on the manager, not added.
    virtual CLQGraphicObjectBase* CreatePlainFigure(CLQGraphicObjectManager* manager) = 0;

    // The dimension builders; a null target for the measure's own dimensions. The radius dimension is
    // the slot's: the rectangle has no radius to show.
    virtual void AddDIMPoint(CLQGraphicObjectBase* target);
    virtual void AddDIMWidth(CLQGraphicObjectBase* target);
    virtual void AddDIMHeight(CLQGraphicObjectBase* target);
    virtual void AddDIMRadius(CLQGraphicObjectBase* target);
    virtual void AddDIMArea(CLQGraphicObjectBase* target);
    virtual void AddDIMAngle(CLQGraphicObjectBase* target);
    // Builds the dimension of the group holding the element, as its row says.
    void AddDIMRow(const CLQGUID& element, CLQGraphicObjectBase* target);
    // The figure's dimension groups in builder order: centre point, width, height, (radius,) area with
    // circular mil, angle.
    const std::vector<GEMeasureDIMGroup<CGEMeasureRectangleBody>>& GetDIMGroups() const;

    // The shape part of the other, then its measure part when it has one (the class's own assignment).
    void AssignFigure(CLQGraphicObjectBase& other);

    Layout m_layout;
};
