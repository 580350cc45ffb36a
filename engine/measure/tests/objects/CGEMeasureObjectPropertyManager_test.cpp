/*
 * Checks the table of default drawing properties that the measure kinds share, its archive form,
 * and the copying of view settings between object managers. Initialize() fills the table with one
 * fixed property per styled kind in a set order, and GetDefaultProperty() finds the same objects
 * by kind. Write() stores the table followed by an empty marker element, and Read() uses the
 * marker to decide whether the archive is acceptable. Reading replaces the properties in the
 * table, but only if the archive holds one.
 */
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// The manager is not initialized here, so this covers the archive frame alone. The order of the
// two children is fixed, and the marker carries neither children nor attributes: its presence is
// the whole message.
TEST(CGEMeasureObjectPropertyManager, TableAndMarkerChild)
{
    CGEMeasureObjectPropertyManager manager;
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("GaugeEngine");
    ASSERT_EQ(manager.Write(root), 1);
    ASSERT_EQ(root->GetChildCount(), 2);
    EXPECT_EQ(root->GetChild(0)->GetName(), "Graphic Properties");
    EXPECT_EQ(root->GetChild(1)->GetName(), "MeasureObject Properties V.2");
    EXPECT_EQ(root->GetChild(1)->GetChildCount(), 0);
    EXPECT_EQ(root->GetChild(1)->GetAttributeCount(), 0);

    CGEMeasureObjectPropertyManager read;
    EXPECT_EQ(read.Read(root), 1);
    EXPECT_EQ(read.IsLoaded(), 1);
    CLQArchiveElement* old = archive.AddRootElement("Old");
    // The qualified call writes the table without the marker, which makes an archive that Read()
    // has to refuse.
    manager.CLQGraphicObjectPropertyManager::Write(old);
    EXPECT_EQ(read.Read(old), 0); // no marker
    EXPECT_EQ(read.Read(nullptr), 0);
    EXPECT_EQ(manager.Write(nullptr), 0);
}

// Names the expected property class of a row, since a std::type_info can't be copied into a table.
enum class Cls
{
    Line,
    Fill,
    Text,
};

// Turns the row's class into the exact type to compare with. The exact type matters because the
// fill and text-box properties can be cast to the line property too, so a cast alone would accept
// them for a line kind.
const std::type_info& typeOf(Cls c)
{
    return c == Cls::Line   ? typeid(CLQGraphicObjectLineProperty)
           : c == Cls::Fill ? typeid(CLQGraphicObjectFillProperty)
                            : typeid(CLQGraphicObjectTextBoxProperty);
}

// Compares the whole table, row by row, with the list below. Position counts as well as content:
// row i must describe property i, so a kind added, dropped or moved in the manager needs the same
// change here.
TEST(CGEMeasureObjectPropertyManager, DefaultsOfEveryKindInOrder)
{
    constexpr unsigned kArrows = 0x400040;
    // One expected default: the kind, which also serves as the property's ID, its class, and the
    // dash and arrow style.
    struct Row
    {
        GUID kind;
        Cls cls;
        LQDashStyle dash;
        unsigned arrow;
    };
    // The dimension rows take the display library's text-box default with its dimension colours.
    const Row rows[] = {
        {GEID_MEASURE_POINT, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_MEASURE_LINE, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_MEASURE_CIRCLE, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_MEASURE_ELLIPSE, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_MEASURE_RECTANGLE, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_MEASURE_SLOT, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_MEASURE_ARC, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_MEASURE_PLANE, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_POINT, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_SEGMENT_POINT, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_CENTER_POINT, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_INTERSECT_POINT, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_MID_POINT, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_LINE, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_BISECTOR_LINE, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_TANGENT_LINE, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_CIRCLE, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_ELLIPSE, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_RECTANGLE, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_SLOT, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_ARC, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_PLANE, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_DISTANCE, Cls::Line, LQDS_DASH, kArrows},
        {GEID_CONSTRUCT_DISTANCE_EX, Cls::Text, LQDS_DASH, LQAS_DEFAULT},
        {GEID_CONSTRUCT_ANGLE, Cls::Line, LQDS_DASH, kArrows},
        {GEID_CONSTRUCT_ZDIFF, Cls::Line, LQDS_DASH, LQAS_DEFAULT},
        {GEID_CONSTRUCT_GAGE_CIRCLE, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_GAGE_LINE, Cls::Line, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_OFFSET, Cls::Fill, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_CONSTRUCT_ATTACH_LINE, Cls::Line, LQDS_DASH, LQAS_DEFAULT},
        {GEID_RELATION_PARALLELISM, Cls::Text, LQDS_DASH, LQAS_DEFAULT},
        {GEID_RELATION_PERPENDICULARITY, Cls::Text, LQDS_DASH, LQAS_DEFAULT},
        {GEID_RELATION_ANGULARITY, Cls::Text, LQDS_DASH, LQAS_DEFAULT},
        {GEID_RELATION_CONCENTRICITY, Cls::Text, LQDS_DASH, LQAS_DEFAULT},
        {GEID_RELATION_FLATNESS, Cls::Line, LQDS_DASH, LQAS_DEFAULT},
        {GEID_DIM_LINE, Cls::Text, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_DIM_LENGTH, Cls::Text, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_DIM_RADIUS, Cls::Text, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_DIM_DIAMETER, Cls::Text, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_DIM_ANGLE, Cls::Text, LQDS_SOLID, LQAS_DEFAULT},
        {GEID_DIM_TEXT, Cls::Text, LQDS_SOLID, LQAS_DEFAULT},
    };
    CGEMeasureObjectPropertyManager manager;
    // A new manager is empty; the table exists only after Initialize().
    EXPECT_EQ(manager.GetProperties().GetSize(), 0);
    manager.Initialize();
    // The second call must not append the kinds again; the size check below would see twice the
    // rows.
    manager.Initialize();
    ASSERT_EQ(manager.GetProperties().GetSize(), static_cast<INT_PTR>(std::size(rows)));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        // Names the failing row counted from 1, as the loop index alone would not appear in the
        // message.
        SCOPED_TRACE(i + 1);
        CLQGraphicObjectBaseProperty* p = manager.GetProperties()[static_cast<INT_PTR>(i)];
        // The lookup must return the very object in the table, not a copy, so a change made
        // through either is seen by both.
        EXPECT_EQ(p, manager.GetDefaultProperty(CLQGUID(row.kind)));
        EXPECT_EQ(typeid(*p), typeOf(row.cls));
        EXPECT_TRUE(p->GetID() == CLQGUID(row.kind));
        EXPECT_EQ(p->IsFixed(), 1);
        // Every kind is highlighted the same way when selected: an opaque green pen, with the
        // colour in ARGB order.
        EXPECT_EQ(p->GetSelectionPenStyle().IsUse(), 1);
        EXPECT_EQ(p->GetSelectionPenStyle().GetColor().GetValue(), 0xFF00FF00u);
        EXPECT_EQ(p->GetSelectionPenStyle().GetStyle(), CLQSelectionPenStyle::SPS_COLOR);
        // The cast succeeds for all three classes, so dash and arrow style can be read in one way
        // for every row.
        auto* line = dynamic_cast<CLQGraphicObjectLineProperty*>(p);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetDashStyle(), row.dash);
        EXPECT_EQ(static_cast<unsigned>(line->GetArrowStyle()), row.arrow);
    }
    // These kinds have no row, and the lookup answers null for them instead of some general
    // default, so callers have to expect null.
    for (const GUID& unstyled : {GEID_MEASURE_POLYGON, GEID_MEASURE_POLYLINE, GEID_CONSTRUCT_POLYGON,
                                 GEID_CONSTRUCT_POLYLINE, GEID_DIM_CIRCULARITY, GEID_DIM_STRAIGHTNESS})
        EXPECT_EQ(manager.GetDefaultProperty(CLQGUID(unstyled)), nullptr);

    // The engine configuration's table is filled when the library loads.
    EXPECT_EQ(CGEConfig::MeasureObjectProperty.GetProperties().GetSize(),
              static_cast<INT_PTR>(std::size(rows)));
    // Only has to return when given null; nothing is checked after it.
    SetMeasureSelectionStyle(nullptr);
}

