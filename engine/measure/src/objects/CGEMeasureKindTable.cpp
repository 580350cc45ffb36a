/*
 * Maps the measurement kinds to the functions that create their objects. A row number joins the
 * two parallel arrays: kKinds is fixed, while creators starts empty and is filled through
 * SetCreator.
 */
#include <gaugeengine/CGEMeasureKindTable.h>

#include <gaugeengine/GEKindIDs.h>

namespace {

// The position in this list is the row number handed out by FindRow, so inserting or moving an
// entry renumbers the rows after it. With fewer entries than kRowCount the rest would be zero
// GUIDs; with more, the code does not compile.
constexpr GUID kKinds[CGEMeasureKindTable::kRowCount] = {
    GEID_MEASURE_POINT,
    GEID_MEASURE_LINE,
    GEID_MEASURE_CIRCLE,
    GEID_MEASURE_ELLIPSE,
    GEID_MEASURE_RECTANGLE,
    GEID_MEASURE_SLOT,
    GEID_MEASURE_ARC,
    GEID_MEASURE_POLYLINE,
    GEID_MEASURE_POLYGON,
    GEID_CONSTRUCT_POINT,
    GEID_CONSTRUCT_SEGMENT_POINT,
    GEID_CONSTRUCT_CENTER_POINT,
    GEID_CONSTRUCT_INTERSECT_POINT,
    GEID_CONSTRUCT_MID_POINT,
    GEID_CONSTRUCT_LINE,
    GEID_CONSTRUCT_BISECTOR_LINE,
    GEID_CONSTRUCT_TANGENT_LINE,
    GEID_CONSTRUCT_CIRCLE,
    GEID_CONSTRUCT_ELLIPSE,
    GEID_CONSTRUCT_RECTANGLE,
    GEID_CONSTRUCT_SLOT,
    GEID_CONSTRUCT_ARC,
    GEID_CONSTRUCT_POLYLINE,
    GEID_CONSTRUCT_POLYGON,
    GEID_CONSTRUCT_DISTANCE,
    GEID_CONSTRUCT_DISTANCE_EX,
    GEID_CONSTRUCT_ANGLE,
    GEID_CONSTRUCT_ZDIFF,
    GEID_CONSTRUCT_GAGE_CIRCLE,
    GEID_CONSTRUCT_GAGE_LINE,
    GEID_CONSTRUCT_ATTACH_LINE,
    GEID_RELATION_PARALLELISM,
    GEID_RELATION_PERPENDICULARITY,
    GEID_RELATION_ANGULARITY,
    GEID_RELATION_CONCENTRICITY,
    GEID_RELATION_FLATNESS,
};

// Constant-initialised, so registrations running during the library's static initialisation in any order
// find it ready.
GEMeasureCreator creators[CGEMeasureKindTable::kRowCount] = {};

} // namespace

const GUID& CGEMeasureKindTable::GetKind(int row)
{
    // Static, so the reference returned for a row out of range stays valid after the call.
    static constexpr GUID none{};
    return row >= 0 && row < kRowCount ? kKinds[row] : none;
}

int CGEMeasureKindTable::FindRow(const CLQGUID& kind)
{
    for (int row = 0; row < kRowCount; ++row)
        if (kind == kKinds[row])
            return row;
    return -1;
}

// Null has two meanings here: the row is out of range, or no creator has been set for it yet.
GEMeasureCreator CGEMeasureKindTable::GetCreator(int row)
{
    return row >= 0 && row < kRowCount ? creators[row] : nullptr;
}

// Returns the creator that was replaced, which lets a caller restore it later. Null can mean an
// unknown kind, where nothing is stored, or a row that was still empty.
GEMeasureCreator CGEMeasureKindTable::SetCreator(const CLQGUID& kind, GEMeasureCreator creator)
{
    const int row = FindRow(kind);
    if (row < 0)
        return nullptr;
    GEMeasureCreator previous = creators[row];
    creators[row] = creator;
    return previous;
}
