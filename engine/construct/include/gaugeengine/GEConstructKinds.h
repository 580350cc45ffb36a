/*
 * Ties each construct kind's GUID to the names and object type that go with it, in one constant
 * table sorted by GUID name. The header has no lookup of its own, so a reader walks the
 * GE_CONSTRUCT_KIND_COUNT rows and compares the GUID. The class columns are plain text and create
 * nothing by themselves. The archive column takes its text from the constants above the table, so
 * a row and any other user of such a constant share one spelling.
 */
#pragma once
// The construct kinds: for each its class, what it derives from, the object type other kinds' selection
// tests see, the class of its option-data record and the child element it stores its own values in
// (null: stored exactly as its base measure). The kind id is also the id of the construct tool.

#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEObjectType.h>

// Stays a plain aggregate: the table fills it by position, so reordering or inserting a member
// means changing each row.
struct GEConstructKind
{
    // A reference, not a copy, so it must be bound to a GUID with static storage for the table to
    // be a constant. It also means that a row cannot be left without an initialiser.
    const GUID& kind;
    // Text that the compiler does not check against the class, so renaming a class means editing
    // its row by hand.
    const char* className;
    const char* base;
    // Not unique, so it cannot lead back to the kind: GEOBJECT_LINE and GEOBJECT_POINT each stand
    // in five rows and GEOBJECT_CIRCLE in two.
    GEObjectType type;
    // Several kinds can share a record class, as both distance kinds do with
    // CGEOptionDataDistance.
    const char* record; // null: none of its own
    // Independent of record: the arc has a record but no element of its own, and the Z difference
    // has an element but no record.
    const char* archive;
};

// These texts name elements in stored data, so changing one would keep data saved under the old
// name from being found.
inline constexpr const char* GE_ARCHIVE_CONSTRUCT_ANGLE = "Construct Object Angle";
inline constexpr const char* GE_ARCHIVE_CONSTRUCT_DISTANCE = "Construct Object Distance";
inline constexpr const char* GE_ARCHIVE_CONSTRUCT_DISTANCE_EX = "Construct Object DistanceEx";
inline constexpr const char* GE_ARCHIVE_CONSTRUCT_INTERSECT_POINT = "Construct Object Intersect Point";
inline constexpr const char* GE_ARCHIVE_CONSTRUCT_LINE = "Construct Object Line";
inline constexpr const char* GE_ARCHIVE_CONSTRUCT_SEGMENT_POINT = "Construct Object Segment Point";
inline constexpr const char* GE_ARCHIVE_CONSTRUCT_TANGENT_LINE = "Construct Object Tangent Line";
inline constexpr const char* GE_ARCHIVE_CONSTRUCT_ZDIFF = "Construct Object Z Diff";

// Must equal the number of rows. One row too many does not compile, and neither does one too few,
// because the reference member of the empty row would be unbound.
inline constexpr int GE_CONSTRUCT_KIND_COUNT = 22;