// The reading manager is filled beforehand, which shows that Read() replaces the rows: the size
// stays the same instead of doubling.
TEST(CGEMeasureObjectPropertyManager, ReadBackKeepsKindsAndClasses)
{
    CGEMeasureObjectPropertyManager written;
    written.Initialize();
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("GaugeEngine");
    ASSERT_EQ(written.Write(root), 1);
    CGEMeasureObjectPropertyManager read;
    read.Initialize();
    // A mark on the first property. After reading it must be gone, replaced by the weight from the
    // archive.
    read.GetProperties()[0]->SetLineWeight(7.0f);
    ASSERT_EQ(read.Read(root), 1);
    ASSERT_EQ(read.GetProperties().GetSize(), written.GetProperties().GetSize());
    for (INT_PTR i = 0; i < read.GetProperties().GetSize(); ++i) {
        CLQGraphicObjectBaseProperty* a = written.GetProperties()[i];
        CLQGraphicObjectBaseProperty* b = read.GetProperties()[i];
        EXPECT_TRUE(a->GetID() == b->GetID()) << i;
        // The archive has to keep the class of each property, or a fill would come back as a plain
        // line.
        EXPECT_EQ(typeid(*a), typeid(*b)) << i;
        EXPECT_EQ(b->GetSelectionPenStyle().GetStyle(), CLQSelectionPenStyle::SPS_COLOR) << i;
    }
    EXPECT_EQ(read.GetProperties()[0]->GetLineWeight(), written.GetProperties()[0]->GetLineWeight());

    // Without the table the properties stay; without the marker the answer is 0.
    read.GetProperties()[0]->SetLineWeight(7.0f);
    CLQArchiveElement* markerOnly = archive.AddRootElement("Marker");
    markerOnly->AddChild(CGEMeasureObjectPropertyManager::kMarkerName);
    EXPECT_EQ(read.Read(markerOnly), 1);
    EXPECT_EQ(read.GetProperties()[0]->GetLineWeight(), 7.0f);
    EXPECT_EQ(read.GetProperties().GetSize(), written.GetProperties().GetSize());
}

// Assignment carries over the units per pixel, the bounding rectangle and the DXF angle. The
// shared manager is only compared by address, so its settings stay as they are for other tests.
TEST(CGEMeasureObjectManager, ViewSettingsAreCopied)
{
    CGEMeasureObjectManager& manager = GetGEMeasureObjectManager();
    EXPECT_EQ(&manager, &GetGEMeasureObjectManager());
    CGEMeasureObjectManager other;
    other.SetUPP(0.25);
    other.SetMeasuresMBR(LQRectF(1.f, 2.f, 3.f, 4.f));
    other.SetDXFTheta(30.0);
    CGEMeasureObjectManager copy;
    copy = other;
    EXPECT_EQ(copy.GetUPP(), 0.25);
    EXPECT_EQ(copy.GetMeasuresMBR().Width, 3.f);
    EXPECT_EQ(copy.GetDXFTheta(), 30.0);
    // An unknown kind and a null object both give null, not a failure that stops the caller.
    EXPECT_EQ(copy.CreateMeasure(CLQGUID(1)), nullptr);
    EXPECT_EQ(copy.GetMeasure(nullptr), nullptr);
}

} // namespace
