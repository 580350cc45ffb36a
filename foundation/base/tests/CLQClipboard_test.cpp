/*
 * Checks clipboard transfer of file lists, text, images and registered formats. The clipboard is
 * shared by the whole process, so the fixture starts the application once and clears the clipboard
 * before each test. Most tests write and read through CLQClipboard; others plant mime data through
 * Qt or hold the clipboard open to force failures.
 */
#include <lqbase/CLQClipboard.h>

#include <lqbase/CLQDIBHelper.h>

#include <win32/Clipboard.h>

#include <testsupport/TestApp.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

class CLQClipboardTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { lqtest::TestApp(); }
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
};

CStringArray pathsOf(std::initializer_list<const char*> list)
{
    CStringArray a;
    for (const char* p : list)
        a.Add(p);
    return a;
}

} // namespace

static_assert(!std::is_copy_constructible_v<CLQClipboard> && !std::is_copy_assignable_v<CLQClipboard>);

TEST_F(CLQClipboardTest, FileListBlockHasTheDocumentedBytes)
{
    CLQClipboard cb;
    const BYTE* block = cb.CreateDnDBuffer(pathsOf({"C:\\a", "D:\\bb"}));
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(cb.GetBufferSize(), 64u);
    std::vector<BYTE> expected(64, 0);
    // The first field is the offset of the path list, straight after a 20-byte header. The second
    // path starts at 25: 20, four characters and a zero byte. What follows the paths must be zero
    // up to byte 64.
    expected[0] = 20;
    std::memcpy(expected.data() + 20, "C:\\a", 4);
    std::memcpy(expected.data() + 25, "D:\\bb", 5);
    EXPECT_EQ(std::vector<BYTE>(block, block + 64), expected);
}

TEST_F(CLQClipboardTest, FileListsRoundTripWithTheMoveFlag)
{
    const std::string longName = "/tmp/" + std::string(400, 'x');
    // Going from 1 to 0 also shows that the second list replaces the earlier move flag.
    for (int move : {1, 0}) {
        CLQClipboard cb;
        ASSERT_EQ(cb.PutDnDPathArray(pathsOf({"/tmp/one", longName.c_str()}), move), 1);
        CStringArray got;
        // An entry already in the array must survive, as the paths are appended to it.
        got.Add("kept");
        int moved = -1;
        ASSERT_EQ(cb.GetDnDPathArray(got, moved), 1);
        EXPECT_EQ(moved, move);
        ASSERT_EQ(got.GetSize(), 3);
        EXPECT_EQ(got[0], "kept");
        EXPECT_EQ(got[1], "/tmp/one");
        EXPECT_EQ(got[2].str(), longName); // not cut at 260 characters
        EXPECT_EQ(CLQClipboard::IsDnDMove(), move);
    }
    CLQClipboard::Empty();
    CStringArray none;
    // Starts at 1 so that the check below proves the flag is reset even when no list is found.
    int moved = 1;
    CLQClipboard cb;
    EXPECT_EQ(cb.GetDnDPathArray(none, moved), 0);
    EXPECT_EQ(moved, 0);
}

