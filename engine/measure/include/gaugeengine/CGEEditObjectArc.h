#pragma once
// The ring-sector zone of an edited arc (CGEEditRoundZone), with the start and sweep angles of the
// reference ("Start Angle 0", "Sweep Angle 0") and of the latest fit ("Start Angle 1", "Sweep Angle 1"),
// degrees in the zone's coordinates (y down: a start angle of the element's 360 - a, a sweep of -s).
// Drawn as a translucent sector of half width "Distance" about the reference arc, with the reference and
// the latest fit. Archive child "Edit Object Arc" with "Radius 0", "Radius 1", "Start Angle 0",
// "Start Angle 1", "Sweep Angle 0", "Sweep Angle 1" (double).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEEditRoundZone.h>

class GAUGEENGINE_EXPORT CGEEditObjectArc : public CGEEditRoundZone<CLQGraphicObjectArc>
{
public:
    static constexpr const char* kArchiveName = "Edit Object Arc";

    explicit CGEEditObjectArc(CLQGraphicObjectManager* manager = nullptr);
    CGEEditObjectArc(CGEEditObjectArc& other);
    using CGEEditRoundZone::operator=;

protected:
    int IsCreatingComplete() override { return GetPointCount() > 1; }

public:
    void PrepareDrawPath() override;
    // The arcs of radius 0 +- "Distance Max" about the reference and the fit.
    int GetBoundRect(LQRectF& rect, int nested) override;
    CLQGraphicObjectBase* GetClone() override;

    // 0 the reference, 1 the latest fit; degrees in the zone's coordinates.
    double GetStartAngle(int which) const { return m_start[which ? 1 : 0]; }
    double GetSweepAngle(int which) const { return m_sweep[which ? 1 : 0]; }

protected:
    // The arc fit; the record's value 1 = 360 - start angle (in [0, 360)) and value 2 = -sweep, so that
    // an unchanged refit gives the element's own angles back.
    int FitElement(LQPoint3DArray& points, int method, LQPoint3D& centre, double& radius) override;
    void TakeReference(const CGEBestFitInfo& info) override;
    void FitBecomesReference() override;
    void ReadZone(CLQArchiveElement* child) override;
    void WriteZone(CLQArchiveElement* child) override;
    void CopyZone(CGEEditRoundZone& other) override;

private:
    double m_start[2] = {0.0, 0.0};
    double m_sweep[2] = {0.0, 0.0};
};
