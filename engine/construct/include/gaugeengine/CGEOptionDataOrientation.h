#pragma once
// Option data of an orientation relation: the reference length and the angle (degrees, 0 to 180) of its
// tolerance.
// Archive form: the base form, then "Datum Length" and "Datum Angle" (doubles).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataKind.h>

class GAUGEENGINE_EXPORT CGEOptionDataOrientation : public CGEOptionDataKind<CGEOptionDataOrientation>
{
public:
    CGEOptionDataOrientation();

protected:
    void Initialize() override;

public:
    void SetDatumLength(double length) { m_datumLength = length; }
    double GetDatumLength() const { return m_datumLength; }
    // Degrees.
    void SetDatumAngle(double angle) { m_datumAngle = angle; }
    double GetDatumAngle() const { return m_datumAngle; }

private:
    friend class CGEOptionDataKind<CGEOptionDataOrientation>;
    void ReadFields(CLQArchiveElement* element);
    void WriteFields(CLQArchiveElement* element);

    double m_datumLength = 0.0;
    double m_datumAngle = 0.0;
};
