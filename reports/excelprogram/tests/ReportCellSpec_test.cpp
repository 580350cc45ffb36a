/*
 * Checks how a cell text from a report is split into sheet, cell or range and scale, which of the
 * results count as usable, and how an image is fitted into a rectangle. Parsing and judging are
 * separate steps: Parse returns a spec even for bad text, and Usable then refuses it.
 */
#include "ReportCellSpec.h"

#include <gtest/gtest.h>

TEST(ReportCellSpec, Parse)
{
    struct Case
    {
        const char* text;
        int kind;
        const char* cell;
        const char* sheet;
        float scale;
    };
    // The first "!" ends the sheet name, so "a!b!C1" gives sheet a and cell b!C1. After a colon, a
    // percentage sets the scale, other text makes a range, and nothing leaves a single cell. A
    // percentage without a number gives 0.
    const Case cases[] = {
        {"B3", ReportCellSpec::kSingle, "B3", "", 1.0f},
        {"B3:", ReportCellSpec::kSingle, "B3", "", 1.0f},
        {"B3:D8", ReportCellSpec::kRange, "B3:D8", "", 1.0f},
        {"B3:50%", ReportCellSpec::kSingle, "B3", "", 0.5f},
        {"Data!B2", ReportCellSpec::kSingle, "B2", "Data", 1.0f},
        {"Data!A1:C2", ReportCellSpec::kRange, "A1:C2", "Data", 1.0f},
        {"a!b!C1", ReportCellSpec::kSingle, "b!C1", "a", 1.0f},
        {"A1:x%", ReportCellSpec::kSingle, "A1", "", 0.0f},
        {"", ReportCellSpec::kSingle, "", "", 1.0f},
    };
    for (const Case& c : cases) {
        const ReportCellSpec spec = ReportCellSpec::Parse(c.text);
        EXPECT_EQ(spec.kind, c.kind) << c.text;
        EXPECT_EQ(spec.cell, c.cell) << c.text;
        EXPECT_EQ(spec.sheet, c.sheet) << c.text;
        EXPECT_FLOAT_EQ(spec.scale, c.scale) << c.text;
    }
}

TEST(ReportCellSpec, UsableOnlyWithRealCellsAndSheetNames)
{
    // IV65536 is the last cell of a sheet of 256 columns and 65536 rows; IW1 below is one column
    // too far.
    for (const char* text : {"B3", "Data!B3:D8", "A1:50%", "IV65536"})
        EXPECT_TRUE(ReportCellSpec::Parse(text).Usable()) << text;
    for (const char* text : {"", "Data!", "B", "IW1", "a!b!C1", "x:y!A1", "A1:B", "B3 "})
        EXPECT_FALSE(ReportCellSpec::Parse(text).Usable()) << text;
}

TEST(ReportCellSpec, FitImageKeepsProportionsAndCentres)
{
    struct Case
    {
        int w, h;
        lqexcel::PointRect cell, fitted;
    };
    // The smaller ratio wins: 400 x 200 into 150 x 60 scales by min(0.375, 0.3) to 120 x 60, and
    // left becomes 10 + (150 - 120) / 2 = 25. A zero image or cell width gives an all-zero
    // rectangle, position included.
    const Case cases[] = {
        {400, 200, {10, 20, 150, 60}, {25, 20, 120, 60}}, {200, 400, {0, 0, 100, 100}, {25, 0, 50, 100}},
        {100, 100, {0, 0, 100, 100}, {0, 0, 100, 100}},   {0, 200, {10, 20, 150, 60}, {0, 0, 0, 0}},
        {400, 200, {10, 20, 0, 60}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const lqexcel::PointRect r = FitImage(c.w, c.h, c.cell);
        EXPECT_FLOAT_EQ(static_cast<float>(r.left), static_cast<float>(c.fitted.left));
        EXPECT_FLOAT_EQ(static_cast<float>(r.top), static_cast<float>(c.fitted.top));
        EXPECT_FLOAT_EQ(static_cast<float>(r.width), static_cast<float>(c.fitted.width));
        EXPECT_FLOAT_EQ(static_cast<float>(r.height), static_cast<float>(c.fitted.height));
    }
}
