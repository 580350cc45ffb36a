/*
 * Supplies the default drawing properties for measures, constructions, relations and dimensions. A
 * constant table gives each kind a property class, a dash and an arrow style; Initialize walks it
 * once and CreateProperty turns a kind into a property object. Every property made here also gets
 * the common selection style, which measure constructors apply to their own property too. Write
 * and Read wrap the base class's archive work and add a marker child that shows the data came from
 * this manager.
 */
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqdata/CLQArchiveElement.h>

#include <new>

namespace {

// Selects which property class CreateProperty allocates for a kind.
enum class StyleClass
{
    Line,
    Fill,
    TextBox,
    Library, // the display library's default for the kind
};

struct StyleRow
{
    GUID kind;
    StyleClass cls;
    // Solid stands for no change: CreateProperty then leaves the property's own dash alone.
    LQDashStyle dash;
    unsigned arrow; // 0: the class's default
};

// Both flags in one value, kept as unsigned because the row stores it that way; CreateProperty
// casts it back to LQArrowStyle.
constexpr unsigned kArrowLines = LQAS_START_ARROW_LINE | LQAS_END_ARROW_LINE;

// In the order Initialize fills the table.
constexpr StyleRow kStyles[] = {
    {GEID_MEASURE_POINT, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_MEASURE_LINE, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_MEASURE_CIRCLE, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_MEASURE_ELLIPSE, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_MEASURE_RECTANGLE, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_MEASURE_SLOT, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_MEASURE_ARC, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_MEASURE_PLANE, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_POINT, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_SEGMENT_POINT, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_CENTER_POINT, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_INTERSECT_POINT, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_MID_POINT, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_LINE, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_BISECTOR_LINE, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_TANGENT_LINE, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_CIRCLE, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_ELLIPSE, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_RECTANGLE, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_SLOT, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_ARC, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_PLANE, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_DISTANCE, StyleClass::Line, LQDS_DASH, kArrowLines},
    {GEID_CONSTRUCT_DISTANCE_EX, StyleClass::TextBox, LQDS_DASH, 0},
    {GEID_CONSTRUCT_ANGLE, StyleClass::Line, LQDS_DASH, kArrowLines},
    {GEID_CONSTRUCT_ZDIFF, StyleClass::Line, LQDS_DASH, 0},
    {GEID_CONSTRUCT_GAGE_CIRCLE, StyleClass::Fill, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_GAGE_LINE, StyleClass::Line, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_OFFSET, StyleClass::Library, LQDS_SOLID, 0},
    {GEID_CONSTRUCT_ATTACH_LINE, StyleClass::Line, LQDS_DASH, 0},
    {GEID_RELATION_PARALLELISM, StyleClass::TextBox, LQDS_DASH, 0},
    {GEID_RELATION_PERPENDICULARITY, StyleClass::TextBox, LQDS_DASH, 0},
    {GEID_RELATION_ANGULARITY, StyleClass::TextBox, LQDS_DASH, 0},
    {GEID_RELATION_CONCENTRICITY, StyleClass::TextBox, LQDS_DASH, 0},
    {GEID_RELATION_FLATNESS, StyleClass::Line, LQDS_DASH, 0},
    {GEID_DIM_LINE, StyleClass::Library, LQDS_SOLID, 0},
    {GEID_DIM_LENGTH, StyleClass::Library, LQDS_SOLID, 0},
    {GEID_DIM_RADIUS, StyleClass::Library, LQDS_SOLID, 0},
    {GEID_DIM_DIAMETER, StyleClass::Library, LQDS_SOLID, 0},
    {GEID_DIM_ANGLE, StyleClass::Library, LQDS_SOLID, 0},
    {GEID_DIM_TEXT, StyleClass::Library, LQDS_SOLID, 0},
};

// Returns null for a kind that is not in the table, which CreateProperty treats like a Library
// row.
const StyleRow* findStyle(const CLQGUID& kind)
{
    for (const StyleRow& row : kStyles)
        if (kind == row.kind)
            return &row;
    return nullptr;
}

} // namespace

