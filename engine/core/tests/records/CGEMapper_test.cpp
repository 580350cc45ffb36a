/*
 * Pins the lookup tables that turn a GUID into string ids, bitmap ids and display text for tools,
 * shapes and results. Tool lookups need the kind and the tool type together, while shape and
 * result lookups need only the GUID. An entry that does not exist gives id 0 and empty text. The
 * ids are written out as numbers, so renumbering the resources or moving a table entry shows up
 * here.
 */
#include <gaugeengine/CGEMapper.h>

#include <gaugeengine/GEGuid.h>
#include <gaugeengine/GEResources.h>
#include <gaugeengine/GEResultIDs.h>

#include <gtest/gtest.h>

namespace {

constexpr GUID kLineTool = GEMakeGUID("{8D911F43-5341-45A8-B22D-C5CD8BDA1A4E}");
constexpr GUID kGageCircle = GEMakeGUID("{A4F3EE51-ACBD-4355-85BF-A5783F62B09F}");
constexpr GUID kOffset = GEMakeGUID("{755CD001-1A91-4730-882D-6E00467CA6C1}");
// Two different kinds share one construct entry; the tables below expect the same name, bitmap and
// shape for both.
constexpr GUID kDistance1 = GEMakeGUID("{1FFD848E-5E3D-437A-B0A2-ADE139896ED2}");
constexpr GUID kDistance2 = GEMakeGUID("{9B28D69D-6FED-42D7-9276-6C35A40A11BB}");
constexpr GUID kPointTemplate = GEMakeGUID("{EEEDD81D-2F22-4871-B144-C0517AA1F4FB}");
constexpr GUID kFlatness = GEMakeGUID("{50D0D443-B91B-422B-8A6D-3AE665C11424}");
constexpr GUID kKeyAlign = GEMakeGUID("{21920AE8-1CB6-4453-9A11-0DD212487288}");
constexpr GUID kPlaneMeasure = GEMakeGUID("{4F363FEF-1804-45FB-8A86-08CCE94D0093}");
constexpr GUID kSelecter = GEMakeGUID("{8C0AB6D5-1DA5-4C13-AD37-626D9CA98C7C}");
// A well-formed GUID that the lookups below must answer with 0 or empty text.
constexpr GUID kUnknown = GEMakeGUID("{00000000-0000-0000-0000-000000000001}");

TEST(CGEMapper, ToolTablesByType)
{
    struct Case
    {
        GUID kind;
        GEToolType type;
        UINT name;
        UINT bitmap;
        const char* text;
        const char* description;
    };
    // The same kind appears under more than one type on purpose: the line tool has an entry as an
    // input tool and none as an align tool, and the plane has one as a measure tool and none as a
    // part program.
    const Case cases[] = {
        {kLineTool, GETOOL_INPUT, 18516, 18126, "Line Tool",
         "Uses when the input points are the edge points of the line tool."},
        {kLineTool, GETOOL_ALIGN, 0, 0, "", ""},
        {kSelecter, GETOOL_INPUT, 19483, 9080, "Selecter", "Selects object to modify on LiveImage window."},
        {kKeyAlign, GETOOL_ALIGN, 18666, 18174, "Key Align",
         "Rotates the coordinate with shifting the origin point so that the input coordinate point becomes "
         "the new origin and the input angle becoms the new X-axis."},
        {kPlaneMeasure, GETOOL_MEASURE, 18558, 18208, "Plane",
         "Calculates a plane through three or more input points."},
        {kDistance1, GETOOL_CONSTRUCT, 18612, 18298, "Distance",
         "Constructs (a) distance(s) between two selected measure objects."},
        {kDistance2, GETOOL_CONSTRUCT, 18612, 18298, "Distance",
         "Constructs (a) distance(s) between two selected measure objects."},
        {kFlatness, GETOOL_RELATION, 18522, 18342, "Flatness",
         "Calculates a surface flatness through three or more input points."},
        {kPointTemplate, GETOOL_TEMPLATE, 18560, 18220, "", ""}, // template names have no English text
        {kPlaneMeasure, GETOOL_PART_PROGRAM, 0, 0, "", ""},
        {kUnknown, GETOOL_MEASURE, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CGEMapper::GetStringID(c.kind, c.type), c.name) << c.text;
        EXPECT_EQ(CGEMapper::GetBitmapID(c.kind, c.type), c.bitmap) << c.text;
        // Rows without an entry pass id 0 here, which must load as empty text.
        EXPECT_EQ(GELoadString(c.name), c.text);
        // A tool's description has the id right after its name: 18516 is "Line Tool" and 18517 its
        // description. For a name id of 0 the sum would be 1, an unrelated id, so the empty string
        // is compared instead.
        EXPECT_EQ(c.name ? GELoadString(c.name + 1) : CString(), c.description);
    }
    // These calls do the id lookup and the text load in one step, one call for each table.
    EXPECT_EQ(CGEMapper::GetInputName(kLineTool), "Line Tool");
    EXPECT_EQ(CGEMapper::GetAlignName(kKeyAlign), "Key Align");
    EXPECT_EQ(CGEMapper::GetMeasureName(kPlaneMeasure), "Plane");
    EXPECT_EQ(CGEMapper::GetConstructName(kGageCircle), "Gage Circle");
    EXPECT_EQ(CGEMapper::GetRelationName(kFlatness), "Flatness");
    EXPECT_EQ(CGEMapper::GetTemplateName(kPointTemplate), "");
    // The template has a name id although its text is empty, so an empty name alone does not mean
    // that the kind is unknown.
    EXPECT_EQ(CGEMapper::GetTemplateNameID(kPointTemplate), 18560u);
    EXPECT_EQ(CGEMapper::GetMeasureName(kLineTool), ""); // an input kind is in no measure table
    for (const GUID& kind : {kLineTool, kKeyAlign, kPlaneMeasure, kDistance1, kFlatness, kPointTemplate})
        EXPECT_EQ(CGEMapper::GetBitmapID(kind, GETOOL_PART_PROGRAM), 0u);
}

TEST(CGEMapper, ShapeNames)
{
    struct Case
    {
        GUID kind;
        UINT id;
        const char* text;
    };
    // Shape names are separate from tool names: the gage circle is "Gage Circle" as a construct
    // tool but "Circle" as a shape, and the plane uses id 18679 here against 18558 as a tool.
    // Offset, input and align kinds have no shape.
    const Case cases[] = {{kGageCircle, 18672, "Circle"},
                          {kOffset, 0, ""},
                          {kDistance1, 18680, "Distance"},
                          {kPlaneMeasure, 18679, "Plane"},
                          {kFlatness, 18524, "Flatness"},
                          {kPointTemplate, 18670, "Point"},
                          {kLineTool, 0, ""},
                          {kKeyAlign, 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(CGEMapper::GetPrimitiveNameID(c.kind), c.id) << c.text;
        EXPECT_EQ(CGEMapper::GetPrimitiveName(c.kind), c.text);
    }
}

TEST(CGEMapper, ResultNamesAndSymbols)
{
    struct Case
    {
        GUID id;
        UINT nameId;
        const char* name;
        const char* symbol;
    };
    // A symbol ends in a space. Point, Width and Profile - have a name but no symbol, so an empty
    // symbol does not mark an unknown result.
    const Case cases[] = {
        {GEID_RESULT_POINT, 18690, "Point", ""},
        {GEID_RESULT_X, 18691, "X", "X "},
        {GEID_RESULT_INTERSECT_Z, 18745, "Intersect Z", "Z "},
        {GEID_RESULT_AREA, 18714, "Area", "A "},
        {GEID_RESULT_CIRCUMFERENCE, 18715, "Circumference", "C "},
        {GEID_RESULT_CIRCULAR_MIL, 18525, "Circular Mil", "CMIL "},
        {GEID_RESULT_WIDTH, 18729, "Width", ""},
        {GEID_RESULT_POLAR_COLATITUDE, 18697, "Polar Colatitude", "PC "},
        {GEID_RESULT_MINOR_DIAMETER, 18728, "Minor Diameter", "D "},
        {GEID_RESULT_TOLERANCE, 18762, "Tolerance", "T "},
        {GEID_RESULT_FLATNESS, 18761, "Flatness", "FL "},
        {GEID_RESULT_PROFILE_MINUS, 18769, "Profile -", ""},
        {kUnknown, 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CGEMapper::GetResultNameID(c.id), c.nameId) << c.name;
        EXPECT_EQ(CGEMapper::GetResultName(c.id), c.name);
        EXPECT_EQ(CGEMapper::GetResultSymbol(c.id), c.symbol) << c.name;
        // A GUID counts as a measure result exactly when it has a name id.
        EXPECT_EQ(CGEMapper::IsMeasureResult(c.id), c.nameId != 0);
    }
    // The run of result names holds nothing but result names.
    for (UINT id = 18690; id <= 18769; ++id)
        EXPECT_FALSE(GELoadString(id).IsEmpty()) << id;
    // The id just past the run must be empty, which fixes 18769 as its last name. Circular Mil, at
    // 18525, lies outside the run.
    EXPECT_TRUE(GELoadString(18770).IsEmpty());
    // These fourteen ids start with the point template's name id, 18560, and must all load as
    // empty text.
    for (UINT id = 18560; id <= 18573; ++id)
        EXPECT_TRUE(GELoadString(id).IsEmpty()) << id;
}

} // namespace
