#include <gaugeengine/CGEResultBase.h>

#include "EngineResultFixture.h"
#include "../bases/GETestMeasure.h"

#include <gaugeengine/CGENominalGeometry.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultArea.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultPtrArray.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/CLQArchiveManager.h>

#include <mfc/Exceptions.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using ResultTest = EngineResults;

CGENominalSize* sizeAt(CGEResultBase& result, int row)
{
    return dynamic_cast<CGENominalSize*>(result.GetResultElement(row)->GetNominal());
}

TEST_F(ResultTest, FactoryMakesTheNineKindsWithTheirRows)
{
    struct Case
    {
        GEResultType type;
        int rows;
        GUID id;
    };
    const Case cases[] = {{GERT_BASE, 0, GUID()},
                          {GERT_POINT, 4, GEID_RESULT_POINT},
                          {GERT_POLAR, 3, GEID_RESULT_POLAR_POINT},
                          {GERT_LENGTH, 1, GEID_RESULT_DISTANCE},
                          {GERT_AREA, 1, GEID_RESULT_AREA},
                          {GERT_ANGLE, 1, GEID_RESULT_ANGLE},
                          {GERT_DIFF, 3, GEID_RESULT_DISTANCE_DIFFERENCE},
                          {GERT_TOLERANCE, 1, GEID_RESULT_POSITION},
                          {GERT_PROFILE, 2, GEID_RESULT_PROFILE},
                          {GERT_CMIL_AREA, 1, GEID_RESULT_CIRCULAR_MIL}};
    for (const Case& c : cases) {
        std::unique_ptr<CGEResultBase> result(CGEResultBase::CreateResult(c.type));
        ASSERT_NE(result, nullptr) << c.type;
        EXPECT_EQ(result->GetResultType(), c.type);
        EXPECT_EQ(result->GetResultElementCount(), c.rows);
        EXPECT_EQ(result->GetResultID(), CLQGUID(c.id));
    }
    EXPECT_EQ(CGEResultBase::CreateResult(static_cast<GEResultType>(10)), nullptr);
    EXPECT_EQ(CGEResultBase::CreateResult(static_cast<GEResultType>(-1)), nullptr);
    CGEResultBase plain;
    EXPECT_THROW(plain.GetResultElement(0), CInvalidArgException);
}

TEST_F(ResultTest, TruePositionOfAPoint)
{
    SetDecimals(4);
    CGEResultPoint point(GEID_RESULT_POINT, nullptr, GEMC_NONE);
    sizeAt(point, CGEResultPoint::ROW_X)->SetNominal(10.0);
    sizeAt(point, CGEResultPoint::ROW_Y)->SetNominal(20.0);
    point.GetResultElement(CGEResultPoint::ROW_POSITION)->GetNominal()->SetNominal(0.2);
    point.SetPoint(LQPoint3D(10.03, 19.96, 5.0));
    EXPECT_NEAR(point.GetPosition(), 2.0 * std::sqrt(0.03 * 0.03 + 0.04 * 0.04), 1e-12);
    EXPECT_NEAR(point.GetPosition(), 0.1, 1e-12);
    // The Z row has no support: it takes no value and reads 0.
    EXPECT_DOUBLE_EQ(point.GetPoint().Z, 0.0);
    EXPECT_EQ(point.GetResultElement(CGEResultPoint::ROW_POSITION)->IsValid(), GERV_WITHIN);

    CGEResultPoint free;
    free.SetPoint(LQPoint3D(10.03, 19.96, 0.0));
    EXPECT_DOUBLE_EQ(free.GetPosition(), 0.0);
}

TEST_F(ResultTest, DecisionOverRows)
{
    CGEResultPoint point;
    sizeAt(point, 0)->SetNominal(1.0);
    sizeAt(point, 0)->SetUpperTolerance(0.1, 1);
    sizeAt(point, 1)->SetNominal(1.0);
    sizeAt(point, 1)->SetUpperTolerance(0.1, 1);
    // An unsupported row out of tolerance does not count.
    sizeAt(point, 2)->SetNominal(1.0);
    point.SetUse(1, 1, 0);
    point.SetPoint(LQPoint3D(1.0, 1.05, 9.0));
    EXPECT_EQ(point.IsValid(), GERV_WITHIN);
    point.SetPoint(LQPoint3D(1.0, 1.5, 0.0));
    EXPECT_EQ(point.IsValid(), GERV_OUT);
    CGEResultLength untouched;
    EXPECT_EQ(untouched.IsValid(), GERV_NONE);
}

