/*
 * Translates the GUID of a tool or a measurement result into string ids, bitmap ids, display names
 * and short symbols. The data sits in constant tables, one for each tool family plus one for
 * result names and one for symbols, and the getters are thin lookups over them. An unknown GUID
 * gives id 0, which GELoadString turns into an empty text, so no getter reports an error.
 * GetStringID and GetBitmapID select the family by tool type, while GetPrimitiveNameID searches
 * several families in turn.
 */
#include <gaugeengine/CGEMapper.h>

#include <gaugeengine/GEGuid.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <type_traits>

namespace {

// One row for a tool. The same layout serves all six families, so one set of lookup templates can
// read them. The initialisers are positional: swapping the two middle numbers would still compile,
// but names and bitmaps would then be looked up under each other's ids.
struct ToolEntry
{
    GUID kind;
    UINT nameId;
    UINT bitmapId;
    // String id of the kind of shape the tool yields, shared by tools with the same outcome, or 0
    // where the table gives none. Read only by GetPrimitiveNameID.
    UINT shapeNameId;
};

// Row for a result name. Results have neither a bitmap nor a shape here, so one string id is
// enough.
struct IdEntry
{
    GUID kind;
    UINT id;
};

struct SymbolEntry
{
    GUID kind;
    // The symbols end in a space, which belongs to the text, so a value can be appended directly:
    // "R " followed by 2.5 reads "R 2.5".
    const char* symbol;
};

// clang-format off
// Result ids in search order; the Circular Mil id sits outside the run of name ids.
const IdEntry kResultNames[] = {
    {GEID_RESULT_POINT, 18690}, // Point
    {GEID_RESULT_X, 18691}, // X
    {GEID_RESULT_Y, 18692}, // Y
    {GEID_RESULT_Z, 18693}, // Z
    {GEID_RESULT_POLAR_POINT, 18694}, // Polar Point
    {GEID_RESULT_POLAR_RADIUS, 18695}, // Polar Radius
    {GEID_RESULT_POLAR_AZIMUTH, 18696}, // Polar Azimuth
    {GEID_RESULT_POLAR_COLATITUDE, 18697}, // Polar Colatitude
    {GEID_RESULT_MIDPOINT, 18698}, // Midpoint
    {GEID_RESULT_MID_X, 18699}, // Mid X
    {GEID_RESULT_MID_Y, 18700}, // Mid Y
    {GEID_RESULT_MID_Z, 18701}, // Mid Z
    {GEID_RESULT_DISTANCE, 18702}, // Distance
    {GEID_RESULT_DISTANCE_DIFFERENCE, 18703}, // Distance Difference
    {GEID_RESULT_DISTANCE_DIFFERENCE_X, 18704}, // Distance Difference X
    {GEID_RESULT_DISTANCE_DIFFERENCE_Y, 18705}, // Distance Difference Y
    {GEID_RESULT_DISTANCE_DIFFERENCE_Z, 18706}, // Distance Difference Z
    {GEID_RESULT_ANGLE, 18707}, // Angle
    {GEID_RESULT_CENTER_POINT, 18708}, // Center Point
    {GEID_RESULT_CENTER_X, 18709}, // Center X
    {GEID_RESULT_CENTER_Y, 18710}, // Center Y
    {GEID_RESULT_CENTER_Z, 18711}, // Center Z
    {GEID_RESULT_RADIUS, 18712}, // Radius
    {GEID_RESULT_DIAMETER, 18713}, // Diameter
    {GEID_RESULT_AREA, 18714}, // Area
    {GEID_RESULT_CIRCULAR_MIL, 18525}, // Circular Mil
    {GEID_RESULT_CIRCUMFERENCE, 18715}, // Circumference
    {GEID_RESULT_FOCUS_POINT_1, 18716}, // Focus Point 1
    {GEID_RESULT_FOCUS_1_X, 18717}, // Focus 1 X
    {GEID_RESULT_FOCUS_1_Y, 18718}, // Focus 1 Y
    {GEID_RESULT_FOCUS_1_Z, 18719}, // Focus 1 Z
    {GEID_RESULT_FOCUS_POINT_2, 18720}, // Focus Point 2
    {GEID_RESULT_FOCUS_2_X, 18721}, // Focus 2 X
    {GEID_RESULT_FOCUS_2_Y, 18722}, // Focus 2 Y
    {GEID_RESULT_FOCUS_2_Z, 18723}, // Focus 2 Z
    {GEID_RESULT_FOCUS_DISTANCE, 18724}, // Focus Distance
    {GEID_RESULT_MAJOR_RADIUS, 18725}, // Major Radius
    {GEID_RESULT_MINOR_RADIUS, 18726}, // Minor Radius
    {GEID_RESULT_MAJOR_DIAMETER, 18727}, // Major Diameter
    {GEID_RESULT_MINOR_DIAMETER, 18728}, // Minor Diameter
    {GEID_RESULT_WIDTH, 18729}, // Width
    {GEID_RESULT_HEIGHT, 18730}, // Height
    {GEID_RESULT_START_ANGLE, 18731}, // Start Angle
    {GEID_RESULT_END_ANGLE, 18732}, // End Angle
    {GEID_RESULT_SWEEP_ANGLE, 18733}, // Sweep Angle
    {GEID_RESULT_LENGTH, 18734}, // Length
    {GEID_RESULT_XY_ANGLE, 18735}, // XY Angle
    {GEID_RESULT_YZ_ANGLE, 18736}, // YZ Angle
    {GEID_RESULT_XZ_ANGLE, 18737}, // XZ Angle
    {GEID_RESULT_SEGMENT_POINT, 18738}, // Segment Point
    {GEID_RESULT_SEGMENT_X, 18739}, // Segment X
    {GEID_RESULT_SEGMENT_Y, 18740}, // Segment Y
    {GEID_RESULT_SEGMENT_Z, 18741}, // Segment Z
    {GEID_RESULT_INTERSECT_POINT, 18742}, // Intersect Point
    {GEID_RESULT_INTERSECT_X, 18743}, // Intersect X
    {GEID_RESULT_INTERSECT_Y, 18744}, // Intersect Y
    {GEID_RESULT_INTERSECT_Z, 18745}, // Intersect Z
    {GEID_RESULT_MINIMUM_DISTANCE, 18746}, // Minimum Distance
    {GEID_RESULT_MINIMUM_DISTANCE_DIFFERENCE, 18747}, // Minimum Distance Difference
    {GEID_RESULT_MINIMUM_DISTANCE_DIFFERENCE_X, 18748}, // Minimum Distance Difference X
    {GEID_RESULT_MINIMUM_DISTANCE_DIFFERENCE_Y, 18749}, // Minimum Distance Difference Y
    {GEID_RESULT_MINIMUM_DISTANCE_DIFFERENCE_Z, 18750}, // Minimum Distance Difference Z
    {GEID_RESULT_MAXIMUM_DISTANCE, 18751}, // Maximum Distance
    {GEID_RESULT_MAXIMUM_DISTANCE_DIFFERENCE, 18752}, // Maximum Distance Difference
    {GEID_RESULT_MAXIMUM_DISTANCE_DIFFERENCE_X, 18753}, // Maximum Distance Difference X
    {GEID_RESULT_MAXIMUM_DISTANCE_DIFFERENCE_Y, 18754}, // Maximum Distance Difference Y
    {GEID_RESULT_MAXIMUM_DISTANCE_DIFFERENCE_Z, 18755}, // Maximum Distance Difference Z
    {GEID_RESULT_ACUTE_ANGLE, 18756}, // Acute Angle
    {GEID_RESULT_OBTUSE_ANGLE, 18757}, // Obtuse Angle
    {GEID_RESULT_POSITION, 18758}, // Position
    {GEID_RESULT_STRAIGHTNESS, 18759}, // Straightness
    {GEID_RESULT_CIRCULARITY, 18760}, // Circularity
    {GEID_RESULT_FLATNESS, 18761}, // Flatness
    {GEID_RESULT_TOLERANCE, 18762}, // Tolerance
    {GEID_RESULT_PARALLELISM, 18763}, // Parallelism
    {GEID_RESULT_PERPENDICULARITY, 18764}, // Perpendicularity
    {GEID_RESULT_ANGULARITY, 18765}, // Angularity
    {GEID_RESULT_CONCENTRICITY, 18766}, // Concentricity
    {GEID_RESULT_PROFILE, 18767}, // Profile
    {GEID_RESULT_PROFILE_PLUS, 18768}, // Profile +
    {GEID_RESULT_PROFILE_MINUS, 18769}, // Profile -
};
// The shape id is 0 throughout, and GetPrimitiveNameID does not search this table. Name and bitmap
// ids both advance by two from row to row, from 18490 and 18100, except in the last row, whose ids
// lie outside both runs. An id must therefore be read from its row and not computed from the
// position.
const ToolEntry kInputTools[] = {
    {GEMakeGUID("{875B8977-CF28-4C03-9594-31DE3B13B43A}"), 18490, 18100, 0}, // "Crosshair Central Point"
    {GEMakeGUID("{8FE9666F-B3EF-4CD7-9C3F-5C0442122A1B}"), 18492, 18102, 0}, // "Line's Midpoint"
    {GEMakeGUID("{3D4BFA65-C460-46CD-9E9D-36D5B469DF49}"), 18494, 18104, 0}, // "Circle's Center Point"
    {GEMakeGUID("{14EAC55C-6310-4BDB-AC9B-FBE74CF57697}"), 18496, 18106, 0}, // "Two Line's Intersection"
    {GEMakeGUID("{842337FD-AE31-49F5-BC2B-D4D61D9A52AA}"), 18498, 18108, 0}, // "Rectangle's Center Point"
    {GEMakeGUID("{79D07ED0-0C72-4545-B20B-65792E645738}"), 18500, 18110, 0}, // "Click Point"
    {GEMakeGUID("{024BC3CA-1CF6-42CA-B90C-8567D7BE5553}"), 18502, 18112, 0}, // "Key Input Point"
    {GEMakeGUID("{6D849FB4-F6F7-4E0B-95F9-4A8E64FC56DA}"), 18504, 18114, 0}, // "Crosshair Edge Point"
    {GEMakeGUID("{8269AD25-FA03-40D2-A39F-5E8DFFB0FAFE}"), 18506, 18116, 0}, // "Click Edge Point"
    {GEMakeGUID("{F4098301-995F-488B-BF70-1DC17B8CC27A}"), 18508, 18118, 0}, // "Line Edge Point"
    {GEMakeGUID("{E045201D-1CD7-4184-A47C-E8799A2A4610}"), 18510, 18120, 0}, // "Min Point"
    {GEMakeGUID("{DFA81D3B-4660-4DE8-8523-B81249638C88}"), 18512, 18122, 0}, // "Max Point"
    {GEMakeGUID("{4D3BF80E-D64F-4448-91B4-4BA1E5AE3881}"), 18514, 18124, 0}, // "Mean Point"
    {GEMakeGUID("{8D911F43-5341-45A8-B22D-C5CD8BDA1A4E}"), 18516, 18126, 0}, // "Line Tool"
    {GEMakeGUID("{5D403B18-0A73-4473-A37A-FEF5D780191F}"), 18518, 18128, 0}, // "Circle Tool"
    {GEMakeGUID("{D9D8271C-1A85-4DBD-A1E7-2B7C6190EF61}"), 18520, 18130, 0}, // "Arc Tool"
    {GEMakeGUID("{8C0AB6D5-1DA5-4C13-AD37-626D9CA98C7C}"), 19483, 9080, 0}, // "Selecter"
};
// Name ids advance by two and bitmap ids by three: the third row has 18650 + 4 = 18654 and 18150 +
// 6 = 18156. As with the input tools, the shape id is 0 and is not consulted by the primitive
// lookup.
const ToolEntry kAlignTools[] = {
    {GEMakeGUID("{F5C09715-B8F2-44BD-AA6C-A17B069F4CDE}"), 18650, 18150, 0}, // "XY Origin Align"
    {GEMakeGUID("{946B1E0C-1526-482E-AD7F-4D2B36F86995}"), 18652, 18153, 0}, // "X Axis/XY Origin Align"
    {GEMakeGUID("{6DC62ABF-EBDA-480E-9EB9-F7D7D77610AA}"), 18654, 18156, 0}, // "Y Axis/XY Origin Align"
    {GEMakeGUID("{8B061DB3-2727-43DC-9B76-B414FDE6D159}"), 18656, 18159, 0}, // "X Axis/Y Axis Align"
    {GEMakeGUID("{EB962981-5D94-49D4-A90D-146A84EA5F48}"), 18658, 18162, 0}, // "X Axis Parallel Align"
    {GEMakeGUID("{9280D4D5-99B6-4A29-B21C-8E85D492FB3A}"), 18660, 18165, 0}, // "Y Axis Parallel Align"
    {GEMakeGUID("{C9208FC9-655F-49FE-A935-AAE031F42336}"), 18662, 18168, 0}, // "X Axis Rotate Align"
    {GEMakeGUID("{85521B71-C451-4F85-B945-38E99813182C}"), 18664, 18171, 0}, // "Z Origin Align"
    {GEMakeGUID("{21920AE8-1CB6-4453-9A11-0DD212487288}"), 18666, 18174, 0}, // "Key Align"
};
// Each tool here has a shape of its own, with ids running from 18670 for a point to 18679 for a
// plane. The construct and template tables reuse these ids, so changing one here without the
// others would give the same shape different names.
const ToolEntry kMeasureTools[] = {
    {GEMakeGUID("{8C0FCF9A-3722-47BB-8E00-4AED6EA8AAC9}"), 18540, 18190, 18670}, // "Point"
    {GEMakeGUID("{9B14AB0E-D3E2-4E82-A695-9C315B1270B0}"), 18542, 18192, 18671}, // "Line"
    {GEMakeGUID("{F0519590-0970-4204-9B7D-16085999F222}"), 18544, 18194, 18672}, // "Circle"
    {GEMakeGUID("{6319CCE1-4A8C-4A78-98AF-EDD1E52846F9}"), 18546, 18196, 18673}, // "Ellipse"
    {GEMakeGUID("{5C81531E-7F94-4F3E-A06B-ABCBCFBDD0C3}"), 18548, 18198, 18674}, // "Rectangle"
    {GEMakeGUID("{B7107498-6A4C-4169-B7F5-ADFB1D71B4B2}"), 18550, 18200, 18675}, // "Slot"
    {GEMakeGUID("{1BD1E149-906C-42D2-9B1E-9BA81E0193F3}"), 18552, 18202, 18676}, // "Arc"
    {GEMakeGUID("{DF1B4667-8DBF-4FC2-8A6C-115202AF259A}"), 18554, 18204, 18677}, // "Polyline"
    {GEMakeGUID("{7E7E97BC-C674-46B7-8587-7245FBF15E6A}"), 18556, 18206, 18678}, // "Polygon"
    {GEMakeGUID("{4F363FEF-1804-45FB-8A86-08CCE94D0093}"), 18558, 18208, 18679}, // "Plane"
};
// Several tools can lead to one shape: the five point constructions share 18670, and the line,
// bisector, tangent, gage line and attach line rows share 18671. Distance appears under two GUIDs
// with equal ids, so both are shown alike and a change to one row belongs in the other too. Offset
// has shape id 0, which makes its primitive name empty although the tool itself is known.
const ToolEntry kConstructTools[] = {
    {GEMakeGUID("{075A6B22-877B-47D0-991D-04FE384957BF}"), 18580, 18250, 18670}, // "Point"
    {GEMakeGUID("{12BD4B4D-DBFE-404D-AD7F-9445C5B6A03A}"), 18582, 18253, 18670}, // "Segment Point"
    {GEMakeGUID("{190DD55D-633D-40B7-8813-CB680FE8E420}"), 18584, 18256, 18670}, // "Center Point"
    {GEMakeGUID("{0641EAE8-43E1-4A97-A4EA-42F9CFE0AC1C}"), 18586, 18259, 18670}, // "Intersection Point"
    {GEMakeGUID("{EA333F5D-2909-48E4-B0B3-66AAC7D3D46D}"), 18588, 18262, 18670}, // "Midpoint"
    {GEMakeGUID("{EC6B5700-4CDA-4800-B754-1E1C5E814965}"), 18590, 18265, 18671}, // "Line"
    {GEMakeGUID("{0C22428F-5174-4A87-A97E-DDC500572996}"), 18592, 18268, 18671}, // "Bisector Line"
    {GEMakeGUID("{722FB4CA-E0C5-4503-AE14-A5112B3B0C59}"), 18594, 18271, 18671}, // "Tangent Line"
    {GEMakeGUID("{4B2D7725-3DDF-480F-88E2-AE9784951C7B}"), 18596, 18274, 18672}, // "Circle"
    {GEMakeGUID("{7BDECB46-B50E-4A31-A136-E6C294FA818A}"), 18598, 18277, 18673}, // "Ellipse"
    {GEMakeGUID("{A3C2EB01-5C91-43B9-8177-9774D1127466}"), 18600, 18280, 18674}, // "Rectangle"
    {GEMakeGUID("{58A13AA1-111A-43DA-A8C7-DAC251C947F6}"), 18602, 18283, 18675}, // "Slot"
    {GEMakeGUID("{51DAF749-3E7B-456E-8089-D36AC7C4A634}"), 18604, 18286, 18676}, // "Arc"
    {GEMakeGUID("{87AD1E21-25F9-4262-B81A-A1709110BFDE}"), 18606, 18289, 18677}, // "Polyline"
    {GEMakeGUID("{0FEA80AF-0A1B-4550-8F58-760FCDDC676F}"), 18608, 18292, 18678}, // "Polygon"
    {GEMakeGUID("{602C78FD-3222-47F1-B664-FC8C4DDD1108}"), 18610, 18295, 18679}, // "Plane"
    {GEMakeGUID("{1FFD848E-5E3D-437A-B0A2-ADE139896ED2}"), 18612, 18298, 18680}, // "Distance"
    {GEMakeGUID("{9B28D69D-6FED-42D7-9276-6C35A40A11BB}"), 18612, 18298, 18680}, // "Distance"
    {GEMakeGUID("{32186B85-2961-4265-9853-47157C2EA063}"), 18614, 18301, 18681}, // "Angle"
    {GEMakeGUID("{30264A2D-C47A-4FCF-B919-53332BA5CA31}"), 18616, 18304, 18682}, // "Z Difference"
    {GEMakeGUID("{A4F3EE51-ACBD-4355-85BF-A5783F62B09F}"), 18618, 18307, 18672}, // "Gage Circle"
    {GEMakeGUID("{9F7CF943-5E42-41D8-B572-FF0D206F6E07}"), 18620, 18310, 18671}, // "Gage Line"
    {GEMakeGUID("{755CD001-1A91-4730-882D-6E00467CA6C1}"), 18622, 18313, 0}, // "Offset"
    {GEMakeGUID("{DE9BED65-ED92-4BB2-ABEA-0E70DD041F93}"), 18624, 18316, 18671}, // "Attach Line"
};
// Shape ids continue after those of the construct table, from 18683 to 18686. Flatness breaks the
// run with name id 18522 and shape id 18524, while its bitmap id 18342 still follows the step of
// three.
const ToolEntry kRelationTools[] = {
    {GEMakeGUID("{3DE59529-65F7-42CB-9358-43E1B539DF43}"), 18630, 18330, 18683}, // "Parallelism"
    {GEMakeGUID("{509F4DDE-61CE-42C2-9065-BFCA19BCD159}"), 18632, 18333, 18684}, // "Perpendicularity"
    {GEMakeGUID("{9E7830C6-5B10-48FD-84CC-5D19E59E5C98}"), 18634, 18336, 18685}, // "Angularity"
    {GEMakeGUID("{13AC072B-4229-485E-BAC3-3BAEA5CF9AE7}"), 18636, 18339, 18686}, // "Concentricity"
    {GEMakeGUID("{50D0D443-B91B-422B-8A6D-3AE665C11424}"), 18522, 18342, 18524}, // "Flatness"
};
// The shape ids 18670 to 18676 are those of the first seven measure tools in the same order, so
// the primitive name of a template equals that of the matching measure tool.
const ToolEntry kTemplateTools[] = {
    {GEMakeGUID("{EEEDD81D-2F22-4871-B144-C0517AA1F4FB}"), 18560, 18220, 18670}, // none
    {GEMakeGUID("{D0729EC0-6600-4EF4-A5CE-F1FDE4A166E2}"), 18562, 18222, 18671}, // none
    {GEMakeGUID("{746BA468-98D5-42A6-8D17-1D9AA753094E}"), 18564, 18224, 18672}, // none
    {GEMakeGUID("{1AAA849E-209F-447A-B8D6-49843525CB3B}"), 18566, 18226, 18673}, // none
    {GEMakeGUID("{D89E585D-6B10-4B52-870E-5FE4BF49DC99}"), 18568, 18228, 18674}, // none
    {GEMakeGUID("{78633915-6751-47C5-8683-FF6401DE285D}"), 18570, 18230, 18675}, // none
    {GEMakeGUID("{F9076843-8CA2-406E-BB69-DEB46BDA3B77}"), 18572, 18232, 18676}, // none
};

// Results that differ only in where they are taken share a symbol: X of a point, a midpoint, a
// center, either focus, a segment and an intersection are all "X ". A symbol therefore cannot be
// mapped back to a result. Results without a row, such as width or angle, get an empty symbol.
const SymbolEntry kSymbols[] = {
    {GEID_RESULT_X, "X "}, {GEID_RESULT_MID_X, "X "}, {GEID_RESULT_CENTER_X, "X "},
    {GEID_RESULT_FOCUS_1_X, "X "}, {GEID_RESULT_FOCUS_2_X, "X "}, {GEID_RESULT_SEGMENT_X, "X "},
    {GEID_RESULT_INTERSECT_X, "X "},
    {GEID_RESULT_Y, "Y "}, {GEID_RESULT_MID_Y, "Y "}, {GEID_RESULT_CENTER_Y, "Y "},
    {GEID_RESULT_FOCUS_1_Y, "Y "}, {GEID_RESULT_FOCUS_2_Y, "Y "}, {GEID_RESULT_SEGMENT_Y, "Y "},
    {GEID_RESULT_INTERSECT_Y, "Y "},
    {GEID_RESULT_Z, "Z "}, {GEID_RESULT_MID_Z, "Z "}, {GEID_RESULT_CENTER_Z, "Z "},
    {GEID_RESULT_FOCUS_1_Z, "Z "}, {GEID_RESULT_FOCUS_2_Z, "Z "}, {GEID_RESULT_SEGMENT_Z, "Z "},
    {GEID_RESULT_INTERSECT_Z, "Z "},
    {GEID_RESULT_POLAR_RADIUS, "PR "},
    {GEID_RESULT_POLAR_AZIMUTH, "PA "},
    {GEID_RESULT_POLAR_COLATITUDE, "PC "},
    {GEID_RESULT_RADIUS, "R "}, {GEID_RESULT_MAJOR_RADIUS, "R "}, {GEID_RESULT_MINOR_RADIUS, "R "},
    {GEID_RESULT_DIAMETER, "D "}, {GEID_RESULT_MAJOR_DIAMETER, "D "}, {GEID_RESULT_MINOR_DIAMETER, "D "},
    {GEID_RESULT_AREA, "A "},
    {GEID_RESULT_CIRCULAR_MIL, "CMIL "},
    {GEID_RESULT_CIRCUMFERENCE, "C "},
    {GEID_RESULT_POSITION, "PO "},
    {GEID_RESULT_FLATNESS, "FL "},
    {GEID_RESULT_TOLERANCE, "T "},
};
// clang-format on

template <class Table> const auto* find(const Table& table, const CLQGUID& kind)
{
    // A linear search that returns the first match, so if a GUID were entered twice in one table
    // the later row would never be reached. The returned pointer refers into a constant table and
    // stays valid for the life of the module.
    for (const auto& entry : table)
        if (kind == entry.kind)
            return &entry;
    // The cast is needed because the return type is deduced: both returns must have the same
    // pointer type, and a bare nullptr has a type of its own. Removing the reference from table[0]
    // leaves the const entry type, which is what &entry points to above.
    return static_cast<const std::remove_reference_t<decltype(table[0])>*>(nullptr);
}

template <class Table> UINT nameId(const Table& table, const CLQGUID& kind)
{
    const auto* entry = find(table, kind);
    // Zero stands for a kind that is not in the table. GELoadString treats it as no text, so name
    // getters can pass it on unchecked.
    return entry ? entry->nameId : 0;
}

template <class Table> UINT bitmapId(const Table& table, const CLQGUID& kind)
{
    const auto* entry = find(table, kind);
    // Here too 0 means not found, but these ids go straight to the caller, who has to test for 0
    // before loading a bitmap.
    return entry ? entry->bitmapId : 0;
}

} // namespace