TEST_F(CLQClipboardTest, DropEffectIsAddedWithoutEmptying)
{
    CLQClipboard cb;
    ASSERT_EQ(cb.SetText("abc"), 1);
    // The flag joins the text already on the clipboard, which must still be readable afterwards.
    CLQClipboard::SetDnDMove(1);
    EXPECT_EQ(CLQClipboard::IsDnDMove(), 1);
    CString text;
    ASSERT_EQ(cb.GetText(text), 1);
    EXPECT_EQ(text, "abc");
    CLQClipboard::Empty();
    // An empty clipboard counts as success with empty text, unlike one held open elsewhere, where
    // GetText returns 0.
    EXPECT_EQ(cb.GetText(text), 1);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(CLQClipboardTest, UserDataOfAFormat)
{
    const WORD format = CLQClipboard::RegisterFormat("LQ Graphic Objects");
    // Windows numbers registered formats from 0xC000 up, and the same name gives the same number
    // again.
    EXPECT_GE(format, 0xC000);
    EXPECT_EQ(CLQClipboard::RegisterFormat("LQ Graphic Objects"), format);
    CLQClipboard cb;
    // Marker values: a failed read must leave both the pointer and the size untouched.
    void* data = reinterpret_cast<void*>(0x1);
    UINT size = 77;
    EXPECT_EQ(cb.GetUserData(format, data, size), 0);
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(data, reinterpret_cast<void*>(0x1));

    const BYTE bytes[5] = {9, 8, 7, 6, 5};
    ASSERT_EQ(cb.SetUserData(format, bytes, 5), 1);
    EXPECT_EQ(CLQClipboard::IsAvailable(format), 1);
    ASSERT_EQ(cb.GetUserData(format, data, size), 1);
    ASSERT_EQ(size, 5u);
    EXPECT_EQ(std::memcmp(data, bytes, 5), 0);
    EXPECT_EQ(cb.SetUserData(format, nullptr, 3), 0);
}

TEST_F(CLQClipboardTest, ImagesCarryMasksAndPixelsEvenWithoutAnImageSize)
{
    // A 2 x 2, 16-bit BI_BITFIELDS DIB with biSizeImage 0: the masks and 8 pixel bytes must travel.
    struct
    {
        BITMAPINFOHEADER h;
        DWORD masks[3];
        WORD pixels[4];
    } dib{};
    // Each row is 2 * 16 bits = 4 bytes, so the pixels take 8 bytes and the block 40 + 12 + 8 =
    // 60. The size has to be computed because the header gives none.
    dib.h = {40, 2, 2, 1, 16, BI_BITFIELDS, 0, 0, 0, 0, 0};
    dib.masks[0] = 0xF800;
    dib.masks[1] = 0x07E0;
    dib.masks[2] = 0x001F;
    dib.pixels[0] = 0xF800;
    dib.pixels[3] = 0x001F;
    CLQClipboard cb;
    ASSERT_EQ(cb.SetImage(&dib.h), 1);
    EXPECT_EQ(CLQClipboard::IsAvailable(CF_DIB), 1);
    BITMAPINFOHEADER* got = cb.GetImage();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(std::memcmp(got, &dib, sizeof dib), 0);

    BITMAPINFOHEADER bad = dib.h;
    bad.biBitCount = 5;
    EXPECT_EQ(cb.SetImage(&bad), 0);
    EXPECT_EQ(cb.SetImage(nullptr), 0);
}

TEST_F(CLQClipboardTest, ForeignDibsLargerThanTheirBlockAreRefused)
{
    // The header asks for 1000 * 3000 = 3,000,000 pixel bytes, but 64 follow. The format still
    // counts as available; the refusal comes from GetImage.
    BITMAPINFOHEADER h{40, 1000, 1000, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    QByteArray block(reinterpret_cast<const char*>(&h), sizeof h);
    block.append(64, '\0');
    auto* md = new QMimeData;
    md->setData(QStringLiteral("application/x-lq-dib"), block);
    // The clipboard takes ownership of the mime data, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(md);
    ASSERT_EQ(CLQClipboard::IsAvailable(CF_DIB), 1);
    CLQClipboard cb;
    EXPECT_EQ(cb.GetImage(), nullptr);

    auto* tiny = new QMimeData;
    // Ten bytes cannot even hold the 40-byte header, so its fields must not be relied on.
    tiny->setData(QStringLiteral("application/x-lq-dib"), QByteArray(10, '\x28'));
    QGuiApplication::clipboard()->setMimeData(tiny);
    EXPECT_EQ(cb.GetImage(), nullptr);
}

TEST_F(CLQClipboardTest, OperationsFailWhileTheClipboardIsHeldOpen)
{
    // While this open lasts, reads, writes and emptying must fail and leave the caller's text
    // alone. The last check shows that closing restores normal work.
    ASSERT_TRUE(OpenClipboard(nullptr));
    CLQClipboard cb;
    CString text = "unchanged";
    EXPECT_EQ(cb.SetText("x"), 0);
    EXPECT_EQ(cb.GetText(text), 0);
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(CLQClipboard::Empty(), 0);
    CloseClipboard();
    EXPECT_EQ(cb.SetText("x"), 1);
}
