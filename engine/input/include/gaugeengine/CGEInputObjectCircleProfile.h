#pragma once
// The circle profile probe: a ring band about the circle on the diameter p0-p1, scanned radially, one
// profile every scan interval, for one edge point per profile; the points are fitted with a circle and
// cleaned of outliers. It can also find the circle by itself (automatic range, a Hough circle search).
// Control points (image pixels), six when complete: p0, p1 the diameter's ends; p2 and p3 on the
// radius-1 edge (towards p0 and p1), p4 and p5 on the radius-2 edge (towards p0 and p1). Every profile
// runs from the edge through p2, p3 to the edge through p4, p5; ChangeDirection swaps the two edges.
//
// Archive form: the shape's part, then the child "Input Object Circle Profile" with the input base's
// part, "Center Point", "Radius 1", "Radius 2" and "Distance" (the half band width).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputBandProfileBase.h>

#include <lqdisplay/CLQGraphicObjectCircle.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

extern template class CGEInputBandProfileBase<CLQGraphicObjectCircle>;

class GAUGEENGINE_EXPORT CGEInputObjectCircleProfile : public CGEInputBandProfileBase<CLQGraphicObjectCircle>
{
public:
    CGEInputObjectCircleProfile();
    explicit CGEInputObjectCircleProfile(CLQGraphicObjectManager* manager);
    CGEInputObjectCircleProfile(CGEInputObjectCircleProfile& other);

    // Input side.
    // Include and exclude marks, then the circle refitted through the included points (canvas pixels),
    // or the circle on p0-p1 without them.
    void PrepareResultPath() override;
    // The strongest circle of the tracker's grey image becomes the diameter, the band the scan length
    // either side of it; 0 (nothing changed) when none is found.
    int AutoRange() override;
    // The circle through all (0) or the included (1) device points by the record's method. 0 without a
    // property or a fit.
    int UpdateBestFit(int includedOnly) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;
    // p2-p5 each turned by 90 degrees about the centre, appended to points.
    virtual void PrepareGuidePoints(LQPointFArray& points);

    // Shape side.
    void AddPoint(const LQPointF& point) override;
    // The control points, then (when complete) the four guide points.
    int PrepareDrawPoints(LQPointFArray& points, float scale) override;
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;
    // The circle of the larger band radius (widened by the line weight); 0 while incomplete.
    int GetBoundRect(LQRectF& rect, int nested) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    // With the scan-LD and automatic-range options on, the probe is finished at once and scans without
    // a click; 0 without a property.
    int OnPreCreate() override;

    CGEInputObjectCircleProfile& operator=(CGEInputObjectCircleProfile& other);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 5; }
    // The circle of the larger band radius about the diameter's middle.
    int GetCircle(LQPointF& centre, float& radius) override;
    // Centre and radius of the diameter p0-p1; 0 when the ends coincide.
    int BandOfPoints(float& R) override;
    // The automatic range first when that option is on.
    void FitBandToImage(CLQProfileManager& profiles, CLQProfileManagerInfo& info) override;
    // Between the distances of p3 and p5, in the sense p2, p3 to p4, p5.
    int ScanBand(CLQProfileManager& profiles, CLQProfileManagerInfo& info, float d3, float d5,
                 LQPointFArray& found) override;
    // Handle 1 while creating: both radii at half the diameter.
    void MoveEndWhileCreating(int handle) override;
    int GetBandRadials(const LQPointFArray& canvas, LQPointFArray& radial) override;
    std::vector<GEXORArc> GetBandXORArcs() const override;
    void DrawBandEdges(Gdiplus::Graphics& g, Gdiplus::Pen* pen, const LQPointFArray& canvas) override;
    int GetMenuHandle() const override;
    unsigned int GetCreationCursor() const override;
    int SetHandleCursor(int i) override;
    const char* GetBandElement() const override;
    // "Distance", the half band width.
    void WriteOwnKeys(CLQArchiveElement* own) override;
    void ReadOwnKeys(CLQArchiveElement* own) override;
};
