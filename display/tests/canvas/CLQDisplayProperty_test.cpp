/*
 * Checks the settings classes of the canvas: stored values survive a round trip, absent or
 * mistyped attributes leave fields alone, and flags such as the default outside colour follow from
 * the colour that was set. Comparison with == is the main yardstick, so a field it skips, like the
 * zoom scale list, is checked by its getter. The classes differ when their child element is
 * absent: the navigator's read fails, while the cross hair's and the display's succeed.
 */
#include <lqdisplay/CLQCrossHairProperty.h>
#include <lqdisplay/CLQDisplayProperty.h>
#include <lqdisplay/CLQNavigatorProperty.h>
#include <lqdisplay/CLQZoomProperty.h>
#include <lqdisplay/LQColor.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <memory>

TEST(CLQDisplayProperty, WrittenToAFileAndReadBackItComparesEqual)
{
    CLQDisplayProperty written;
    written.SetZoomScale(2.5f);
    written.SetCanvasSize(LQSize(640, 480));
    written.SetBKOutsideColor(RGB(1, 2, 3));
    written.SetAutoSave(1);
    lqtest::TempDir dir;
    {
        CLQArchiveManager archive;
        ASSERT_TRUE(written.Write(archive.AddRootElement("Settings")));
        ASSERT_TRUE(archive.Write(dir.File("view.pff").c_str()));
    }
    // A second manager reads the file after the writing one is gone, so the values can only come
    // from disk.
    CLQArchiveManager archive;
    ASSERT_TRUE(archive.Read(dir.File("view.pff").c_str()));
    CLQDisplayProperty read;
    EXPECT_EQ(read.Read(archive.GetRootElement("Settings")), 1);
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.IsBKDefaultOutside(), 0);

    std::unique_ptr<CLQDisplayProperty> clone(read.GetClone());
    EXPECT_TRUE(*clone == written);
    // One changed field must turn both operators, which also shows that the zoom step takes part
    // in the comparison.
    clone->SetZoomStep(0.2f);
    EXPECT_EQ(*clone == written, 0);
    EXPECT_EQ(*clone != written, 1);
}

TEST(CLQDisplayProperty, MissingOrMistypedAttributesLeaveTheFields)
{
    CLQArchiveElement root;
    CLQDisplayProperty p;
    // An empty root is no error: the read succeeds and the defaults stay.
    EXPECT_EQ(p.Read(&root), 1);
    EXPECT_TRUE(p == CLQDisplayProperty());
    CLQArchiveElement* image = root.AddChild("Image Window Property");
    image->AddAttribute(CLQDataCell(CString("sixteen")), "Zoom Max");
    image->AddAttribute(CLQDataCell(4.0f), "Zoom Scale");
    // The text under "Zoom Max" is skipped and the field keeps 16, but the valid scale beside it
    // is still taken.
    EXPECT_EQ(p.Read(&root), 1);
    EXPECT_EQ(p.GetZoomMax(), 16.0f);
    EXPECT_EQ(p.GetZoomScale(), 4.0f);
}

TEST(CLQDisplayProperty, OutsideColourTracksTheDefaultFlag)
{
    CLQDisplayProperty p;
    // The flag is worked out from the colour: this grey is the default one, and setting another
    // colour clears the flag.
    p.SetBKOutsideColor(RGB(128, 128, 128));
    EXPECT_EQ(p.IsBKDefaultOutside(), 1);
    p.SetBKOutsideColor(RGB(0, 0, 0));
    EXPECT_EQ(p.IsBKDefaultOutside(), 0);
}

TEST(CLQZoomProperty, ScalesByIndexAndTheListIsNeitherStoredNorCopied)
{
    CLQZoomProperty z;
    struct Case
    {
        int index;
        int scale;
    };
    // Index 0 means scale 2, and so on up to index 8 with 10. The indexes 9 and -1 lie outside the
    // list and, coming after 8, still give 10.
    for (const Case c : {Case{1, 3}, Case{0, 2}, Case{8, 10}, Case{9, 10}, Case{-1, 10}}) {
        z.SetZoomIndex(c.index);
        EXPECT_EQ(z.GetZoomScale(), c.scale) << c.index;
    }
    CLQArchiveElement root;
    z.SetZoomIndex(4);
    ASSERT_EQ(z.Write(&root), 1);
    CLQZoomProperty read;
    ASSERT_EQ(read.Read(&root), 1);
    // Reading twice shows that the list is not appended to: it must hold 9 scales, not 18.
    ASSERT_EQ(read.Read(&root), 1);
    EXPECT_EQ(read.GetZoomScales().GetCount(), 9);
    EXPECT_TRUE(read == z);

    // Assignment and copy construction differ here: the assigned object keeps its own nine default
    // scales, while the copy-constructed one takes over the changed list with 42.
    CLQZoomProperty changed;
    changed.GetZoomScales().RemoveAll();
    changed.GetZoomScales().Add(42);
    CLQZoomProperty assigned;
    assigned = changed;
    ASSERT_EQ(assigned.GetZoomScales().GetCount(), 9);
    EXPECT_EQ(assigned.GetZoomScales()[0], 2);
    EXPECT_EQ(CLQZoomProperty(changed).GetZoomScales()[0], 42);

    // XOR drawing follows from the line colour: opaque black turns it on, the half-transparent red
    // does not.
    z.SetLineColor(0x80FF0000);
    EXPECT_EQ(z.IsLineXOR(), 0);
    z.SetLineColor(0xFF000000);
    EXPECT_EQ(z.IsLineXOR(), 1);
}

TEST(CLQNavigatorProperty, ReadWithoutItsChildFailsAndChangesNothing)
{
    CLQNavigatorProperty n;
    n.SetBorderColor(RGB(0, 255, 0));
    EXPECT_EQ(n.IsDefaultBorder(), 0);
    CLQArchiveElement empty;
    EXPECT_EQ(n.Read(&empty), 0);
    // The failed read must not reset the colour set before it.
    EXPECT_EQ(n.GetBorderColor(), RGB(0, 255, 0));
    CLQArchiveElement root;
    ASSERT_EQ(n.Write(&root), 1);
    CLQNavigatorProperty read;
    EXPECT_EQ(read.Read(&root), 1);
    EXPECT_TRUE(read == n);
}

TEST(CLQCrossHairProperty, RoundTripAndAbsentChild)
{
    CLQCrossHairProperty c;
    c.SetCenterOffset(LQPointF(1.5f, -2.0f));
    c.SetDiagonalAngle(30);
    CLQArchiveElement root;
    ASSERT_EQ(c.Write(&root), 1);
    CLQCrossHairProperty read;
    EXPECT_EQ(read.Read(&root), 1);
    EXPECT_TRUE(read == c);
    CLQArchiveElement empty;
    // An absent child counts as success here and keeps the fields that were just read.
    EXPECT_EQ(read.Read(&empty), 1);
    EXPECT_TRUE(read == c);
}

TEST(LQColor, AssignmentsKeepTheValue)
{
    LQColor c;
    // A default colour is opaque black, not zero.
    EXPECT_EQ(c.GetValue(), 0xFF000000u);
    c = Gdiplus::ARGB(0x80FF0000);
    EXPECT_EQ(c.GetValue(), 0x80FF0000u);
    // 0x80 is alpha 128. The second colour differs in alpha alone, so alpha has to take part in
    // the comparison.
    EXPECT_TRUE(c == Gdiplus::Color(128, 255, 0, 0));
    EXPECT_TRUE(c != Gdiplus::Color(255, 255, 0, 0));
}
