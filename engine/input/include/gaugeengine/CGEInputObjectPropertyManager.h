#pragma once
// The default style and settings record of every input kind, the record the input factory copies into a
// new input; kept in "Property.cfg" of the tools folder's "Input" folder, under the root "LQ Input Object
// Property Manager", one child per kind in a fixed order.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputObjectArcProfileProperty.h>
#include <gaugeengine/CGEInputObjectBaseProperty.h>
#include <gaugeengine/CGEInputObjectBoxProfileProperty.h>
#include <gaugeengine/CGEInputObjectCircleProfileProperty.h>
#include <gaugeengine/CGEInputObjectLineProfileProperty.h>
#include <gaugeengine/CGEInputObjectRangeCrossHairProperty.h>
#include <gaugeengine/CGEInputObjectRangeEdgeProperty.h>
#include <gaugeengine/CGEInputObjectSpotCrossHairProperty.h>
#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEInputObjectPropertyManager
{
public:
    // Class defaults, then Initialize.
    CGEInputObjectPropertyManager();
    CGEInputObjectPropertyManager(CGEInputObjectPropertyManager& other);
    CGEInputObjectPropertyManager& operator=(CGEInputObjectPropertyManager& other);
    virtual ~CGEInputObjectPropertyManager() = default;

    // The manager's own record of the kind (changeable in place, never freed by the caller); null for a
    // kind without one (the selector, the box edge point, any other id).
    CGEInputObjectBaseProperty* GetDefaultProperty(const CLQGUID& kind);
    // The default execution steps of the three groups (stage and click kinds, profile edge points,
    // profile scans); nothing else.
    void Initialize();
    void RemoveAll() {}
    // An empty path reads the default file. 1 when read; 0 (records unchanged) for a missing or damaged
    // file or one without the root.
    int Load(CString path);
    // Writes folder + "Property.cfg" through a temporary file, so a failed write keeps the old file; an
    // empty folder is the default one, made when missing. 1 when written.
    int Save(CString folder);
    // Each record from the child of its name when present: 1 (0 for a null root).
    int Read(CLQArchiveElement* root);
    int Write(CLQArchiveElement* root);

    // The tools folder's "Input" folder, ending in a separator.
    static CString GetDefaultFolder();
    static constexpr int kRecordCount = 16;

private:
    struct Entry
    {
        const char* name;
        GUID kind;
        CGEInputObjectBaseProperty* record;
    };
    // The records in file order.
    void Entries(Entry (&entries)[kRecordCount]);

    CGEInputObjectSpotCrossHairProperty m_crossHairPoint;
    CGEInputObjectSpotCrossHairProperty m_crossHairLinePoint;
    CGEInputObjectSpotCrossHairProperty m_crossHairCirclePoint;
    CGEInputObjectSpotCrossHairProperty m_crossHairIntersectPoint;
    CGEInputObjectSpotCrossHairProperty m_crossHairRectanglePoint;
    CGEInputObjectSpotEdgeProperty m_clickPoint;
    CGEInputObjectBaseProperty m_key;
    CGEInputObjectRangeCrossHairProperty m_crossHairEdgePoint;
    CGEInputObjectRangeEdgeProperty m_clickEdgePoint;
    CGEInputObjectLineProfileProperty m_lineEdgePoint;
    CGEInputObjectLineProfileProperty m_minEdgePoint;
    CGEInputObjectLineProfileProperty m_maxEdgePoint;
    CGEInputObjectLineProfileProperty m_meanEdgePoint;
    CGEInputObjectBoxProfileProperty m_boxProfile;
    CGEInputObjectCircleProfileProperty m_circleProfile;
    CGEInputObjectArcProfileProperty m_arcProfile;
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEInputObjectPropertyManager& GetGEInputObjectPropertyManager();