// Each getter searches its own family only. The GUID of the Circle Tool gives 18518 here, but 0
// from GetMeasureNameID, because the measured circle has a different GUID. A caller that holds the
// tool type can use GetStringID instead.
UINT CGEMapper::GetInputNameID(const CLQGUID& kind) { return nameId(kInputTools, kind); }
UINT CGEMapper::GetAlignNameID(const CLQGUID& kind) { return nameId(kAlignTools, kind); }
UINT CGEMapper::GetMeasureNameID(const CLQGUID& kind) { return nameId(kMeasureTools, kind); }
UINT CGEMapper::GetConstructNameID(const CLQGUID& kind) { return nameId(kConstructTools, kind); }
UINT CGEMapper::GetRelationNameID(const CLQGUID& kind) { return nameId(kRelationTools, kind); }
UINT CGEMapper::GetTemplateNameID(const CLQGUID& kind) { return nameId(kTemplateTools, kind); }
// Same search as for the names, reading the other column: the Circle Tool gives 18128.
UINT CGEMapper::GetInputBitmapID(const CLQGUID& kind) { return bitmapId(kInputTools, kind); }
UINT CGEMapper::GetAlignBitmapID(const CLQGUID& kind) { return bitmapId(kAlignTools, kind); }
UINT CGEMapper::GetMeasureBitmapID(const CLQGUID& kind) { return bitmapId(kMeasureTools, kind); }
UINT CGEMapper::GetConstructBitmapID(const CLQGUID& kind) { return bitmapId(kConstructTools, kind); }
UINT CGEMapper::GetRelationBitmapID(const CLQGUID& kind) { return bitmapId(kRelationTools, kind); }
UINT CGEMapper::GetTemplateBitmapID(const CLQGUID& kind) { return bitmapId(kTemplateTools, kind); }

