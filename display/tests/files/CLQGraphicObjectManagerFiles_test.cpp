/*
 * Saves graphic overlays from one manager and reads them into another, then checks which objects,
 * ids, nesting links and selections come back and which input leaves a manager as it was. The
 * fixture holds both managers and a temporary directory. Data travels either through the file at
 * Path() or through a CLQArchiveElement in memory, and the second way lets a test alter the tree
 * between Write and Read. Read answers 1 when it took the input and 0 when it refused it, so a
 * refusal is checked together with the content that had to stay.
 */
#include <lqdisplay/CLQGraphicObjectManager.h>

#include "LQOverlayTestSupport.h"

#include <lqdisplay/CLQGraphicObjectImage.h>
#include <lqdisplay/CLQGraphicObjectTextBox.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using lqoverlaytest::AddLength;
using lqoverlaytest::AddLine;

// A 2 x 2 bottom-up 24-bit packed DIB.
std::vector<BYTE> smallDib()
{
    // Two 24-bit pixels take 6 bytes, and a DIB row is padded to a multiple of 4, so a row is 8
    // bytes. The two rows make the 16 that the header gives as image size, and the whole block is
    // 40 + 16 = 56 bytes.
    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + 2 * 8);
    const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 2, 2, 1, 24, BI_RGB, 16, 0, 0, 0, 0};
    std::memcpy(dib.data(), &header, sizeof header);
    // The padding bytes are filled as well, so the later memcmp covers the block to its end. The
    // first byte after the header is 40 * 7 = 280, which wraps to 24.
    for (std::size_t i = sizeof header; i < dib.size(); ++i)
        dib[i] = static_cast<BYTE>(i * 7);
    return dib;
}

struct OverlayFile : ::testing::Test
{
    void SetUp() override { lqtest::TestApp(); }
    void TearDown() override
    {
        // Both managers are emptied while the whole fixture is still alive. Afterwards the members
        // go in reverse order of declaration: read, written, then the directory.
        written.RemoveAll();
        read.RemoveAll();
    }
    std::string Path() const { return dir.File("overlay.dat"); }

    lqtest::TempDir dir;
    CLQGraphicObjectManager written, read;
};

TEST_F(OverlayFile, UnfinishedObjectsLeaveGapsAndTheRestComesBackInOrderWithItsSelection)
{
    CLQGraphicObjectLine* first = AddLine(written, LQPointF(0, 0), LQPointF(10, 0));
    // One point does not finish a line, so this object holds index 1 in the manager but is left
    // out of the file.
    auto* open = new CLQGraphicObjectLine(&written);
    open->AddPoint(LQPointF(5, 5)); // still under creation
    written.AddObject(open);
    CLQGraphicObjectLine* third = AddLine(written, LQPointF(0, 20), LQPointF(30, 20));
    CLQGUIDArray selection;
    selection.Add(third->GetID());
    written.SelectObjects(selection);
    ASSERT_EQ(written.Write(CString(Path().c_str())), 1);

    CLQArchiveManager archive;
    ASSERT_GT(archive.Read(Path().c_str()), 0);
    CLQArchiveElement* root = archive.GetRootElement("");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetName(), CString("LQ Graphic Manager"));
    CLQArchiveElement* objects = root->GetChild("Graphic Manager")->GetChild("Objects");
    ASSERT_EQ(objects->GetChildCount(), 2);
    // A record is named after the object's index in the manager, not after a running count, so the
    // skipped object leaves "1" unused.
    EXPECT_EQ(objects->GetChild(0)->GetName(), CString("0"));
    EXPECT_EQ(objects->GetChild(1)->GetName(), CString("2"));

    ASSERT_EQ(read.Read(CString(Path().c_str())), 1);
    // Reading an overlay file also takes over the stored manager id.
    EXPECT_EQ(read.GetID(), written.GetID());
    // The gap closes on reading: the record named "2" becomes index 1.
    ASSERT_EQ(read.GetObjectCount(1), 2);
    EXPECT_EQ(read.GetObject(0)->GetID(), first->GetID());
    EXPECT_EQ(read.GetObject(1)->GetID(), third->GetID());
    EXPECT_EQ(read.GetObject(1)->GetPoint(1), LQPointF(30, 20));
    ASSERT_EQ(read.GetSelectedObjectCount(), 1);
    // The selection is stored by id, so it must resolve to the object the reading manager made,
    // not merely to an equal one.
    EXPECT_EQ(read.GetSelectedObject(0), read.GetObject(1));
}

