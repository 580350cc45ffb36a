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

#include <gaugeengine/CGEInputProfileBase.h>

#include <lqdisplay/CLQGraphicObjectCircle.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

class GAUGEENGINE_EXPORT CGEInputObjectCircleProfile : public CGEInputProfileBase,
                                                       public CLQGraphicObjectCircle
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
    // Scans the band (0 when it cannot: incomplete, no record, no tracker, no band 5 pixels wide), fits
    // and cleans the points and builds the menu; 1 also when no edge point was found.
    int Process() override;
    // The circle through all (0) or the included (1) device points by the record's method. 0 without a
    // property or a fit.
    int UpdateBestFit(int includedOnly) override;
    // Swaps the band's two edges, which reverses every profile; 1, or 0 while incomplete.
    int ChangeDirection() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;
    // p2-p5 each turned by 90 degrees about the centre, appended to points.
    virtual void PrepareGuidePoints(LQPointFArray& points);
    // The diameter moved: centre and radius anew, the band's width kept.
    virtual void MovePositionControlHandle();
    // A band edge dragged to position: the band stays symmetric about the circle.
    virtual void MoveSizeControlHandle(int handle, LQPointF position);

    // Shape side.
    void AddPoint(const LQPointF& point) override;
    // The control points, then (when complete) the four guide points.
    int PrepareDrawPoints(LQPointFArray& points, float scale) override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    void MoveControlHandleOffset(int handle, LQPointF offset) override;
    int HitTest(LQRectF rect) override;
    void MoveOffset(LQPointF offset) override;
    // The circle of the larger band radius (widened by the line weight); 0 while incomplete.
    int GetBoundRect(LQRectF& rect, int nested) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    // With the scan-LD and automatic-range options on, the probe is finished at once and scans without
    // a click; 0 without a property.
    int OnPreCreate() override;
    int OnCreate() override;
    int OnPrePosChange() override;
    int OnPosChanged(LQRect bounds) override;
    int OnSetCursor(const LQPointF& point) override;

    CGEInputObjectCircleProfile& operator=(CGEInputObjectCircleProfile& other);

    LQPointF GetCenter() const { return m_centre; }
    float GetRadius1() const { return m_radius1; }
    float GetRadius2() const { return m_radius2; }
    float GetHalfWidth() const { return m_halfWidth; }

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 5; }

private:
    // Centre and radius of the diameter p0-p1; 0 when the ends coincide.
    int CircleOfPoints(float& radius);
    // p2, p4 towards p0 and p3, p5 towards p1 at radius 1 and radius 2.
    void PlaceBand();

    LQRectF m_rect1;
    LQRectF m_rect2;
    LQPointF m_centre;
    float m_radius1 = 0.0f;
    float m_radius2 = 0.0f;
    float m_halfWidth = 0.0f;
};