UINT CGEMapper::GetStringID(const CLQGUID& kind, GEToolType type)
{
    // The type decides which table is searched, and the other tables are not tried when the kind
    // is missing there. A construct GUID passed with GETOOL_MEASURE thus gives 0.
    switch (type) {
    case GETOOL_INPUT:
        return GetInputNameID(kind);
    case GETOOL_ALIGN:
        return GetAlignNameID(kind);
    case GETOOL_CONSTRUCT:
        return GetConstructNameID(kind);
    case GETOOL_RELATION:
        return GetRelationNameID(kind);
    case GETOOL_MEASURE:
        return GetMeasureNameID(kind);
    case GETOOL_TEMPLATE:
        return GetTemplateNameID(kind);
    // Types without a table end here, among them the measure and part program types that
    // ShowProgramPropertyWnd handles.
    default:
        return 0;
    }
}

UINT CGEMapper::GetBitmapID(const CLQGUID& kind, GEToolType type)
{
    // Must list the same families as GetStringID. A family added to only one of them would have a
    // name without a bitmap, or the reverse.
    switch (type) {
    case GETOOL_INPUT:
        return GetInputBitmapID(kind);
    case GETOOL_ALIGN:
        return GetAlignBitmapID(kind);
    case GETOOL_CONSTRUCT:
        return GetConstructBitmapID(kind);
    case GETOOL_RELATION:
        return GetRelationBitmapID(kind);
    case GETOOL_MEASURE:
        return GetMeasureBitmapID(kind);
    case GETOOL_TEMPLATE:
        return GetTemplateBitmapID(kind);
    default:
        return 0;
    }
}