TEST_F(ResultTest, SingleRowTakesTheResultId)
{
    CGEResultLength radius(GEID_RESULT_RADIUS, nullptr);
    EXPECT_EQ(radius.GetResultElement(0)->GetResultID(), CLQGUID(GEID_RESULT_RADIUS));
    CGEResultPoint centre(GEID_RESULT_CENTER_POINT, nullptr, GEMC_MMC);
    EXPECT_EQ(centre.GetResultElement(0)->GetResultID(), CLQGUID(GEID_RESULT_X));
    EXPECT_EQ(centre.GetResultElement(CGEResultPoint::ROW_POSITION)->GetMaterialCondition(), GEMC_MMC);
}

TEST_F(ResultTest, ChangesRouteToTheHooksOfTheRowsKind)
{
    GETestMeasure measure(GEID_MEASURE_RECTANGLE, 1, 4);
    CGEResultLength width(GEID_RESULT_WIDTH, &measure);
    CGEResultLength height(GEID_RESULT_HEIGHT, &measure);
    CGEResultLength radius(GEID_RESULT_RADIUS, &measure);
    CGEResultLength length(GEID_RESULT_LENGTH, &measure);
    CGEResultArea area(GEID_RESULT_AREA, &measure);
    sizeAt(width, 0)->SetNominal(3.0);
    sizeAt(height, 0)->SetNominal(2.0);
    sizeAt(height, 0)->SetUpperTolerance(0.1, 0);
    sizeAt(radius, 0)->SetNominal(1.0);
    sizeAt(length, 0)->SetNominal(7.0);
    sizeAt(area, 0)->SetLowerTolerance(0.5, 0);
    sizeAt(area, 0)->SetUseBonus(1);
    sizeAt(area, 0)->SetMMC();
    const std::vector<std::string> expected = {"WidthNominal",  "HeightNominal", "HeightUpper",
                                               "RadiusNominal", "AreaLower",     "MMCBonus"};
    EXPECT_EQ(measure.hooks, expected);

    measure.hooks.clear();
    CGEResultPoint point(GEID_RESULT_POINT, &measure, GEMC_NOT_SET);
    sizeAt(point, CGEResultPoint::ROW_Y)->SetNominal(2.0);
    sizeAt(point, CGEResultPoint::ROW_X)->SetNominal(1.0);
    // Each coordinate goes on with the other's current nominal.
    const std::vector<std::string> points = {"Point 0.000000 2.000000", "Point 1.000000 2.000000"};
    EXPECT_EQ(measure.hooks, points);
}

TEST_F(ResultTest, ListSkipsUnknownKindsAndCopiesAreClones)
{
    CGEResultLength diameter(GEID_RESULT_DIAMETER, nullptr);
    CGEResultPoint point;
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Results");
    diameter.Write(e->AddChild("0"));
    e->AddChild("1")->AddAttribute(CLQDataCell(12), "Type");
    point.Write(e->AddChild("2"));

    CGEResultPtrArray read;
    ASSERT_EQ(read.Read(e), 1);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read[0]->GetResultType(), GERT_LENGTH);
    EXPECT_EQ(read[0]->GetResultElement(0)->GetResultID(), CLQGUID(GEID_RESULT_DIAMETER));
    EXPECT_EQ(read[1]->GetResultType(), GERT_POINT);
    EXPECT_EQ(read[1]->GetResultElement(0)->GetParentResult(), read[1]);

    CGEResultPtrArray copy;
    copy = read;
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_NE(copy[0], read[0]);
    EXPECT_EQ(copy[0]->GetResultElement(0)->GetParentResult(), copy[0]);
}

TEST_F(ResultTest, CopyPropertyNeedsTheSameRows)
{
    CGEResultPoint point;
    CGEResultLength length;
    sizeAt(length, 0)->SetNominal(5.0);
    EXPECT_EQ(point.CopyProperty(&length), 0);
    EXPECT_EQ(point.CopyProperty(nullptr), 0);
    EXPECT_FALSE(point.GetResultElement(0)->GetNominal()->IsSetNominal());

    CGEResultLength other(GEID_RESULT_RADIUS, nullptr);
    sizeAt(other, 0)->SetMeasure(4.9);
    ASSERT_EQ(other.CopyProperty(&length), 1);
    EXPECT_DOUBLE_EQ(sizeAt(other, 0)->GetNominal(), 5.0);
    EXPECT_DOUBLE_EQ(sizeAt(other, 0)->GetMeasure(), 4.9);
    EXPECT_EQ(other.GetResultID(), CLQGUID(GEID_RESULT_DISTANCE));
}

} // namespace
