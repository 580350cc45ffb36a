#include <lqmath/CLQGeometryDatum.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

namespace {

TEST(CLQGeometryDatum, DefaultLeavesPointsAlone)
{
    CLQGeometryDatum datum;
    EXPECT_EQ(datum.IsIdentity(), 1);
    LQPoint3D p(12.25, -3.5, 7.0);
    datum.TransformPoint(p);
    EXPECT_EQ(p.X, 12.25);
    EXPECT_EQ(p.Y, -3.5);
    EXPECT_EQ(p.Z, 7.0);
    datum.InverseTransformPoint(p);
    EXPECT_EQ(p.X, 12.25);
}

TEST(CLQGeometryDatum, TransformAndInverse)
{
    CLQGeometryDatum datum;
    datum.SetOrigin(LQPointD(10.0, 20.0));
    datum.SetXYRotation(90.0);
    datum.SetZOrigin(5.0);
    EXPECT_EQ(datum.IsIdentity(), 0);

    // The system's X axis points along device +y: a point one unit up that axis is (1, 0) in the system.
    LQPoint3D p(10.0, 21.0, 6.0);
    datum.TransformPoint(p);
    EXPECT_NEAR(p.X, 1.0, 1e-12);
    EXPECT_NEAR(p.Y, 0.0, 1e-12);
    EXPECT_EQ(p.Z, 1.0);

    datum.SetXYRotation(33.3);
    LQPoint3DArray points;
    points.Add(LQPoint3D(12.345678, -98.7654, 0.125));
    points.Add(LQPoint3D(-0.001, 50.0, -3.0));
    const LQPoint3DArray original = points;
    datum.TransformPoints(points);
    EXPECT_GT(std::abs(points[0].X - original[0].X), 1.0);
    datum.InverseTransformPoints(points);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        EXPECT_NEAR(points[i].X, original[i].X, 1e-12);
        EXPECT_NEAR(points[i].Y, original[i].Y, 1e-12);
        EXPECT_NEAR(points[i].Z, original[i].Z, 1e-12);
    }
    double angle = 40.0;
    datum.TransformAngle(angle);
    EXPECT_NEAR(angle, 6.7, 1e-12);
}

TEST(CLQGeometryDatum, CompareAssignAndArchive)
{
    CLQGeometryDatum datum;
    datum.SetOrigin(LQPointD(-1.5, 2.25));
    datum.SetXYRotation(-12.5);
    datum.SetZOrigin(0.75);
    CLQGeometryDatum copy;
    EXPECT_NE(copy, datum);
    copy = datum;
    EXPECT_EQ(copy, datum);

    CLQArchiveManager archive;
    CLQArchiveElement* element = archive.AddRootElement("Geometry Datum");
    ASSERT_EQ(datum.Write(element), 1);
    ASSERT_EQ(element->GetAttributeCount(), 3);
    EXPECT_EQ(element->GetAttribute(0)->GetName(), "Origin");
    EXPECT_EQ(element->GetAttribute(1)->GetName(), "XY Rotation");
    EXPECT_EQ(element->GetAttribute(2)->GetName(), "Z Origin");
    CLQGeometryDatum back;
    ASSERT_EQ(back.Read(element), 1);
    EXPECT_EQ(back, datum);

    // Missing and too short attributes leave their fields.
    CLQArchiveElement* partial = archive.AddRootElement("Partial");
    partial->AddAttribute(CLQDataCell(7), "XY Rotation");
    CLQGeometryDatum kept = datum;
    ASSERT_EQ(kept.Read(partial), 1);
    EXPECT_EQ(kept, datum);
    EXPECT_EQ(kept.Read(nullptr), 0);
    EXPECT_EQ(datum.Write(nullptr), 0);
}

} // namespace
