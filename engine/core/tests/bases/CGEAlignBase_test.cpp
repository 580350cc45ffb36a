/*
 * Tests an alignment system made of a tool copy, a colour and a geometry datum: how it compares,
 * how it is assigned and how it survives an archive. The tests set up tools through one helper and
 * then change a single part at a time.
 */
#include <gaugeengine/CGEAlignBase.h>

#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

namespace {

CGETool namedTool(const CString& name)
{
    CGETool tool;
    tool.SetToolType(GETOOL_ALIGN);
    tool.SetName(name);
    return tool;
}

TEST(CGEAlignBase, EqualityNeedsToolCopiesAndIgnoresNameCase)
{
    CGEAlignBase a;
    // Without a tool even a comparison with itself is false.
    EXPECT_FALSE(a == a);
    CGETool upper = namedTool("PCS1");
    CGETool lower = namedTool("pcs1");
    a.SetAlignTool(&upper);
    CGEAlignBase b;
    b.SetAlignTool(&lower);
    // A new system picks its own colour, so the colour has to be matched before the names can
    // decide the result.
    b.SetPCSColor(a.GetPCSColor());
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == a);
    // Flipping the lowest bit guarantees a different colour, whatever the first one was.
    b.SetPCSColor(a.GetPCSColor() ^ 1u);
    EXPECT_TRUE(a != b);
    // With the colour equal again, only the rotation can cause the next inequality.
    b.SetPCSColor(a.GetPCSColor());
    b.GetGeometryDatum().SetXYRotation(1.0);
    EXPECT_TRUE(a != b);
}

TEST(CGEAlignBase, AssignmentKeepsTheOwnToolWhenTheOtherHasNone)
{
    CGETool tool = namedTool("PCS2");
    CGEAlignBase a;
    a.SetAlignTool(&tool);
    CGEAlignBase toolless;
    toolless.GetGeometryDatum().SetOrigin(LQPointD(1.0, 2.0));
    a = toolless;
    ASSERT_NE(a.GetAlignTool(), nullptr);
    EXPECT_EQ(a.GetAlignName(), "PCS2");
    EXPECT_EQ(a.GetGeometryDatum().GetOrigin(), LQPointD(1.0, 2.0));
    EXPECT_EQ(a.GetPCSColor(), toolless.GetPCSColor());
}

TEST(CGEAlignBase, NewSystemsGetOpaqueColoursOfTheirOwn)
{
    int differing = 0;
    CGEAlignBase first;
    for (int i = 0; i < 8; ++i) {
        CGEAlignBase next;
        EXPECT_EQ(next.GetPCSColor() & 0xFF000000u, 0u);
        // Two colours may coincide by chance, so one difference in eight tries is enough to pass.
        differing += next.GetPCSColor() != first.GetPCSColor();
    }
    EXPECT_GT(differing, 0);
}

TEST(CGEAlignBase, ArchiveRoundTrip)
{
    // An align tool's name comes back from the string table.
    CGETool tool = namedTool(CGEMapper::GetAlignName(CLQGUID(GEID_ALIGN_XY_ORIGIN)));
    // The ID must belong to the same alignment as the name, or the name looked up on reading would
    // differ from the written one.
    tool.SetToolID(GEID_ALIGN_XY_ORIGIN);
    CGEAlignBase written;
    written.SetAlignTool(&tool);
    written.GetGeometryDatum().SetOrigin(LQPointD(3.0, -4.0));
    written.GetGeometryDatum().SetXYRotation(45.0);
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Align");
    ASSERT_EQ(written.Write(e), 1);
    CGEAlignBase read;
    ASSERT_EQ(read.Read(e), 1);
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.GetAlignID(), tool.GetToolID());

    // Without a tool child the system gets a default tool copy.
    CLQArchiveManager bare;
    CGEAlignBase other;
    // An empty element still counts as a successful read.
    ASSERT_EQ(other.Read(bare.AddRootElement("Align")), 1);
    EXPECT_NE(other.GetAlignTool(), nullptr);
}

} // namespace
