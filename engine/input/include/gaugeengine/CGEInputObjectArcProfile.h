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

#include <gaugeengine/CGEInputBandProfileBase.h>

#include <lqdisplay/CLQGraphicObjectArc.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

extern template class CGEInputBandProfileBase<CLQGraphicObjectArc>;

class GAUGEENGINE_EXPORT CGEInputObjectArcProfile : public CGEInputBandProfileBase<CLQGraphicObjectArc>
{
public:
    CGEInputObjectArcProfile();
    explicit CGEInputObjectArcProfile(CLQGraphicObjectManager* manager);
    CGEInputObjectArcProfile(CGEInputObjectArcProfile& other);

    // Input side.
    // Include and exclude marks, then the arc refitted through the included points (canvas pixels), or
    // the arc through p0-p2 without them.
    void PrepareResultPath() override;
    // The arc through all (0) or the included (1) device points: centre, radius, start and sweep angle
    // (start angle less the calibration's orientation). 0 without a record, a property or a fit.
    int UpdateBestFit(int includedOnly) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;

    // Shape side.
    void AddPoint(const LQPointF& point) override;
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    int OnPreCreate() override;

    CGEInputObjectArcProfile& operator=(CGEInputObjectArcProfile& other);

    float GetStartAngle() const { return m_startAngle; }
    float GetSweepAngle() const { return m_sweepAngle; }

    // Three clicks on a line: |cross(p1 - p0, p2 - p1)| at most this share of |p1 - p0| x |p2 - p1|.
    static constexpr double kCollinear = 1e-6;

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 8; }
    int PrepareBoundPath(Gdiplus::GraphicsPath& path) override;
    // Centre, radius and angles of the arc through p0-p2.
    int BandOfPoints(float& R) override;
    void FitBandToImage(CLQProfileManager& profiles, CLQProfileManagerInfo& info) override;
    // From the stored radii, in the sense p6-p8 to p3-p5; the start angle then taken against the
    // calibration's orientation.
    int ScanBand(CLQProfileManager& profiles, CLQProfileManagerInfo& info, float d3, float d6,
                 LQPointFArray& found) override;
    int GetBandRadials(const LQPointFArray& canvas, LQPointFArray& radial) override;
    std::vector<GEXORArc> GetBandXORArcs() const override;
    void DrawBandEdges(Gdiplus::Graphics& g, Gdiplus::Pen* pen, const LQPointFArray& canvas) override;
    int GetMenuHandle() const override;
    unsigned int GetCreationCursor() const override;
    int SetHandleCursor(int i) override;
    const char* GetBandElement() const override;
    void WriteOwnKeys(CLQArchiveElement* own) override;
    // The angles; the half width from the radii.
    void ReadOwnKeys(CLQArchiveElement* own) override;

private:
    // The two band-edge arcs and the three radial lines through the nine points; with keep, the edge
    // rectangles, end points, angles and drawing direction are stored for drawing.
    int AddBandPath(Gdiplus::GraphicsPath& path, const LQPointFArray& points, int keep);

    LQPointF m_edgePoints[4];
    int m_arcDirection = 2;
    float m_startAngle = 0.0f;
    float m_sweepAngle = 0.0f;
};
