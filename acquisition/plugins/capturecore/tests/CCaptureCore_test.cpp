/*
 * Tests three parts of the capture core library: the path of a frame, the stored settings and the
 * driver package. The frame tests size a core with ReplaceBuffer, push a small frame in through
 * OnSample and take it out with AcquireFast or AcquireStill, telling by the pixel words where each
 * pixel came from. The settings tests compare bytes on disk and values in a test registry, and the
 * package test runs small shell scripts from a temporary directory.
 */
#include <capturecore/CCaptureCore.h>
#include <capturecore/CDriverPackage.h>
#include <capturecore/CaptureSettings.h>

#include <lqdata/CLQImage.h>

#include <testsupport/PackedDib.h>
#include <testsupport/TempDir.h>
#include <testsupport/TempRegistry.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// A 3 x 2 frame, pixel j of buffer row r holding the word 0x0100 * r + j.
std::vector<BYTE> frame3x2()
{
    std::vector<BYTE> bytes(3 * 4 * 2);
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 3; ++j) {
            // Every pixel differs, so a wrong word tells which source pixel landed there: 0x0102
            // is row 1, pixel 2.
            const std::uint32_t word = 0x0100u * r + j;
            std::memcpy(bytes.data() + (r * 3 + j) * 4, &word, 4);
        }
    return bytes;
}

// A packed DIB, the pixels following directly on the header. Storage is four bytes per pixel
// whatever the bit count says, so a header can claim 24 bits without the buffer shrinking.
struct Dib
{
    explicit Dib(int width, int height, int bits = 32)
        : bytes(sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(width) * 4 * height)
    {
        header()->biSize = sizeof(BITMAPINFOHEADER);
        header()->biWidth = width;
        header()->biHeight = height;
        header()->biBitCount = static_cast<WORD>(bits);
    }
    BITMAPINFOHEADER* header() { return reinterpret_cast<BITMAPINFOHEADER*>(bytes.data()); }
    std::uint32_t word(int row, int pixel) const
    {
        std::uint32_t w;
        // The row stride is fixed at 3 pixels, so word() suits only DIBs of width 3.
        std::memcpy(&w, bytes.data() + sizeof(BITMAPINFOHEADER) + (row * 3 + pixel) * 4, 4);
        return w;
    }
    std::vector<BYTE> bytes;
};

TEST(CCaptureCore, RowsAreReversedAndMirroredOnlyWhenAsked)
{
    for (bool mirror : {false, true}) {
        // With false as the second argument samples are taken without SetReady; the next test
        // passes true and has to call it.
        CCaptureCore core(mirror, false);
        core.ReplaceBuffer(3, 2, 32);
        const std::vector<BYTE> frame = frame3x2();
        core.OnSample(frame.data(), static_cast<long>(frame.size()));
        Dib dib(3, 2);
        ASSERT_EQ(core.AcquireFast(dib.header()), 1);
        for (int j = 0; j < 3; ++j) {
            // Mirrored, pixel 0 is expected to hold source pixel 2, and pixel 1 stays in place.
            const int source = mirror ? 2 - j : j;
            EXPECT_EQ(dib.word(1, j), static_cast<std::uint32_t>(source))
                << "buffer row 0 lands in DIB row 1";
            // DIB row 0 takes buffer row 1, so its first word is 0x0100, or 0x0102 when mirrored.
            EXPECT_EQ(dib.word(0, j), 0x0100u + source);
        }
        EXPECT_EQ(core.AcquireFast(dib.header()), 0) << "each frame is copied once";
    }
}

