#pragma once
// Option data of an intersection point: the element kinds of the two sources, the number of candidate
// points the pair gives and the one chosen (0 to count - 1).
// Archive form: the base form, then "Object Type 1", "Object Type 2", "Count" and "Index" (ints).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataKind.h>
#include <gaugeengine/GEObjectType.h>

class GAUGEENGINE_EXPORT CGEOptionDataIntersectPoint : public CGEOptionDataKind<CGEOptionDataIntersectPoint>
{
public:
    CGEOptionDataIntersectPoint();

protected:
    void Initialize() override;

public:
    // Index 0 is the first source, 1 the second; another index is ignored (read as 0).
    void SetObjectType(GEObjectType type, int index);
    GEObjectType GetObjectType(int index) const;
    void SetCount(int count) { m_count = count; }
    int GetCount() const { return m_count; }
    void SetIndex(int index) { m_index = index; }
    int GetIndex() const { return m_index; }

private:
    friend class CGEOptionDataKind<CGEOptionDataIntersectPoint>;
    void ReadFields(CLQArchiveElement* element);
    void WriteFields(CLQArchiveElement* element);

    GEObjectType m_objectTypes[2] = {GEOBJECT_NONE, GEOBJECT_NONE};
    int m_count = 0;
    int m_index = 0;
};
