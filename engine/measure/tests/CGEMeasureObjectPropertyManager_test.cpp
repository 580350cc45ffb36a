/*
 * Checks that the property manager writes its table followed by an empty marker child and refuses
 * to read an element without that marker, and that assigning one measure object manager to another
 * carries the view settings over.
 */
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>

#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

namespace {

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
    // The qualified call writes the base class part alone, which produces an element with the
    // table but no marker.
    manager.CLQGraphicObjectPropertyManager::Write(old);
    EXPECT_EQ(read.Read(old), 0); // no marker
    EXPECT_EQ(read.Read(nullptr), 0);
    EXPECT_EQ(manager.Write(nullptr), 0);
}

TEST(CGEMeasureObjectManager, ViewSettingsAreCopied)
{
    CGEMeasureObjectManager& manager = GetGEMeasureObjectManager();
    // The accessor must return the same object on each call.
    EXPECT_EQ(&manager, &GetGEMeasureObjectManager());
    CGEMeasureObjectManager other;
    other.SetUPP(0.25);
    other.SetMeasuresMBR(LQRectF(1.f, 2.f, 3.f, 4.f));
    other.SetDXFTheta(30.0);
    CGEMeasureObjectManager copy;
    copy = other;
    EXPECT_EQ(copy.GetUPP(), 0.25);
    // The third rectangle argument is a width: as a right edge, 3 would give a width of 2 from the
    // left edge at 1.
    EXPECT_EQ(copy.GetMeasuresMBR().Width, 3.f);
    EXPECT_EQ(copy.GetDXFTheta(), 30.0);
    // An identifier with no creator gives a null pointer, the case CreateRelation handles after
    // its own call.
    EXPECT_EQ(copy.CreateMeasure(CLQGUID(1)), nullptr);
    EXPECT_EQ(copy.GetMeasure(nullptr), nullptr);
}

} // namespace
