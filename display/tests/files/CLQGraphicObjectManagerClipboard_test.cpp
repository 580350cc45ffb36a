/*
 * Sends selected objects through the system clipboard and back, and checks which format a paste
 * prefers and what it leaves behind when the data is unusable. The fixture gives each of its tests
 * an empty clipboard and a manager whose notifications are collected by a receiver, so both the
 * resulting objects and the order of messages can be compared. A result of 1 also covers having
 * nothing to copy or paste, while 0 means that clipboard data was found but could not be turned
 * into objects. The last test bypasses the clipboard and hands bytes straight to the archive
 * reader.
 */
#include <lqdisplay/CLQGraphicObjectManager.h>

#include "LQOverlayTestSupport.h"

#include <lqdisplay/CLQGraphicObjectImage.h>
#include <lqdisplay/CLQGraphicObjectTextBox.h>

#include <lqbase/CLQClipboard.h>

#include <testsupport/TestApp.h>

#include <win32/Clipboard.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using lqoverlaytest::AddLength;
using lqoverlaytest::AddLine;
using lqoverlaytest::Receiver;

// Puts every (format, bytes) pair on the clipboard at once, as another program may.
void putOnClipboard(const std::vector<std::pair<UINT, std::string>>& forms)
{
    // A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Formats left from an earlier copy would otherwise stay beside the new ones and could be
    // picked by the paste.
    EmptyClipboard();
    for (const auto& [format, bytes] : forms) {
        // The clipboard takes movable global memory, which has to be locked to get a pointer for
        // the copy and unlocked before it is handed over.
        HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::memcpy(GlobalLock(mem), bytes.data(), bytes.size());
        GlobalUnlock(mem);
        // Once this succeeds the system owns the block, so it is not freed here.
        SetClipboardData(format, mem);
    }
    CloseClipboard();
}

// Registering the same name again yields the same format number, so this matches the format
// CopyToClipboard writes.
UINT privateFormat() { return RegisterClipboardFormatA("LQ Graphic Manager"); }

// The clipboard is shared by the whole session and outlives a test, so it is emptied both before
// and after each one.
struct Clipboard : ::testing::Test
{
    void SetUp() override
    {
        lqtest::TestApp();
        CLQClipboard::Empty();
        manager.SetMSGReceiveWnd(&receiver);
    }
    void TearDown() override
    {
        // The receiver is detached before the objects go, so their removal sends it nothing.
        manager.SetMSGReceiveWnd(nullptr);
        manager.RemoveAll();
        CLQClipboard::Empty();
    }
    // A line with a length annotation, both selected.
    void AddSelectedLineWithLength()
    {
        line = AddLine(manager, LQPointF(0, 0), LQPointF(100, 0));
        length = AddLength(manager, line);
        ASSERT_TRUE(length);
        CLQGUIDArray ids;
        ids.Add(line->GetID());
        ids.Add(length->GetID());
        manager.SelectObjects(ids);
    }

    // Declared first, so it is constructed before the receiver and the manager and destroyed after
    // them.
    lqoverlaytest::AppFirst app;
    Receiver receiver;
    CLQGraphicObjectManager manager;
    // Both pointers are set only by AddSelectedLineWithLength and stay null in tests that do not
    // call it. They refer to objects held by the manager.
    CLQGraphicObjectLine* line = nullptr;
    CLQDIMObjectBase* length = nullptr;
};

TEST_F(Clipboard, CopyWithoutSelectionLeavesTheClipboardAlone)
{
    CLQClipboard clipboard;
    ASSERT_EQ(clipboard.SetText("keep"), 1);
    // Copying without a selection counts as success, yet the text put there beforehand must
    // survive, so the clipboard may not be emptied first.
    EXPECT_EQ(manager.CopyToClipboard(), 1);
    CString text;
    clipboard.GetText(text);
    EXPECT_EQ(text, CString("keep"));
    EXPECT_EQ(manager.IsClipboardAvailable(), 0);
}

