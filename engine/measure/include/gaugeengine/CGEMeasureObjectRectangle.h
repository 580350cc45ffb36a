#pragma once
// The measured rectangle: its sides picked in four steps (two points on the first, one on each other at
// least) and fitted at once; corners, axis and centre as result points; centre, polar centre, width,
// height, area, angle and circular-mil area as results. Archive child "Measure Object Rectangle Ver.2".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureRectangleBody.h>

#include <lqdisplay/CLQGraphicObjectRectangle.h>

class GAUGEENGINE_EXPORT CGEMeasureObjectRectangle : public CLQGraphicObjectRectangle,
                                                     public CGEMeasureRectangleBody
{
public:
    static constexpr Layout kLayout{2, 3, -1, 4, 5, 6};

    CGEMeasureObjectRectangle();
    explicit CGEMeasureObjectRectangle(CLQGraphicObjectManager* manager);
    CGEMeasureObjectRectangle(const CGEMeasureObjectRectangle&) = delete;

protected:
    int Initialize() override;

public:
    // The device points' bound while the shape is being created, else the shape's.
    int GetBoundRect(LQRectF& rect, int nested) override;
    // The shape, then the child with the measure part; 0 without the child.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // The figure's block of the DXF export (GEMeasureDXF.h).
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    using CGEMeasureRectangleBody::operator=;
    CLQGraphicObjectBase* GetClone() override;

    int GetDefaultMinCount(int step) override { return step == 0 ? 2 : 1; }
    // Adds the points one by one to the group, as measured points are.
    void SetDevicePoints(int group, LQPoint3DArray& points) override;
    using CGEMeasureRectangleBody::SetDevicePoints;

    void ChangedWidthNominal(double value) override;
    void ChangedHeightNominal(double value) override;
    // The area's tolerances from the stored width and height nominals and tolerances.
    void ChangedWidthUpperTolerance(double) override { UpdateAreaTolerance(1); }
    void ChangedHeightUpperTolerance(double) override { UpdateAreaTolerance(1); }
    void ChangedWidthLowerTolerance(double) override { UpdateAreaTolerance(0); }
    void ChangedHeightLowerTolerance(double) override { UpdateAreaTolerance(0); }

protected:
    int FitFigure(LQPoint3DArray* groups[4], LQPoint3D& centre, LQPoint3DArray& points,
                  double& radius) override;
    CLQGraphicObjectBase* CreatePlainFigure(CLQGraphicObjectManager* manager) override;
    void UpdateAreaTolerance(int upper);
};
