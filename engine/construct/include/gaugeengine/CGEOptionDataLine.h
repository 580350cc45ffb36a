#pragma once
// Option data of a constructed line: the direction of a line tangent to circles and the element kinds of
// the two sources.
// Archive form: the base form, then "Tangent Angle" (double), "Object Type 1" and "Object Type 2" (ints).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataKind.h>
#include <gaugeengine/GEObjectType.h>

class GAUGEENGINE_EXPORT CGEOptionDataLine : public CGEOptionDataKind<CGEOptionDataLine>
{
public:
    CGEOptionDataLine();

protected:
    void Initialize() override;

public:
    // Index 0 is the first source, 1 the second; another index is ignored (read as 0).
    void SetObjectType(GEObjectType type, int index);
    GEObjectType GetObjectType(int index) const;
    // Degrees.
    void SetTangentAngle(double angle) { m_tangentAngle = angle; }
    double GetTangentAngle() const { return m_tangentAngle; }

private:
    friend class CGEOptionDataKind<CGEOptionDataLine>;
    void ReadFields(CLQArchiveElement* element);
    void WriteFields(CLQArchiveElement* element);

    double m_tangentAngle = 0.0;
    GEObjectType m_objectTypes[2] = {GEOBJECT_NONE, GEOBJECT_NONE};
};