TEST_F(Clipboard, CopiedObjectsPasteTwiceAsNewSetsMovedAndNestedInTheirPastedShapes)
{
    AddSelectedLineWithLength();
    ASSERT_EQ(manager.CopyToClipboard(), 1);
    EXPECT_EQ(manager.IsClipboardAvailable(), 1);
    EXPECT_EQ(CLQClipboard::IsAvailable(CF_TEXT), 0);
    EXPECT_EQ(CLQClipboard::IsAvailable(CF_DIB), 0);

    // The list grows with each paste, so the second set is compared with the first pasted set as
    // well as with the originals.
    std::vector<CLQGUID> seen{line->GetID(), length->GetID()};
    for (int paste = 1; paste <= 2; ++paste) {
        receiver.notes.clear();
        ASSERT_EQ(manager.PasteFromClipboard(), 1);
        // New objects are appended in pairs: the first paste gives 4 objects with the new ones at
        // 2 and 3, the second gives 6 with them at 4 and 5.
        ASSERT_EQ(manager.GetObjectCount(1), 2 + 2 * paste);
        CLQGraphicObjectBase* pastedLine = manager.GetObject(2 * paste);
        CLQGraphicObjectBase* pastedLength = manager.GetObject(2 * paste + 1);
        for (CLQGraphicObjectBase* o : {pastedLine, pastedLength}) {
            for (const CLQGUID& id : seen)
                EXPECT_FALSE(o->GetID() == id);
            seen.push_back(o->GetID());
        }
        // Each paste is shifted by (10, 10) from the copied position, so the annotation's point
        // (0, -20) becomes (10, -10). The shift does not add up over repeated pastes.
        EXPECT_EQ(pastedLine->GetPoint(0), LQPointF(10, 10));
        EXPECT_EQ(pastedLength->GetPoint(2), LQPointF(10, -10));
        // The parent id has to be translated to the new line's id; keeping the copied one would
        // tie the pasted annotation to the original line.
        EXPECT_EQ(pastedLength->GetParentID(), pastedLine->GetID());
        ASSERT_EQ(pastedLine->GetNestedObjects().GetCount(), 1);
        EXPECT_EQ(pastedLine->GetNestedObjects()[0], pastedLength);
        EXPECT_EQ(manager.GetSelectedObjectCount(), 2);
        // The old selection is dropped first and the new one announced last, with one message of
        // each kind for the whole set and not one per object.
        EXPECT_EQ(receiver.Messages(),
                  (std::vector<UINT>{LQGOM_UNSELECTED, LQGOM_CREATING, LQGOM_CREATED, LQGOM_SELECTED}));
        EXPECT_EQ(receiver.notes[1].lParam, 1);
        EXPECT_EQ(receiver.notes[2].count, 2);
    }
    // Moving a pasted shape carries its own annotation and leaves the original alone.
    manager.GetObject(2)->MoveOffset(LQPointF(0, 5));
    EXPECT_EQ(manager.GetObject(3)->GetPoint(2), LQPointF(10, -5));
    EXPECT_EQ(length->GetPoint(2), LQPointF(0, -20));
    EXPECT_EQ(manager.IsModified(), 1);
    EXPECT_EQ(CLQGraphicObjectManager::IsClipboardPasteMode(), 0);
}

TEST_F(Clipboard, CutRemovesWhatWasCopied)
{
    AddSelectedLineWithLength();
    EXPECT_EQ(manager.CutToClipboard(), 1);
    EXPECT_EQ(manager.GetObjectCount(1), 0);
    // The objects now exist only in the clipboard data, so this paste proves that the copy was
    // taken before the removal.
    EXPECT_EQ(manager.PasteFromClipboard(), 1);
    EXPECT_EQ(manager.GetObjectCount(1), 2);
}

TEST_F(Clipboard, TextWinsOverThePrivateFormat)
{
    AddSelectedLineWithLength();
    ASSERT_EQ(manager.CopyToClipboard(), 1);
    void* data = nullptr;
    UINT size = 0;
    CLQClipboard clipboard;
    ASSERT_EQ(clipboard.GetUserData(privateFormat(), data, size), 1);
    // The length 6 includes the terminating null that CF_TEXT data carries. The private bytes are
    // copied into a string while the argument is built, which is before the helper empties the
    // clipboard.
    putOnClipboard({{CF_TEXT, std::string("hello", 6)},
                    {privateFormat(), std::string(static_cast<const char*>(data), size)}});
    receiver.notes.clear();
    ASSERT_EQ(manager.PasteFromClipboard(), 1);
    // Two originals and one text box make 3; a paste of the private format would have made 4.
    ASSERT_EQ(manager.GetObjectCount(1), 3);
    auto* box = dynamic_cast<CLQGraphicObjectTextBox*>(manager.GetObject(2));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetText(), CString("hello"));
    EXPECT_EQ(box->IsFinished(), 1);
    EXPECT_EQ(box->GetPointCount(), 4);
    EXPECT_EQ(receiver.Messages(), (std::vector<UINT>{LQGOM_CREATING, LQGOM_CREATED}));
}

