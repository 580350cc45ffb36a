#include <gaugeengine/CGEResultElement.h>

#include "EngineResultFixture.h"

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGENominalGeometry.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

namespace {

using ResultElementTest = EngineResults;

CGENominalSize* sizeOf(CGEResultElement& row) { return dynamic_cast<CGENominalSize*>(row.GetNominal()); }

CGENominalGeometry* geometryOf(CGEResultElement& row)
{
    return dynamic_cast<CGENominalGeometry*>(row.GetNominal());
}

TEST_F(ResultElementTest, OtolBarOfASizeRow)
{
    SetDecimals(3);
    struct Case
    {
        double measured;
        const char* text;
    };
    // Nominal 10, tolerances 0.1 each; thresholds are strict, so a ratio of exactly 0.5 is short.
    const Case cases[] = {{10.05, "|++"},  {10.08, "|++++"}, {10.02, "|+"},    {9.97, "--|"},
                          {9.92, "----|"}, {10.0, "|"},      {10.15, "0.050"}, {9.8, "-0.100"}};
    for (const Case& c : cases) {
        CGEResultElement row;
        sizeOf(row)->SetNominal(10.0);
        sizeOf(row)->SetUpperTolerance(0.1, 1);
        sizeOf(row)->SetMeasure(c.measured);
        EXPECT_EQ(row.GetStringOTOL(), c.text) << c.measured;
    }
}

TEST_F(ResultElementTest, OtolBarOfAGeometricRow)
{
    SetDecimals(3);
    struct Case
    {
        double zone;
        double error;
        const char* text;
    };
    const Case cases[] = {{0.05, 0.03, "|+++"}, {0.05, 0.0, "|"}, {0.0, 0.0, "|"}, {0.05, 0.06, "0.010"}};
    for (const Case& c : cases) {
        CGEResultElement row(nullptr, GEMC_NONE);
        geometryOf(row)->SetNominal(c.zone);
        geometryOf(row)->SetMeasure(c.error);
        EXPECT_EQ(row.GetStringOTOL(), c.text) << c.zone << " " << c.error;
    }
}

TEST_F(ResultElementTest, RowWithoutSupportIsNeitherJudgedNorShown)
{
    CGEResultElement row;
    sizeOf(row)->SetNominal(1.0);
    sizeOf(row)->SetUpperTolerance(0.1, 1);
    sizeOf(row)->SetMeasure(2.0);
    EXPECT_EQ(row.IsValid(), GERV_OUT);
    row.SetSupport(0);
    EXPECT_EQ(row.IsValid(), GERV_NONE);
    EXPECT_EQ(row.GetStringOTOL(), "");
}

TEST_F(ResultElementTest, Texts)
{
    SetDecimals(3);
    CGEResultElement position(nullptr, GEMC_NONE);
    EXPECT_EQ(position.GetStringEffectTolerance(), "RFS");
    position.SetMaterialCondition(GEMC_MMC);
    geometryOf(position)->SetNominal(0.05);
    geometryOf(position)->SetEffectMMCBonus(0.02);
    EXPECT_EQ(position.GetStringEffectTolerance(), "MMC 0.070");
    EXPECT_EQ(position.GetStringUpperTolerance(), "");

    CGEAngleProperty dms;
    CGEResultElement angle;
    sizeOf(angle)->SetAngleProperty(&dms);
    sizeOf(angle)->SetDMSNominal(CLQDMS(12, 30, 0));
    EXPECT_EQ(angle.GetStringNominal(), "12.30.0");
    sizeOf(angle)->SetDMSNominal(CLQDMS(-5, 0, 0));
    EXPECT_EQ(angle.GetStringNominal(), "-5.0.0");

    CGEResultElement length;
    sizeOf(length)->SetMeasure(2.5);
    EXPECT_EQ(length.GetStringMeasure(), "2.500");
}

TEST_F(ResultElementTest, RenamingNeedsAKnownId)
{
    CGEResultElement row;
    row.SetResultID(GEID_RESULT_RADIUS);
    row.SetName("Bore");
    EXPECT_NE(row.GetResultID(), CLQGUID(GEID_RESULT_RADIUS));
    EXPECT_EQ(row.GetName(), "Bore");

    // An id of no kind keeps its id, so the row does not lose the name it has.
    const CLQGUID stray(1);
    CGEResultElement other;
    other.SetResultID(stray);
    other.SetName("Lost");
    EXPECT_EQ(other.GetResultID(), stray);
}

TEST_F(ResultElementTest, CopyIsIndependentAndArchiveRoundTrips)
{
    CGEResultElement row;
    row.SetResultID(GEID_RESULT_DIAMETER);
    row.SetShowDiagram(1);
    sizeOf(row)->SetNominal(4.0);
    sizeOf(row)->SetMeasure(4.02);
    CGEResultElement copy(row);
    ASSERT_NE(copy.GetNominal(), row.GetNominal());
    EXPECT_EQ(copy.GetNominal()->GetParentElement(), &copy);
    EXPECT_TRUE(copy == row);

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Row");
    ASSERT_EQ(row.Write(e), 1);
    CGEResultElement read;
    ASSERT_EQ(read.Read(e), 1);
    EXPECT_TRUE(read == row);
    EXPECT_EQ(read.GetResultID(), CLQGUID(GEID_RESULT_DIAMETER));
    EXPECT_EQ(read.IsShowDiagram(), 1);

    // A nominal of neither type is refused.
    e->GetChild("Nominal")->RemoveAttribute("Nominal Type");
    e->GetChild("Nominal")->AddAttribute(CLQDataCell(7), "Nominal Type");
    EXPECT_EQ(read.Read(e), 0);
}

} // namespace
