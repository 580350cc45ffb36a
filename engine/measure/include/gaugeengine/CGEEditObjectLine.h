#pragma once
// The band zone of an edited line: eight device points, 0 and 1 the ends of the reference line, 2 to 5
// the corners of the band of half width "Distance" about it (2 and 5 beside point 0, 3 and 4 beside
// point 1), 6 and 7 the ends of the latest fit; the shape's points are the same eight. Drawn as a
// translucent band with the reference and the fit; never hit by the mouse. Lengths and points are those
// handed to Calculate (the edit views use image pixels).
// Archive form: the shape's common data, then a child "Edit Object Line" with the device points.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEEditBase.h>

#include <lqdisplay/CLQGraphicObjectRectangleEx.h>

#include <gdi/GdiplusGraphicsPath.h>

class GAUGEENGINE_EXPORT CGEEditObjectLine : public CLQGraphicObjectRectangleEx, public CGEEditBase
{
public:
    static constexpr const char* kArchiveName = "Edit Object Line";
    static constexpr int kMinCount = 2;
    static constexpr int kZonePoints = 8;

    explicit CGEEditObjectLine(CLQGraphicObjectManager* manager = nullptr);
    CGEEditObjectLine(CGEEditObjectLine& other);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 7; }

public:
    // The eight points at the scale, as they are.
    int PrepareDrawPoints(LQPointFArray& points, float scale) override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF) override { return 0; }
    // The band and the fit.
    int GetBoundRect(LQRectF& rect, int nested) override;
    // 0 without the child element.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

    // The scene of the element's points (at least two) from the best-fit record (points 0 and 1 on the
    // line), which must be set first: reference and fit from the record, one input point per element
    // point with its foot on the reference line. 0 without manager, record or enough points.
    int Calculate(CGEDevicePointRefArray& points) override;
    // Refits from the included points, makes the fit the reference, gives the record the statistics of
    // the deviations with "Distance" = "Distance Max" and spans the reference from the foot of the first
    // input point to that of the last. 0 without manager, without input points or when the fit fails.
    int ResetDefault() override;
    // The base's rule, then the band of the new width.
    int SetDistance(double distance) override;
    CGEEditBase& operator=(CGEEditBase& other) override;

protected:
    // "BestFit Method" 0: least squares; any other: the robust Hough fit (720 angle steps, a raster of
    // 1600, the active calibration's pixel size). The fit's ends go to device points 6 and 7 and the
    // record's points 0 and 1; 0 with nothing changed when none fits.
    int CalculateResult(LQPoint3DArray& points) override;
    // The band corners 2 to 5 at "Distance" across the ends of the reference line.
    virtual void CalculateGuide();

private:
    // Band, reference, fit.
    Gdiplus::GraphicsPath m_paths[3];
};