// A cut overlay file once gave the shapes before the cut, and the next save lost the rest for good.
TEST_F(OverlayFile, DamagedFileIsRefusedWholeAndKeptAside)
{
    AddLine(written, LQPointF(0, 0), LQPointF(10, 0));
    AddLine(written, LQPointF(0, 20), LQPointF(30, 20));
    ASSERT_EQ(written.Write(CString(Path().c_str())), 1);
    CLQGraphicObjectLine* kept = AddLine(read, LQPointF(1, 1), LQPointF(2, 2));
    // The id is copied out, so the check below does not go through a pointer to an object that a
    // read may replace.
    const CLQGUID keptID = kept->GetID();
    lqtest::ExpectDamagedRefused(
        Path(), lqtest::FileText(Path()), [&] { return read.Read(CString(Path().c_str())) == 1; },
        [&] {
            // ASSERT leaves just this lambda when it fails, which is enough to keep GetObject(0)
            // off an empty manager.
            ASSERT_EQ(read.GetObjectCount(1), 1);
            EXPECT_EQ(read.GetObject(0)->GetID(), keptID);
        });
    // The intact file must have been read by now, and its two lines must have replaced the kept
    // one. Had they joined it, the count would be 3.
    EXPECT_EQ(read.GetObjectCount(1), 2);
}

TEST_F(OverlayFile, AnotherVersionOrNoManagerLeavesTheOverlayAndTellsNobody)
{
    AddLine(written, LQPointF(0, 0), LQPointF(10, 0));
    lqoverlaytest::Receiver receiver;
    // Attached after the line was added, so the notes start empty and whatever lands there comes
    // from the calls below.
    written.SetMSGReceiveWnd(&receiver);
    for (const float version : {1.5f, 0.0f}) {
        CLQArchiveElement element;
        ASSERT_EQ(written.Write(&element), 1);
        // The old attribute is removed before the new one is added, so a single "Version" is left
        // for Read to find.
        element.GetChild("Graphic Manager")->RemoveAttribute("Version");
        element.GetChild("Graphic Manager")->AddAttribute(CLQDataCell(version), "Version");
        EXPECT_EQ(written.Read(&element), 0) << version;
    }
    CLQArchiveElement empty;
    EXPECT_EQ(written.Read(&empty), 0);
    EXPECT_EQ(written.Read(CString(dir.File("missing.dat").c_str())), 0);
    EXPECT_EQ(written.GetObjectCount(1), 1);
    EXPECT_TRUE(receiver.notes.empty());
    // The manager belongs to the fixture and is emptied in TearDown, after the local receiver is
    // gone, so the window must be detached here.
    written.SetMSGReceiveWnd(nullptr);
}