TEST(CCaptureCore, SamplesOfAnotherLengthOrWhileNotReadyAreDropped)
{
    CCaptureCore core(false, true);
    core.ReplaceBuffer(3, 2, 32);
    const std::vector<BYTE> frame = frame3x2();
    Dib dib(3, 2);
    core.OnSample(frame.data(), static_cast<long>(frame.size()));
    EXPECT_EQ(core.AcquireFast(dib.header()), 0) << "the ready event is clear";
    core.SetReady(true);
    // The frame has 24 bytes; lengths of 20 and 28 are offered here, each off by one pixel.
    core.OnSample(frame.data(), static_cast<long>(frame.size()) - 4);
    core.OnSample(frame.data(), static_cast<long>(frame.size()) + 4);
    EXPECT_EQ(core.AcquireFast(dib.header()), 0);
    // The same core takes the full 24 bytes, which shows that the zeros above came from dropped
    // samples and not from a core that never delivers.
    core.OnSample(frame.data(), static_cast<long>(frame.size()));
    EXPECT_EQ(core.AcquireFast(dib.header()), 1);
}

TEST(CCaptureCore, ADibOfAnotherFormatIsNotWritten)
{
    CCaptureCore core(false, false);
    core.ReplaceBuffer(3, 2, 32);
    const std::vector<BYTE> frame = frame3x2();
    // Each case departs from 3 x 2 x 32 in one field: width, height, bit count, and the sign of
    // the height, which marks a top-down DIB.
    const struct
    {
        int width, height, bits;
    } cases[] = {{4, 2, 32}, {3, 1, 32}, {3, 2, 24}, {3, -2, 32}};
    for (const auto& c : cases) {
        // A new sample in every round makes sure that a frame is waiting, so the 0 can only come
        // from the format check.
        core.OnSample(frame.data(), static_cast<long>(frame.size()));
        Dib dib(3, 2, c.bits);
        dib.header()->biWidth = c.width;
        dib.header()->biHeight = c.height;
        // Taken after the header was altered, so the comparison covers header and pixels alike.
        const std::vector<BYTE> before = dib.bytes;
        EXPECT_EQ(core.AcquireFast(dib.header()), 0) << c.width << " x " << c.height << " x " << c.bits;
        EXPECT_EQ(dib.bytes, before);
    }
    EXPECT_EQ(core.AcquireFast(nullptr), 0);
}

TEST(CCaptureCore, StillMakesAHundredAttemptsOfAtMostOneMillisecond)
{
    CCaptureCore core(false, false);
    core.ReplaceBuffer(3, 2, 32);
    int waits = 0;
    core.SetWaitFunction([&](HANDLE, DWORD ms) {
        EXPECT_LE(ms, 1u);
        ++waits;
        return static_cast<DWORD>(WAIT_TIMEOUT);
    });
    CLQImage image;
    EXPECT_EQ(core.AcquireStill(&image), 0);
    EXPECT_EQ(waits, 100);
    EXPECT_EQ(image.Width(), 3) << "the image is made before the attempts";

    core.SetWaitFunction(WaitForSingleObject);
    const std::vector<BYTE> frame = frame3x2();
    core.OnSample(frame.data(), static_cast<long>(frame.size()));
    ASSERT_EQ(core.AcquireStill(&image), 1);
    std::uint32_t word;
    std::memcpy(&word, image.GetLine(1), 4);
    EXPECT_EQ(word, 0u) << "buffer row 0 is image line height-1";
}

TEST(CCaptureCore, NoFormatMeansNothingToCopy)
{
    CCaptureCore core(false, false);
    EXPECT_EQ(core.GetWidth(), -1);
    core.ReplaceBuffer(640, 480, 24); // only RGB32 is a connected format here
    EXPECT_EQ(core.GetWidth(), -1);
    CLQImage image;
    EXPECT_EQ(core.AcquireStill(&image), 0);
    Dib dib(3, 2);
    EXPECT_EQ(core.AcquireFast(dib.header()), 0);
}

// Runs the settings tests on the registry of the TempRegistry fixture, where the Dimension values
// are written and read back.
class CaptureSettingsTest : public lqtest::TempRegistry
{
};