// Kinds built on a display shape and the engine base name both in `base`.
inline constexpr GEConstructKind GE_CONSTRUCT_KINDS[GE_CONSTRUCT_KIND_COUNT] = {
    {GEID_CONSTRUCT_ANGLE, "CGEConstructObjectAngle", "CLQGraphicObjectLine + CGEMeasureBase", GEOBJECT_ANGLE,
     "CGEOptionDataBase", GE_ARCHIVE_CONSTRUCT_ANGLE},
    {GEID_CONSTRUCT_ARC, "CGEConstructObjectArc", "CGEMeasureObjectArc", GEOBJECT_ARC, "CGEOptionDataArc",
     nullptr},
    {GEID_CONSTRUCT_ATTACH_LINE, "CGEConstructObjectAttachLine", "CGEMeasureObjectLine", GEOBJECT_LINE,
     "CGEOptionDataBase", nullptr},
    {GEID_CONSTRUCT_BISECTOR_LINE, "CGEConstructObjectBisectorLine", "CGEMeasureObjectLine", GEOBJECT_LINE,
     "CGEOptionDataBase", nullptr},
    {GEID_CONSTRUCT_CENTER_POINT, "CGEConstructObjectCenterPoint", "CGEMeasureObjectPoint", GEOBJECT_POINT,
     nullptr, nullptr},
    {GEID_CONSTRUCT_CIRCLE, "CGEConstructObjectCircle", "CGEMeasureObjectCircle", GEOBJECT_CIRCLE,
     "CGEOptionDataBase", nullptr},
    {GEID_CONSTRUCT_DISTANCE, "CGEConstructObjectDistance", "CLQGraphicObjectLine + CGEMeasureBase",
     GEOBJECT_DISTANCE, "CGEOptionDataDistance", GE_ARCHIVE_CONSTRUCT_DISTANCE},
    {GEID_CONSTRUCT_DISTANCE_EX, "CGEConstructObjectDistanceEx", "CGEGraphicObject2LinesEx + CGEMeasureBase",
     GEOBJECT_DISTANCE_EX, "CGEOptionDataDistance", GE_ARCHIVE_CONSTRUCT_DISTANCE_EX},
    {GEID_CONSTRUCT_ELLIPSE, "CGEConstructObjectEllipse", "CGEMeasureObjectEllipse", GEOBJECT_ELLIPSE,
     "CGEOptionDataBase", nullptr},
    {GEID_CONSTRUCT_GAGE_CIRCLE, "CGEConstructObjectGageCircle", "CGEMeasureObjectCircle", GEOBJECT_CIRCLE,
     "CGEOptionDataGage", nullptr},
    {GEID_CONSTRUCT_GAGE_LINE, "CGEConstructObjectGageLine", "CGEMeasureObjectLine", GEOBJECT_LINE,
     "CGEOptionDataGage", nullptr},
    {GEID_CONSTRUCT_INTERSECT_POINT, "CGEConstructObjectIntersectPoint", "CGEMeasureObjectPoint",
     GEOBJECT_POINT, "CGEOptionDataIntersectPoint", GE_ARCHIVE_CONSTRUCT_INTERSECT_POINT},
    {GEID_CONSTRUCT_LINE, "CGEConstructObjectLine", "CGEMeasureObjectLine", GEOBJECT_LINE,
     "CGEOptionDataLine", GE_ARCHIVE_CONSTRUCT_LINE},
    {GEID_CONSTRUCT_MID_POINT, "CGEConstructObjectMidPoint", "CGEMeasureObjectPoint", GEOBJECT_POINT, nullptr,
     nullptr},
    {GEID_CONSTRUCT_POINT, "CGEConstructObjectPoint", "CGEMeasureObjectPoint", GEOBJECT_POINT,
     "CGEOptionDataBase", nullptr},
    {GEID_CONSTRUCT_POLYGON, "CGEConstructObjectPolygon", "CGEMeasureObjectPolygon", GEOBJECT_POLYGON,
     nullptr, nullptr},
    {GEID_CONSTRUCT_POLYLINE, "CGEConstructObjectPolyline", "CGEMeasureObjectPolyline", GEOBJECT_POLYLINE,
     nullptr, nullptr},
    {GEID_CONSTRUCT_RECTANGLE, "CGEConstructObjectRectangle", "CGEMeasureObjectRectangle", GEOBJECT_RECTANGLE,
     "CGEOptionDataRectangle", nullptr},
    {GEID_CONSTRUCT_SEGMENT_POINT, "CGEConstructObjectSegmentPoint", "CGEMeasureObjectPoint", GEOBJECT_POINT,
     "CGEOptionDataSegmentPoint", GE_ARCHIVE_CONSTRUCT_SEGMENT_POINT},
    {GEID_CONSTRUCT_SLOT, "CGEConstructObjectSlot", "CGEMeasureObjectSlot", GEOBJECT_SLOT,
     "CGEOptionDataSlot", nullptr},
    {GEID_CONSTRUCT_TANGENT_LINE, "CGEConstructObjectTangentLine", "CGEMeasureObjectLine", GEOBJECT_LINE,
     "CGEOptionDataTangentLine", GE_ARCHIVE_CONSTRUCT_TANGENT_LINE},
    {GEID_CONSTRUCT_ZDIFF, "CGEConstructObjectZDiff", "CLQGraphicObjectLine + CGEMeasureBase", GEOBJECT_ZDIFF,
     nullptr, GE_ARCHIVE_CONSTRUCT_ZDIFF},
};
