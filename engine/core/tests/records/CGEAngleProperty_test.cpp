/*
 * Checks the record of angle settings, which holds one selection each for output, direction and
 * calculation, and beside them the lists of values allowed for each. Comparison and assignment
 * deal with the selections, while the archive record carries selections and lists. The tests
 * therefore change the two separately, to show which of them an operation touches.
 */
#include <gaugeengine/CGEAngleProperty.h>

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CGEAngleProperty, Defaults)
{
    const CGEAngleProperty p;
    EXPECT_EQ(p.GetAngleOutput(), GEANGLE_OUTPUT_DMS);
    EXPECT_EQ(p.GetAngleDirection(), GEANGLE_DIRECTION_CCW);
    EXPECT_EQ(p.GetAngleCalculate(), GEANGLE_CALCULATE_POLAR);
    EXPECT_EQ(p.GetAngleOutputCount(), 2);
    EXPECT_EQ(p.GetAngleDirectionCount(), 2);
    EXPECT_EQ(p.GetAngleCalculateCount(), 7);
    EXPECT_EQ(p.GetAngleCalculate(6), GEANGLE_CALCULATE_INTERSECT_Y);
    // Seven entries have the indexes 0 to 6; an index past the end or below 0 gives 0 and not an
    // error.
    EXPECT_EQ(p.GetAngleCalculate(7), 0);
    EXPECT_EQ(p.GetAngleOutput(-1), 0);
}

TEST(CGEAngleProperty, TextsFromTheEnglishTable)
{
    struct Case
    {
        GEAngleCalculate code;
        const char* text;
    };
    // The last row holds a code outside the seven, which falls back to the text of the polar
    // angle.
    const Case cases[] = {{GEANGLE_CALCULATE_POLAR, "Polar Angle"},
                          {GEANGLE_CALCULATE_POLAR90, "90 - Polar Angle"},
                          {GEANGLE_CALCULATE_POLAR180, "180 - Polar Angle"},
                          {GEANGLE_CALCULATE_POLAR270, "270 - Polar Angle"},
                          {GEANGLE_CALCULATE_POLAR360, "360 - Polar Angle"},
                          {GEANGLE_CALCULATE_INTERSECT_X, "X Axis Intersecting Angle"},
                          {GEANGLE_CALCULATE_INTERSECT_Y, "Y Axis Intersecting Angle"},
                          {static_cast<GEAngleCalculate>(9), "Polar Angle"}};
    for (const Case& c : cases)
        EXPECT_EQ(CGEAngleProperty::GetAngleCalculateString(c.code), c.text) << c.code;
    EXPECT_EQ(CGEAngleProperty::GetAngleOutputString(GEANGLE_OUTPUT_DMS), "DMS");
    EXPECT_EQ(CGEAngleProperty::GetAngleOutputString(GEANGLE_OUTPUT_DECIMAL), "Decimal Degree");
    // An unknown output code gets the DMS text, the default one.
    EXPECT_EQ(CGEAngleProperty::GetAngleOutputString(static_cast<GEAngleOutput>(5)), "DMS");
    EXPECT_EQ(CGEAngleProperty::GetAngleDirectionString(GEANGLE_DIRECTION_CCW), "Counterclockwise");
    EXPECT_EQ(CGEAngleProperty::GetAngleDirectionString(GEANGLE_DIRECTION_CW), "Clockwise");
}

TEST(CGEAngleProperty, ComparisonAndAssignmentLookAtTheSelectionsOnly)
{
    CGEAngleProperty a;
    a.SetAngleOutput(GEANGLE_OUTPUT_DECIMAL);
    a.SetAngleCalculate(GEANGLE_CALCULATE_POLAR270);
    CGEAngleProperty b;
    b.SetAngleOutput(GEANGLE_OUTPUT_DECIMAL);
    b.SetAngleCalculate(GEANGLE_CALCULATE_POLAR270);
    // Empties the allowed lists but leaves the selections, so the two records still compare equal.
    b.RemoveAll();
    EXPECT_EQ(b.GetAngleCalculateCount(), 0);
    EXPECT_TRUE(a == b); // different allowed lists
    b.SetAngleDirection(GEANGLE_DIRECTION_CW);
    EXPECT_TRUE(a != b);

    // The lists of b were empty, so the seven entries found below come from the assignment, though
    // not as a copy of a's lists.
    b = a;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(b.GetAngleCalculateCount(), 7); // the target's lists are the defaults
    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<CGEAngleProperty> clone(a.GetClone());
    EXPECT_TRUE(*clone == a);
}

TEST(CGEAngleProperty, ArchiveRecord)
{
    CGEAngleProperty written;
    written.SetAngleOutput(GEANGLE_OUTPUT_DECIMAL);
    written.SetAngleDirection(GEANGLE_DIRECTION_CW);
    written.SetAngleCalculate(GEANGLE_CALCULATE_INTERSECT_X);
    CGEAngleProperty read;
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_TRUE(read == written);

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Angle Property");
    ASSERT_EQ(written.Write(e), 1);
    const char* attributes[] = {"Angle Output", "Angle Direction", "Angle Calculate"};
    const char* children[] = {"Angle Outputs", "Angle Directions", "Angle Calculates"};
    ASSERT_EQ(e->GetAttributeCount(), 3);
    ASSERT_EQ(e->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e->GetAttribute(i)->GetName(), attributes[i]);
        EXPECT_EQ(e->GetChild(i)->GetName(), children[i]);
    }
    EXPECT_EQ(e->GetChild(2)->GetAttributeCount(), 7);
    // List entries are stored as attributes named by their index, so the seventh is "6".
    EXPECT_EQ(e->GetChild(2)->GetAttribute(6)->GetName(), "6");

    // A read starts from the defaults: a stored list replaces the default one, missing values are 0.
    CLQArchiveElement* partial = archive.AddRootElement("Partial");
    CLQArchiveElement* outputs = partial->AddChild("Angle Outputs");
    // The name "7" does not place the entry: it is read as entry 0 of a list of one.
    WriteArchiveAttribute(outputs, "7", 1);
    // Starts with decimal output, so the DMS found after the read shows that old selections do not
    // survive it.
    CGEAngleProperty p = written;
    ASSERT_EQ(p.Read(partial), 1);
    EXPECT_EQ(p.GetAngleOutput(), GEANGLE_OUTPUT_DMS);
    EXPECT_EQ(p.GetAngleOutputCount(), 1);
    EXPECT_EQ(p.GetAngleOutput(0), GEANGLE_OUTPUT_DECIMAL);
    // The record has no list of calculations, so the default seven remain.
    EXPECT_EQ(p.GetAngleCalculateCount(), 7);
    EXPECT_EQ(p.Read(nullptr), 0);
}

} // namespace
