#pragma once
// The measured slot: two parallel straight sides joined by two half circles, picked in four steps (first
// side, first end arc, second side, second end arc) and fitted at once; the side ends, arc centres and
// centre as result points; centre, polar centre, width (the straight part), height (across), radius,
// area, angle and circular-mil area as results. The height stays twice the radius in the nominals.
// Archive child "Measure Object Slot Ver.2" with the radius as "Radius".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureRectangleBody.h>

#include <lqdisplay/CLQGraphicObjectSlot.h>

class GAUGEENGINE_EXPORT CGEMeasureObjectSlot : public CLQGraphicObjectSlot, public CGEMeasureRectangleBody
{
public:
    static constexpr Layout kLayout{2, 3, 4, 5, 6, 7};

    CGEMeasureObjectSlot();
    explicit CGEMeasureObjectSlot(CLQGraphicObjectManager* manager);
    CGEMeasureObjectSlot(const CGEMeasureObjectSlot&) = delete;

protected:
    int Initialize() override;

public:
    // The device points' bound while the shape is being created, else the slot shape's.
    int GetBoundRect(LQRectF& rect, int nested) override;
    // The shape, then the child with the measure part and the radius; 0 without the child.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // The figure's block of the DXF export (GEMeasureDXF.h).
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    // The measure part and the radius.
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

    // 2 for the first side; 3 for an end arc in multi mode, else 1; other values as they are.
    int GetDefaultMinCount(int step) override;
    // Overwrites the points of group 0 from its start; a longer list's surplus is ignored.
    void SetDevicePoints(LQPoint3DArray& points) override;
    using CGEMeasureRectangleBody::SetDevicePoints;

    void SetResultRadius(const double& value) override
    {
        CGEMeasureResults::SetLength(*this, m_layout.radius, value);
    }
    double GetResultRadius() override { return CGEMeasureResults::GetLength(*this, m_layout.radius); }
    void ChangedRadiusNominal(double value) override;
    void ChangedRadiusUpperTolerance(double value) override;
    void ChangedRadiusLowerTolerance(double value) override;
    void ChangedWidthNominal(double value) override;
    // The area's tolerances from the stored width, height and radius nominals and tolerances.
    void ChangedWidthUpperTolerance(double) override { UpdateAreaTolerance(1); }
    void ChangedWidthLowerTolerance(double) override { UpdateAreaTolerance(0); }
    void ChangedHeightNominal(double value) override;
    void ChangedHeightUpperTolerance(double value) override;
    void ChangedHeightLowerTolerance(double value) override;

    // The fitted radius (output unit); 0 before the first fit or read.
    double GetRadius() const { return m_radius; }

protected:
    int FitFigure(LQPoint3DArray* groups[4], LQPoint3D& centre, LQPoint3DArray& points,
                  double& radius) override;
    CLQGraphicObjectBase* CreatePlainFigure(CLQGraphicObjectManager* manager) override;
    // The area nominal of a slot of these sizes; its upper or lower tolerance from the stored sizes.
    void UpdateAreaNominal(double width, double height, double radius);
    void UpdateAreaTolerance(int upper);

    double m_radius = 0.0;
};