UINT CGEMapper::GetPrimitiveNameID(const CLQGUID& kind)
{
    // Tries measure, construct, relation and template tools in this order and stops at the first
    // table that knows the GUID. The Bisector Line is not a measure tool, is found among the
    // construct tools and gives 18671, the id of a plain line.
    const ToolEntry* entry = find(kMeasureTools, kind);
    if (!entry)
        entry = find(kConstructTools, kind);
    if (!entry)
        entry = find(kRelationTools, kind);
    if (!entry)
        entry = find(kTemplateTools, kind);
    // Two cases give 0: a GUID in none of the four tables, and a row whose shape id is itself 0,
    // as for Offset. Input and align tools belong to the first case.
    return entry ? entry->shapeNameId : 0;
}

UINT CGEMapper::GetResultNameID(const CLQGUID& kind)
{
    // The id has to come from the table, since not all result ids are consecutive: Area has 18714
    // and Circumference 18715, yet Circular Mil between them has 18525.
    const IdEntry* entry = find(kResultNames, kind);
    return entry ? entry->id : 0;
}

// The name getters load their text anew on each call, so after a language switch the next call
// answers in the new language. Text that a caller has kept does not change by itself.
CString CGEMapper::GetInputName(const CLQGUID& kind) { return GELoadString(GetInputNameID(kind)); }
CString CGEMapper::GetAlignName(const CLQGUID& kind) { return GELoadString(GetAlignNameID(kind)); }
CString CGEMapper::GetMeasureName(const CLQGUID& kind) { return GELoadString(GetMeasureNameID(kind)); }
CString CGEMapper::GetConstructName(const CLQGUID& kind) { return GELoadString(GetConstructNameID(kind)); }
CString CGEMapper::GetRelationName(const CLQGUID& kind) { return GELoadString(GetRelationNameID(kind)); }
CString CGEMapper::GetTemplateName(const CLQGUID& kind) { return GELoadString(GetTemplateNameID(kind)); }
// Names the shape and not the tool: Gage Circle has tool name id 18618 but shape id 18672, the
// same as a measured circle.
CString CGEMapper::GetPrimitiveName(const CLQGUID& kind) { return GELoadString(GetPrimitiveNameID(kind)); }
CString CGEMapper::GetResultName(const CLQGUID& kind) { return GELoadString(GetResultNameID(kind)); }

CString CGEMapper::GetResultSymbol(const CLQGUID& kind)
{
    const SymbolEntry* entry = find(kSymbols, kind);
    // Symbols come from the table and not from resources, so they are the same in every language.
    // An unlisted result gives an empty string without the trailing space.
    return entry ? CString(entry->symbol) : CString();
}
