#pragma once
// Option data of a distance: the element kinds of the two sources and a count of candidates.
// Archive form: the base form, then "Object Type 1", "Object Type 2" and "Count" (ints).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataKind.h>
#include <gaugeengine/GEObjectType.h>

class GAUGEENGINE_EXPORT CGEOptionDataDistance : public CGEOptionDataKind<CGEOptionDataDistance>
{
public:
    CGEOptionDataDistance();

protected:
    void Initialize() override;

public:
    // Index 0 is the first source, 1 the second; another index is ignored (read as 0).
    void SetObjectType(GEObjectType type, int index);
    GEObjectType GetObjectType(int index) const;
    void SetCount(int count) { m_count = count; }
    int GetCount() const { return m_count; }
    // Nonzero when both sources are lines or distances.
    int IsLineDistance() const;

private:
    friend class CGEOptionDataKind<CGEOptionDataDistance>;
    void ReadFields(CLQArchiveElement* element);
    void WriteFields(CLQArchiveElement* element);

    GEObjectType m_objectTypes[2] = {GEOBJECT_NONE, GEOBJECT_NONE};
    int m_count = 0;
};