void SetMeasureSelectionStyle(CLQGraphicObjectBaseProperty* property)
{
    // Callers pass the result of GetObjectProperty straight in, so null is accepted and ignored.
    if (!property)
        return;
    property->SetFixed(1);
    CLQSelectionPenStyle& pen = property->GetSelectionPenStyle();
    pen.SetUse(1);
    // Red, green and blue from the low bytes of 0xFF00FF00 (lowest first): pure green.
    constexpr DWORD kGreen = 0xFF00FF00u;
    // The alpha already set on the pen is kept; only the three colour channels change.
    pen.SetColor(Gdiplus::Color(pen.GetColor().GetA(), static_cast<BYTE>(kGreen & 0xFF),
                                static_cast<BYTE>((kGreen >> 8) & 0xFF),
                                static_cast<BYTE>((kGreen >> 16) & 0xFF)));
    pen.SetStyle(CLQSelectionPenStyle::SPS_COLOR);
}

void CGEMeasureObjectPropertyManager::Initialize()
{
    // A second call does nothing, otherwise each kind would be added to the list twice.
    if (IsLoaded())
        return;
    // A kind whose property cannot be created is left out, and the table still counts as loaded.
    for (const StyleRow& row : kStyles)
        if (CLQGraphicObjectBaseProperty* property = CreateProperty(CLQGUID(row.kind)))
            GetProperties().Add(property);
    SetLoaded(1);
}

CLQGraphicObjectBaseProperty* CGEMeasureObjectPropertyManager::CreateProperty(const CLQGUID& kind)
{
    const StyleRow* row = findStyle(kind);
    CLQGraphicObjectBaseProperty* property = nullptr;
    try {
        // The try block covers the library's own creation as well, so running out of memory in any
        // branch gives null.
        switch (row ? row->cls : StyleClass::Library) {
        case StyleClass::Line:
            property = new CLQGraphicObjectLineProperty;
            break;
        case StyleClass::Fill:
            property = new CLQGraphicObjectFillProperty;
            break;
        case StyleClass::TextBox:
            property = new CLQGraphicObjectTextBoxProperty;
            break;
        case StyleClass::Library:
            property = CLQGraphicObjectPropertyManager::CreateProperty(kind);
            break;
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (!property)
        return nullptr;
    // Dash and arrow apply only to properties that derive from the line property; for others the
    // row's values have no effect. Library rows are excluded so that the library's default stays
    // as it came. For example, GEID_CONSTRUCT_DISTANCE gets a dashed line with both arrow flags,
    // while GEID_MEASURE_POINT, solid with arrow 0, keeps the class defaults.
    if (auto* line = dynamic_cast<CLQGraphicObjectLineProperty*>(property);
        line && row && row->cls != StyleClass::Library) {
        if (row->dash != LQDS_SOLID)
            line->SetDashStyle(row->dash);
        if (row->arrow)
            line->SetArrowStyle(static_cast<LQArrowStyle>(row->arrow));
    }
    // Set for library properties too, so that every property carries the kind it was requested
    // for.
    property->SetID(kind);
    SetMeasureSelectionStyle(property);
    return property;
}

int CGEMeasureObjectPropertyManager::Write(CLQArchiveElement* root)
{
    if (!root)
        return 0;
    CLQGraphicObjectPropertyManager::Write(root);
    // The result reports only whether the marker was added; what the base class returns is not
    // looked at.
    return root->AddChild(kMarkerName) ? 1 : 0;
}

int CGEMeasureObjectPropertyManager::Read(CLQArchiveElement* root)
{
    if (!root)
        return 0;
    // The base class reads first in any case. A return of 0 with a valid root therefore means the
    // marker is absent, not that nothing was read.
    CLQGraphicObjectPropertyManager::Read(root);
    return root->GetChild(kMarkerName) ? 1 : 0;
}
