#include <win32/Clipboard.h>
#include <win32/GlobalMemory.h>

#include <testsupport/TestApp.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

class ClipboardTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { lqtest::TestApp(); }
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
};

HGLOBAL blockOf(const void* data, std::size_t size)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    std::memcpy(GlobalLock(h), data, size);
    GlobalUnlock(h);
    return h;
}

std::vector<unsigned char> bytesOf(HANDLE h)
{
    const auto* p = static_cast<const unsigned char*>(GlobalLock(h));
    std::vector<unsigned char> out(p, p + GlobalSize(h));
    GlobalUnlock(h);
    return out;
}

} // namespace

TEST(GlobalMemory, BlocksAreZeroedSizedAndCheckedHandles)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 10u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(p[i], 0);
    EXPECT_TRUE(GlobalLock(h) != nullptr);
    EXPECT_TRUE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GlobalFree(h), nullptr);
    // A freed or foreign handle is refused, never dereferenced.
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalFree(h), h);
    int local = 0;
    EXPECT_EQ(GlobalLock(&local), nullptr);
}

TEST_F(ClipboardTest, OpensOnceAndOnlyOnTheGuiThread)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    BOOL fromWorker = TRUE;
    std::thread([&] { fromWorker = OpenClipboard(nullptr); }).join();
    EXPECT_FALSE(fromWorker);
}

TEST_F(ClipboardTest, TextRoundTripsWithItsZero)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    ASSERT_NE(SetClipboardData(CF_TEXT, blockOf("h\xC3\xA9llo", 7)), nullptr);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("h\xC3\xA9llo"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));

    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE h = GetClipboardData(CF_TEXT);
    ASSERT_NE(h, nullptr);
    const auto bytes = bytesOf(h);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("h\xC3\xA9llo", 7));
    CloseClipboard();
}

TEST_F(ClipboardTest, RegisteredFormatsKeepTheirIdAndCanBeAdded)
{
    const UINT id = RegisterClipboardFormatA("Preferred DropEffect");
    EXPECT_GE(id, 0xC000u);
    EXPECT_LE(id, 0xFFFFu);
    EXPECT_EQ(RegisterClipboardFormatA("preferred dropeffect"), id);
    EXPECT_NE(RegisterClipboardFormatA("Another Format"), id);
    EXPECT_EQ(RegisterClipboardFormatA(""), 0u);

    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, blockOf("x", 2));
    CloseClipboard();
    // Adding without emptying keeps what is there.
    ASSERT_TRUE(OpenClipboard(nullptr));
    const DWORD effect = DROPEFFECT_MOVE;
    SetClipboardData(id, blockOf(&effect, 4));
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(IsClipboardFormatAvailable(id));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(bytesOf(GetClipboardData(id)), (std::vector<unsigned char>{2, 0, 0, 0}));
    CloseClipboard();
}

TEST_F(ClipboardTest, FileListsTravelAsLocalUrls)
{
    std::vector<unsigned char> block(20, 0);
    block[0] = 20;
    for (const char* path : {"/tmp/a b", "/tmp/c"})
        block.insert(block.end(), path, path + std::strlen(path) + 1);
    block.push_back(0);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    ASSERT_NE(SetClipboardData(CF_HDROP, blockOf(block.data(), block.size())), nullptr);
    CloseClipboard();
    const auto urls = QGuiApplication::clipboard()->mimeData()->urls();
    ASSERT_EQ(urls.size(), 2);
    EXPECT_EQ(urls[0].toLocalFile(), QStringLiteral("/tmp/a b"));

    ASSERT_TRUE(OpenClipboard(nullptr));
    HDROP drop = GetClipboardData(CF_HDROP);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 2u);
    EXPECT_EQ(DragQueryFileA(drop, 0, nullptr, 0), 8u);
    char buf[5];
    EXPECT_EQ(DragQueryFileA(drop, 0, buf, sizeof buf), 4u);
    EXPECT_STREQ(buf, "/tmp");
    char full[260];
    EXPECT_EQ(DragQueryFileA(drop, 1, full, sizeof full), 6u);
    EXPECT_STREQ(full, "/tmp/c");
    EXPECT_EQ(DragQueryFileA(drop, 2, full, sizeof full), 0u);
    CloseClipboard();
}

TEST(DragQueryFile, DamagedBlocksGiveNothing)
{
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> unterminated(20, 0);
    unterminated[0] = 20;
    unterminated.push_back('a');
    std::vector<unsigned char> farOffset(24, 0);
    farOffset[0] = 0xFF;
    std::vector<unsigned char> wideOdd(20, 0);
    wideOdd[0] = 20;
    wideOdd[16] = 1;
    wideOdd.push_back('a');
    const Case cases[] = {{"short head", std::vector<unsigned char>(12, 0)},
                          {"unterminated path", unterminated},
                          {"offset past the end", farOffset},
                          {"wide list cut mid-character", wideOdd}};
    for (const auto& c : cases) {
        HGLOBAL h = blockOf(c.bytes.data(), c.bytes.size());
        char buf[16] = "untouched";
        EXPECT_EQ(DragQueryFileA(h, 0xFFFFFFFF, nullptr, 0), 0u) << c.what;
        EXPECT_EQ(DragQueryFileA(h, 0, buf, sizeof buf), 0u) << c.what;
        EXPECT_STREQ(buf, "untouched") << c.what;
        GlobalFree(h);
    }
}

TEST(DragQueryFile, WideListsComeOutAsUtf8)
{
    std::vector<unsigned char> block(20, 0);
    block[0] = 20;
    block[16] = 1;
    for (char16_t c : std::u16string(u"/t\u00E9") + u'\0' + u'\0') {
        block.push_back(static_cast<unsigned char>(c & 0xFF));
        block.push_back(static_cast<unsigned char>(c >> 8));
    }
    HGLOBAL h = blockOf(block.data(), block.size());
    char buf[16];
    EXPECT_EQ(DragQueryFileA(h, 0xFFFFFFFF, nullptr, 0), 1u);
    EXPECT_EQ(DragQueryFileA(h, 0, buf, sizeof buf), 4u);
    EXPECT_STREQ(buf, "/t\xC3\xA9");
    GlobalFree(h);
}

TEST_F(ClipboardTest, ImagesFromOtherProgramsReadAsPackedDib)
{
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(QColor(10, 20, 30));
    img.setPixel(0, 0, qRgb(1, 2, 3));
    QGuiApplication::clipboard()->setImage(img);
    ASSERT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    ASSERT_TRUE(OpenClipboard(nullptr));
    const auto dib = bytesOf(GetClipboardData(CF_DIB));
    CloseClipboard();
    ASSERT_EQ(dib.size(), 40u + 3 * 2 * 4);
    LONG height;
    std::memcpy(&height, dib.data() + 8, 4);
    EXPECT_EQ(height, 2);
    // Bottom-up: the image's top-left pixel starts the last row, blue first.
    const unsigned char* topLeft = dib.data() + 40 + 12;
    EXPECT_EQ(topLeft[0], 3);
    EXPECT_EQ(topLeft[1], 2);
    EXPECT_EQ(topLeft[2], 1);
}