TEST_F(CaptureSettingsTest, WdmConfigBytesAsStored)
{
    lqtest::TempDir dir;
    const CString path = (dir.Path() / "WDM.cfg").string().c_str();
    capturecore::WdmSettings settings;
    settings.deviceName = "Cam";
    settings.formatType = {0x05589F80, 0xC356, 0x11CE, {0xBF, 0x01, 0x00, 0xAA, 0x00, 0x55, 0x59, 0x5A}};
    ASSERT_TRUE(capturecore::WriteWdmConfig(path, settings));
    std::ifstream in(path.GetString(), std::ios::binary);
    const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(in), {}};
    // A packet is a four-byte length, low byte first, then the text and a zero that the length
    // does not count: 16 for the header, 3 for "Cam".
    std::vector<BYTE> expected = {16, 0, 0, 0};
    for (char c : std::string("WDM SETTING FILE"))
        expected.push_back(static_cast<BYTE>(c));
    expected.push_back(0);
    const double version = 1.5;
    const BYTE* v = reinterpret_cast<const BYTE*>(&version);
    expected.insert(expected.end(), v, v + 8);
    expected.insert(expected.end(), {3, 0, 0, 0, 'C', 'a', 'm', 0});
    // The first three fields are stored low byte first, so 0x05589F80 becomes 80 9F 58 05; the
    // last eight bytes keep their order.
    expected.insert(expected.end(), {0x80, 0x9F, 0x58, 0x05, 0x56, 0xC3, 0xCE, 0x11, 0xBF, 0x01, 0x00, 0xAA,
                                     0x00, 0x55, 0x59, 0x5A});
    EXPECT_EQ(bytes, expected);

    capturecore::WdmSettings read;
    ASSERT_TRUE(capturecore::ReadWdmConfig(path, read));
    EXPECT_EQ(read.deviceName, "Cam");
    EXPECT_TRUE(IsEqualGUID(read.formatType, settings.formatType));

    // Version 1.0: the identifier after the name is not read.
    std::vector<BYTE> old = bytes;
    const double one = 1.0;
    // The version starts at offset 21: 4 bytes of length, 16 of header text and its zero.
    std::memcpy(old.data() + 21, &one, 8);
    std::ofstream(path.GetString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));
    capturecore::WdmSettings nil;
    ASSERT_TRUE(capturecore::ReadWdmConfig(path, nil));
    EXPECT_EQ(nil.deviceName, "Cam");
    RPC_STATUS status;
    EXPECT_TRUE(UuidIsNil(&nil.formatType, &status));

    // A damaged name packet (longer than the file) leaves the format type unread, not taken from the name.
    std::vector<BYTE> damaged = bytes;
    // Offset 29 is the low byte of the name's length, behind the version at 21 to 28. The length
    // turns from 3 into 64, while only 20 bytes follow it.
    damaged[29] = 0x40;
    std::ofstream(path.GetString(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    capturecore::WdmSettings kept;
    // A name set beforehand shows that a damaged packet clears the field and does not leave it
    // alone.
    kept.deviceName = "First";
    ASSERT_TRUE(capturecore::ReadWdmConfig(path, kept));
    EXPECT_TRUE(kept.deviceName.IsEmpty());
    EXPECT_TRUE(UuidIsNil(&kept.formatType, &status));
    // An empty name is a packet of length 0: the format type follows it.
    settings.deviceName.Empty();
    ASSERT_TRUE(capturecore::WriteWdmConfig(path, settings));
    capturecore::WdmSettings unnamed;
    ASSERT_TRUE(capturecore::ReadWdmConfig(path, unnamed));
    EXPECT_TRUE(IsEqualGUID(unnamed.formatType, settings.formatType));

    // Cut anywhere: what could be read, never more.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::ofstream(path.GetString(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(cut));
        capturecore::WdmSettings partial;
        capturecore::ReadWdmConfig(path, partial);
        // The name's text begins at offset 33, after its length at 29 to 32, so a shorter file
        // holds no character of it. From 33 on the test asks only that reading returns.
        if (cut < 33) {
            EXPECT_TRUE(partial.deviceName.IsEmpty()) << cut;
        }
    }
}