TEST_F(OverlayFile, TextsImagesAndAnnotationsSurviveTheRoundTrip)
{
    auto* box = static_cast<CLQGraphicObjectTextBox*>(written.CreateObject(LQGUID_GRAPHIC_TEXTBOX));
    CString text("two\nlines");
    box->SetText(text);
    for (const LQPointF& p : {LQPointF(0, 0), LQPointF(40, 0), LQPointF(40, 20), LQPointF(0, 20)})
        box->AddPoint_Manual(p);
    // The corners were added one by one, and an object that is not finished would be skipped by
    // Write.
    box->SetFinished(1);
    written.AddObject(box);
    auto* image = static_cast<CLQGraphicObjectImage*>(written.CreateObject(LQGUID_GRAPHIC_IMAGE));
    const std::vector<BYTE> dib = smallDib();
    ASSERT_EQ(image->SetImage(dib.data(), dib.size()), 1);
    for (const LQPointF& p : {LQPointF(0, 0), LQPointF(2, 0), LQPointF(2, 2), LQPointF(0, 2)})
        image->AddPoint_Manual(p);
    image->SetFinished(1);
    written.AddObject(image);
    CLQGraphicObjectLine* line = AddLine(written, LQPointF(0, 0), LQPointF(100, 0));
    // The annotation becomes an object of the manager too, which makes four: box, image, line and
    // annotation.
    CLQDIMObjectBase* length = AddLength(written, line);
    ASSERT_TRUE(length);

    CLQArchiveElement element;
    ASSERT_EQ(written.Write(&element), 1);
    ASSERT_EQ(read.Read(&element), 1);
    ASSERT_EQ(read.GetObjectCount(1), 4);
    auto* readBox = dynamic_cast<CLQGraphicObjectTextBox*>(read.GetObject(0));
    ASSERT_TRUE(readBox);
    EXPECT_EQ(readBox->GetText(), text);
    auto* readImage = dynamic_cast<CLQGraphicObjectImage*>(read.GetObject(1));
    ASSERT_TRUE(readImage);
    // The sizes must agree before memcmp, which reads dib.size() bytes from both buffers.
    ASSERT_EQ(readImage->GetImageSize(), dib.size());
    EXPECT_EQ(std::memcmp(readImage->GetImage(), dib.data(), dib.size()), 0);
    // The annotation is nested in the line read, and follows it.
    CLQGraphicObjectBase* readLine = read.GetObject(2);
    ASSERT_EQ(readLine->GetNestedObjects().GetCount(), 1);
    EXPECT_EQ(readLine->GetNestedObjects()[0], read.GetObject(3));
    readLine->MoveOffset(LQPointF(0, 5));
    // The stand-off of 20 puts this point at (0, -20), and the line's move by 5 carries it to -15.
    // It moves only if the nested link leads to the live object.
    EXPECT_EQ(read.GetObject(3)->GetPoint(2), LQPointF(0, -15));
}

TEST_F(OverlayFile, DamagedNestingAndUnknownKindsAreDropped)
{
    CLQGraphicObjectLine* a = AddLine(written, LQPointF(0, 0), LQPointF(10, 0));
    CLQGraphicObjectLine* b = AddLine(written, LQPointF(0, 5), LQPointF(10, 5));
    CLQGUID nowhere;
    nowhere.Create();
    CLQGUIDArray ids;
    // The list names b twice with an id between them that no object has. Reading must reduce the
    // three entries to one.
    ids.Add(b->GetID());
    ids.Add(nowhere);
    ids.Add(b->GetID());
    a->SetNestedIDs(ids);
    ids.RemoveAll();
    ids.Add(a->GetID()); // closes a cycle
    b->SetNestedIDs(ids);
    // The parent named here contradicts a's list, so the reader has to choose between the two.
    b->SetParentID(nowhere);
    CLQArchiveElement element;
    ASSERT_EQ(written.Write(&element), 1);
    // A record whose shape id belongs to no known kind, added beside the two real ones. Read still
    // succeeds and leaves it out.
    CLQArchiveElement* unknown = element.GetChild("Graphic Manager")->GetChild("Objects")->AddChild("9");
    unknown->AddAttribute(CLQDataCell(GUID{1, 2, 3, {4}}), "Shape");

    ASSERT_EQ(read.Read(&element), 1);
    ASSERT_EQ(read.GetObjectCount(1), 2);
    CLQGraphicObjectBase* ra = read.GetObject(0);
    CLQGraphicObjectBase* rb = read.GetObject(1);
    ASSERT_EQ(ra->GetNestedIDs().GetCount(), 1);
    EXPECT_EQ(ra->GetNestedObjects()[0], rb);
    // The link from a to b is kept, so b's link back to a has to go, or moving either would never
    // end.
    EXPECT_EQ(rb->GetNestedIDs().GetCount(), 0);
    EXPECT_EQ(rb->GetParentID(), ra->GetID()); // the one that nests it, not the one named
    ra->MoveOffset(LQPointF(1, 1));            // ends, the cycle being gone
    // From (0, 5) by (1, 1), moved once. Had the duplicate entry survived, b would have moved
    // twice, to (2, 7).
    EXPECT_EQ(rb->GetPoint(0), LQPointF(1, 6));
    // With each nested object's parent the one that nests it, deleting reaches no freed object.
    read.DeleteAllObjects();
    EXPECT_EQ(read.GetObjectCount(1), 0);
}

} // namespace