TEST_F(Clipboard, ABitmapPastesAsAnImageCentredOnTheView)
{
    // The pixels are 4 rows of 4 bytes at 8 bits each. The header states one used colour, so a
    // single 4-byte entry is inserted between header and pixels, giving 40 + 4 + 16 = 60 bytes.
    // The negative height marks the rows as stored top-down.
    std::string dib(sizeof(BITMAPINFOHEADER) + 4 * 4, '\0');
    const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 4, -4, 1, 8, BI_RGB, 0, 0, 0, 1, 0};
    std::memcpy(dib.data(), &header, sizeof header);
    dib.insert(sizeof header, std::string("\x10\x20\x30\x00", 4)); // the one colour
    putOnClipboard({{CF_DIB, dib}});
    ASSERT_EQ(manager.PasteFromClipboard(), 1);
    ASSERT_EQ(manager.GetObjectCount(1), 1);
    auto* image = dynamic_cast<CLQGraphicObjectImage*>(manager.GetObject(0));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetImageSize(), dib.size());
    // An image of 4 by 4 centred on (0, 0) reaches from (-2, -2) to (2, 2).
    EXPECT_EQ(image->GetPoint(0), LQPointF(-2, -2));
    EXPECT_EQ(image->GetPoint(2), LQPointF(2, 2));

    // A header claiming more pixels than the block holds ends the paste.
    putOnClipboard({{CF_DIB, dib.substr(0, dib.size() - 5)}});
    // Five bytes less leave 11 of the 16 pixel bytes. The paste fails without adding an object,
    // and the earlier image stays.
    EXPECT_EQ(manager.PasteFromClipboard(), 0);
    EXPECT_EQ(manager.GetObjectCount(1), 1);
}

TEST_F(Clipboard, AnEmptyClipboardCancelsACreationAndSelects)
{
    EXPECT_EQ(manager.PasteFromClipboard(), 1);
    EXPECT_TRUE(receiver.notes.empty());
    EXPECT_EQ(manager.GetState(), LQGOM_STATE_SELECT_EDIT);

    ASSERT_TRUE(manager.SetCreatingGraphicObjectShape(LQGUID_GRAPHIC_LINE));
    // Unlike a failed paste, an empty clipboard ends the creation in progress and returns to
    // selecting.
    EXPECT_EQ(manager.PasteFromClipboard(), 1);
    EXPECT_EQ(manager.GetCreatingGraphicObject(), nullptr);
    EXPECT_EQ(manager.GetState(), LQGOM_STATE_SELECT_EDIT);
    EXPECT_EQ(manager.GetObjectCount(1), 0);
}

TEST_F(Clipboard, APathOrRandomBytesUnderThePrivateFormatPasteNothing)
{
    AddLine(manager, LQPointF(0, 0), LQPointF(10, 0));
    ASSERT_TRUE(manager.SetCreatingGraphicObjectShape(LQGUID_GRAPHIC_LINE));
    receiver.notes.clear();
    const std::string path = std::string("/tmp/C550D206-8DD5-477e-BA4F-E197FD828215") + '\0';
    // The explicit lengths matter: 23 covers the 18 characters of text and the 5 bytes after it,
    // without the literal's own terminator.
    for (const std::string& bytes :
         {path, std::string("LQ ARCHIVE MANAGER\x01\xff\xff\xff\x7f", 23), std::string(1, '\0')}) {
        putOnClipboard({{privateFormat(), bytes}});
        EXPECT_EQ(manager.PasteFromClipboard(), 0);
        EXPECT_EQ(manager.GetObjectCount(1), 1);
        // A failed paste leaves the state and the creation as they were.
        EXPECT_EQ(manager.GetState(), LQGOM_STATE_CREATING);
        EXPECT_EQ(CLQGraphicObjectManager::IsClipboardPasteMode(), 0);
    }
    EXPECT_TRUE(receiver.notes.empty());
    // The failed pastes left the creation running, so it is ended here.
    manager.CancelCreatingObject();
}

TEST(ClipboardPayload, MoreThan256MiBIsRefusedUnread)
{
    lqtest::TestApp();
    // A derived type can reach PasteArchiveBytes, so no block of this size has to be allocated or
    // put on the clipboard.
    struct Manager : CLQGraphicObjectManager
    {
        int Paste(const void* bytes, std::size_t size)
        {
            CLQGraphicObjectPtrArray added;
            return PasteArchiveBytes(bytes, size, added);
        }
    } manager;
    const char byte = 0;
    // The size alone decides: the single byte behind the pointer is never read past.
    EXPECT_EQ(manager.Paste(&byte, (std::size_t(256) << 20) + 1), -1);
    // An empty block gives the same -1 as one that is too large.
    EXPECT_EQ(manager.Paste(&byte, 0), -1);
    EXPECT_EQ(manager.GetObjectCount(1), 0);
}

} // namespace