TEST_F(CaptureSettingsTest, DimensionKeysCannotLeaveTheirKeyAndAbsurdSizesAreIgnored)
{
    EXPECT_EQ(capturecore::DeviceKey("WdmResolution\\", "A\\..\\B"),
              "Software\\Torvik\\WdmResolution\\A_.._B");
    const CString key = capturecore::DeviceKey("WdmResolution\\", "Cam");
    int w = 0, h = 0;
    // The key has not been written yet, so this covers the missing value.
    EXPECT_FALSE(capturecore::ReadDimension(key, w, h));
    ASSERT_TRUE(capturecore::WriteDimension(key, 800, 600));
    ASSERT_TRUE(capturecore::ReadDimension(key, w, h));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    // Zero, a negative and a width above the limit of 16384, each beside a valid height, so one
    // bad side is enough for a refusal.
    for (const std::int32_t bad : {0, -5, 100000}) {
        const std::int32_t values[2] = {bad, 600};
        capturecore::WriteBinary(key, "Dimension", values, sizeof values);
        EXPECT_FALSE(capturecore::ReadDimension(key, w, h)) << bad;
    }
    // Twelve bytes where eight are expected; the first two numbers alone would have been
    // acceptable.
    const std::int32_t three[3] = {640, 480, 1};
    capturecore::WriteBinary(key, "Dimension", three, sizeof three);
    EXPECT_FALSE(capturecore::ReadDimension(key, w, h)) << "a value of another size";
}

TEST(CDriverPackage, OnlyFilesInsideThePackageRunAndTheEnablerIsTimedOut)
{
    lqtest::TempDir dir;
    const auto package = dir.Path() / "GVCam-R310IV";
    std::filesystem::create_directories(package);
    const auto script = package / "DeviceEnablerx86";
    // The script writes its first argument to a file beside itself, where the test reads back what
    // arrived.
    std::ofstream(script) << "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/argument\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // Sleeps far longer than the 200 ms it is given below.
    const auto slow = package / "Slow";
    std::ofstream(slow) << "#!/bin/sh\nsleep 10\n";
    std::filesystem::permissions(slow, std::filesystem::perms::owner_all);
    std::ofstream(dir.Path() / "Outside") << "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n";
    std::filesystem::permissions(dir.Path() / "Outside", std::filesystem::perms::owner_all);
    // The link's own path is inside the package but its target is not, so comparing the path text
    // alone would let it through.
    std::filesystem::create_symlink(dir.Path() / "Outside", package / "Link");

    CDriverPackage driver(package.string().c_str());
    ASSERT_TRUE(driver.Exists());
    // The backslash and the ampersand mean something to a shell, so the argument arrives whole
    // only if none interprets it.
    EXPECT_EQ(driver.RunEnabler("DeviceEnablerx86", "USB\\VID_0547&PID_6310", 5000), 1);
    std::ifstream argument(package / "argument");
    std::string text;
    std::getline(argument, text);
    EXPECT_EQ(text, "USB\\VID_0547&PID_6310") << "one argument, no shell";
    EXPECT_EQ(driver.RunEnabler("Link", "x", 5000), 0) << "a link out of the package";
    EXPECT_EQ(driver.RunEnabler("../Outside", "x", 5000), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ran"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(driver.RunEnabler("Slow", "x", 200), 0);
    // Five seconds leave room for a slow machine yet stay well below the script's ten, so waiting
    // for the script to end would fail.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(driver.CheckValidFrame("InitFrameR310IV.so", 2), -1) << "no library";
    EXPECT_FALSE(CDriverPackage((dir.Path() / "absent").string().c_str()).Exists());
}

} // namespace
