#pragma once
// The element kinds of the first and second source of a construction, as the option records of the
// intersect-point, tangent-line, distance and line kinds hold them ("Object Type 1", "Object Type 2").

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEObjectType.h>

namespace geoption {

using ObjectTypes = GEObjectType[2];

// Index 0 or 1; any other index is ignored.
inline void SetObjectType(ObjectTypes& types, GEObjectType type, int index)
{
    if (index == 0 || index == 1)
        types[index] = type;
}

// 0 for an index other than 0 or 1.
inline GEObjectType GetObjectType(const ObjectTypes& types, int index)
{
    return index == 0 || index == 1 ? types[index] : GEOBJECT_NONE;
}

inline void ResetObjectTypes(ObjectTypes& types) { types[0] = types[1] = GEOBJECT_NONE; }

inline constexpr const char* kObjectTypeKeys[2] = {"Object Type 1", "Object Type 2"};

// A missing key keeps the kind.
inline void ReadObjectTypes(CLQArchiveElement* element, ObjectTypes& types)
{
    for (int i = 0; i < 2; ++i) {
        int type = types[i];
        if (ReadArchiveAttribute(element, kObjectTypeKeys[i], type))
            types[i] = static_cast<GEObjectType>(type);
    }
}

inline void WriteObjectTypes(CLQArchiveElement* element, const ObjectTypes& types)
{
    for (int i = 0; i < 2; ++i)
        WriteArchiveAttribute(element, kObjectTypeKeys[i], static_cast<int>(types[i]));
}

} // namespace geoption
