#pragma once
// The arc profile probe: a band (ring segment) about an arc through three points, scanned radially,
// one profile every scan interval, for one edge point per profile; the points are fitted with an arc and
// cleaned of outliers. Control points (image pixels), nine when complete: p0, p1, p2 start, middle and
// end of the arc; p3-p5 those moved along their radius to radius 1, p6-p8 to radius 2. Every profile
// runs from the edge through p6-p8 to the edge through p3-p5; ChangeDirection swaps the two edges.
//
// Archive form: the shape's part, then the child "Input Object Arc Profile" with the input base's part,
// "Center Point", "Radius 1", "Radius 2", "Start Angle", "Sweep Angle".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputProfileBase.h>

#include <lqdisplay/CLQGraphicObjectArc.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

class GAUGEENGINE_EXPORT CGEInputObjectArcProfile : public CGEInputProfileBase, public CLQGraphicObjectArc
{
public:
    CGEInputObjectArcProfile();
    explicit CGEInputObjectArcProfile(CLQGraphicObjectManager* manager);
    CGEInputObjectArcProfile(CGEInputObjectArcProfile& other);

    // Input side.
    // Include and exclude marks, then the arc refitted through the included points (canvas pixels), or
    // the arc through p0-p2 without them.
    void PrepareResultPath() override;
    // Scans the band (0 when it cannot: incomplete, no record, no tracker, no band 5 pixels wide), fits
    // and cleans the points and builds the menu; 1 also when no edge point was found.
    int Process() override;
    // The arc through all (0) or the included (1) device points: centre, radius, start and sweep angle
    // (start angle less the calibration's orientation). 0 without a record, a property or a fit.
    int UpdateBestFit(int includedOnly) override;
    // Swaps the band's two edges, which reverses every profile; 1, or 0 while incomplete.
    int ChangeDirection() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;
    // The arc moved (p0-p2): centre and radius anew, the band's width kept.
    virtual void MovePositionControlHandle();
    // A band edge dragged to position: the band stays symmetric about the arc.
    virtual void MoveSizeControlHandle(int handle, LQPointF position);

    // Shape side.
    void AddPoint(const LQPointF& point) override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    void MoveControlHandleOffset(int handle, LQPointF offset) override;
    int HitTest(LQRectF rect) override;
    void MoveOffset(LQPointF offset) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    int OnPreCreate() override;
    int OnCreate() override;
    int OnPrePosChange() override;
    int OnPosChanged(LQRect bounds) override;
    int OnSetCursor(const LQPointF& point) override;

    CGEInputObjectArcProfile& operator=(CGEInputObjectArcProfile& other);

    LQPointF GetCenter() const { return m_centre; }
    float GetRadius1() const { return m_radius1; }
    float GetRadius2() const { return m_radius2; }
    float GetHalfWidth() const { return m_halfWidth; }
    float GetStartAngle() const { return m_startAngle; }
    float GetSweepAngle() const { return m_sweepAngle; }

    // Three clicks on a line: |cross(p1 - p0, p2 - p1)| at most this share of |p1 - p0| x |p2 - p1|.
    static constexpr double kCollinear = 1e-6;

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 8; }
    int PrepareBoundPath(Gdiplus::GraphicsPath& path) override;

private:
    // p3-p5 at radius 1 and p6-p8 at radius 2 along the radii through p0-p2.
    void PlaceBand();
    // Centre, radius and angles of the arc through p0-p2; 0 (nothing changed) when there is none.
    int ArcOfPoints(float& radius);
    // The two band-edge arcs and the three radial lines through the nine points; with keep, the edge
    // rectangles, end points, angles and drawing direction are stored for drawing.
    int AddBandPath(Gdiplus::GraphicsPath& path, const LQPointFArray& points, int keep);

    LQRectF m_rect1;
    LQRectF m_rect2;
    LQPointF m_edgePoints[4];
    int m_arcDirection = 2;
    LQPointF m_centre;
    float m_radius1 = 0.0f;
    float m_radius2 = 0.0f;
    float m_halfWidth = 0.0f;
    float m_startAngle = 0.0f;
    float m_sweepAngle = 0.0f;
};
