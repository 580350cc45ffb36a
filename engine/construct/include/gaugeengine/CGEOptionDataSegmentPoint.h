#pragma once
// Option data of a segment point: where on the source line (a fraction of it, 0.5 the middle) or on the
// source circle or arc (an angle in degrees) the point lies.
// Archive form: the base form, then "Segment Ratio" and "Segment Angle" (doubles).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataKind.h>

class GAUGEENGINE_EXPORT CGEOptionDataSegmentPoint : public CGEOptionDataKind<CGEOptionDataSegmentPoint>
{
public:
    // Ratio 0.5, angle 180 degrees.
    CGEOptionDataSegmentPoint();

protected:
    void Initialize() override;

public:
    void SetSegmentRatio(double ratio) { m_segmentRatio = ratio; }
    double GetSegmentRatio() const { return m_segmentRatio; }
    // Degrees.
    void SetSegmentAngle(double angle) { m_segmentAngle = angle; }
    double GetSegmentAngle() const { return m_segmentAngle; }

private:
    friend class CGEOptionDataKind<CGEOptionDataSegmentPoint>;
    void ReadFields(CLQArchiveElement* element);
    void WriteFields(CLQArchiveElement* element);

    double m_segmentRatio = 0.5;
    double m_segmentAngle = 180.0;
};
