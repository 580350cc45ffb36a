// The parts of the 1394 camera system on their own: the readers of outside text and frame headers, the
// threads, queues, frame buffers and log of the interface-card cameras, the memory modes, the live copy.

#include "BxFrames.h"
#include "CBxCamera.h"
#include "CBxInterface.h"
#include "CCameraLibrary.h"
#include "CCameraLog.h"
#include "CCameraThread.h"
#include "CDib.h"
#include "TdiFiles.h"
#include "TdiPixelCopy.h"

#include <lqcardgrabber/BxLibSim.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>
#include <lqip/CLQIPGeometry.h>

#include <testsupport/TempDir.h>

#include <win32/Thread.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

// Binary, so that carriage returns stay visible to the tests. A file that cannot be opened gives
// an empty text.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds lines of four tokens, the form the parser accepts. Only the first line varies, so a
// rejected text points to that line or to the count.
std::string ColorLines(int count, const std::string& first)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i == 0 ? first : "c " + std::to_string(i) + " 2 3") + "\r\n";
    return text;
}

} // namespace

TEST(TdiParts, LibraryErrorCodesHaveTheirNames)
{
    // Codes are zero or negative. A positive one is not looked up by its size: 3 gets the fallback
    // text, as do the codes below -37.
    const std::pair<int, const char*> cases[] = {
        {0, "CE_DUMMYOROTHER"},      {-2, "CE_UNKNOWNTYPE"},      {-36, "CE_TIMEOUT"},      {-37, ""},
        {-38, "No valid ErrorCode"}, {-50, "No valid ErrorCode"}, {3, "No valid ErrorCode"}};
    for (const auto& [code, name] : cases)
        EXPECT_STREQ(LQF_BxErrorText(code), name) << code;
}

TEST(TdiParts, MemoryScanModeTextsSelectTheirModes)
{
    struct Case
    {
        const char* text;
        DWORD mode, parameter;
    };
    // Case does not matter, and the digit at the end of sloopmem becomes the parameter. Without
    // that digit, or with an unset text, the result is the static mode 4.
    const Case cases[] = {{"sloopmem8", 113, 8}, {"SLOOPMEM4", 113, 4}, {"VirtMem", 8, 0},
                          {"vloopmem", 111, 0},  {"STATMEM", 4, 0},     {"", 4, 0},
                          {"SLOOPMEM", 4, 0},    {nullptr, 4, 0}};
    for (const Case& c : cases) {
        const LQMemoryMode m = LQF_ParseMemoryScanMode(c.text);
        EXPECT_EQ(m.mode, c.mode) << (c.text ? c.text : "null");
        EXPECT_EQ(m.parameter, c.parameter);
    }
    lqtest::TempDir dir;
    // Section and key are in lower case with blanks around the equals sign, and still found. A
    // missing file counts as an unset text and gives mode 4.
    std::ofstream(dir.File("DMCIII.ini")) << "[systeminit]\nmemoryscanmode = vloopmem\n";
    EXPECT_EQ(LQF_ReadMemoryScanMode(dir.File("DMCIII.ini").c_str()).mode, 111u);
    EXPECT_EQ(LQF_ReadMemoryScanMode(dir.File("missing.ini").c_str()).mode, 4u);
}

TEST(TdiParts, ColourFilesNeedAllTwentyFourLines)
{
    std::array<DWORD, kColorCount> colours{};
    EXPECT_FALSE(LQF_ParseColorText(ColorLines(23, "x 255 128 0"), colours));
    ASSERT_TRUE(LQF_ParseColorText(ColorLines(24, "x 255 128 0"), colours));
    EXPECT_EQ(colours[0], 33023u);
    ASSERT_TRUE(LQF_ParseColorText(ColorLines(24, "y 511 -1 256"), colours));
    // Of 511, -1 and 256 the low bytes are 255, 255 and 0. With red lowest that makes 0x00FFFF.
    EXPECT_EQ(colours[0], 0x00FFFFu) << "the low 8 bits of each number";
    EXPECT_FALSE(LQF_ParseColorText(ColorLines(24, "x 255 128"), colours)) << "three tokens";
    // The line has four good tokens and fails through its length alone: the blanks take it past
    // the limit.
    EXPECT_FALSE(LQF_ParseColorText(ColorLines(24, "x 1 2 3" + std::string(kColorLineLimit, ' ')), colours));

    lqtest::TempDir dir;
    // The return value and this flag say different things: the return value whether the file could
    // be read, the flag whether it gave all 24 colours. The short file therefore answers true and
    // leaves false here.
    bool loaded = true;
    EXPECT_FALSE(LQF_ReadColorFile(dir.File("none.txt").c_str(), colours, loaded));
    std::ofstream(dir.File("short.txt"), std::ios::binary) << ColorLines(23, "x 255 128 0");
    EXPECT_TRUE(LQF_ReadColorFile(dir.File("short.txt").c_str(), colours, loaded));
    EXPECT_FALSE(loaded);
}

TEST(TdiParts, CameraSectionsApplyOnlyToTheCameraTheyName)
{
    lqtest::TempDir dir;
    // Camera1 names the camera in lower case and still selects it. IX has a section of its own,
    // but is listed under a ninth key, which is not looked at.
    std::ofstream(dir.File("DMCIII.ini")) << "[BXCAMERA]\nCamera1=cx\nCamera3=CX\nCamera9=IX\n"
                                             "[CX]\nExposure=2000\nGain=1.5\n[cx]\nOffset=4\n[IX]\nGain=3\n";
    std::vector<CCameraIniRecord> records;
    LQF_ReadCameraSections(dir.File("DMCIII.ini").c_str(), {CString("CX"), CString("IX"), CString("DX")},
                           records);
    // One record for each name asked for, in the same order. A camera that is not listed keeps
    // empty texts, so later code can tell a value that is not set from a zero.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_STREQ(records[0].exposure.GetString(), "2000");
    EXPECT_STREQ(records[0].gain.GetString(), "1.5");
    EXPECT_TRUE(records[1].gain.IsEmpty()) << "Camera9 is beyond the eight keys";
    EXPECT_TRUE(records[2].exposure.IsEmpty());

    long number = 0;
    double real = 0;
    // Blanks around a number are accepted. Trailing characters, a value too large for the type and
    // a real number that is not finite are refused.
    EXPECT_TRUE(LQF_ParseIntText(CString(" 12 "), number));
    EXPECT_EQ(number, 12);
    EXPECT_FALSE(LQF_ParseIntText(CString("12x"), number));
    EXPECT_FALSE(LQF_ParseIntText(CString("99999999999999999999"), number));
    EXPECT_TRUE(LQF_ParseRealText(CString("1.5"), real));
    EXPECT_FALSE(LQF_ParseRealText(CString("nan"), real));
}

TEST(TdiParts, FrameHeadersNeedBothMagicNumbersAndACameraInRange)
{
    struct Case
    {
        const char* name;
        std::size_t at;
        BYTE value;
        std::size_t size;
        int cameras;
        bool valid;
    };
    // Each case changes one byte of a header made for camera 2, or shortens the stated size by
    // one. With three cameras the valid numbers are 0 to 2, so 3 is the first one refused.
    const Case cases[] = {
        {"valid", 0, 0xD2, BX_HEADER_BYTES, 3, true},
        {"first magic", 0, 0xD3, BX_HEADER_BYTES, 3, false},
        {"last magic", BX_HEADER_MAGIC_END_AT + 3, 0x98, BX_HEADER_BYTES, 3, false},
        {"camera beyond the list", BX_HEADER_CAMERA_AT, 3, BX_HEADER_BYTES, 3, false},
        {"camera far beyond", BX_HEADER_CAMERA_AT + 1, 1, BX_HEADER_BYTES, 3, false},
        {"short block", 0, 0xD2, BX_HEADER_BYTES - 1, 3, false},
    };
    for (const Case& c : cases) {
        // In the case far beyond the list the second byte of the number is set while the low byte
        // still says 2, so a check of the low byte alone would let it pass.
        auto header = LqBxSim::ValidHeader(2);
        header[c.at] = c.value;
        int camera = -1;
        EXPECT_EQ(LQF_BxHeaderValid(header.data(), c.size, c.cameras, camera), c.valid) << c.name;
        if (c.valid) {
            EXPECT_EQ(camera, 2);
        }
    }
}

TEST(TdiParts, InterfaceCameraNamesCarryIdentityAndStayInTheirFolder)
{
    // Interface as two hex digits, camera number as four, then the two versions and the serial
    // number. A first version of 0xFFFF leaves out the version part, and a camera without a serial
    // number has no last part.
    EXPECT_STREQ(LQF_BxCameraName("CX", 1, 0x2a, 0x12, 0x34, "S1").GetString(), "CX_I01_002a<00120034><S1>");
    EXPECT_STREQ(LQF_BxCameraName("CX", 0, 1, 0xFFFF, 0x34, "").GetString(), "CX_I00_0001");
    // Slashes of both kinds become underscores, so a name taken from a camera cannot lead out of
    // the folder when it is used as a file name.
    EXPECT_STREQ(LQF_BxCameraName("../a/b", 0, 1, 0xFFFF, 0, "x\\y").GetString(), ".._a_b_I00_0001<x_y>");
}

namespace {

class CountingThread : public CCameraThread
{
public:
    // Stops here and not only in the base class: once this destructor has finished, the counters
    // and overrides the thread uses are gone.
    ~CountingThread() override { Stop(); }
    void OnThreadStart() override { ++started; }
    void OnThreadEnd() override { ++ended; }
    // Returns only after a stop request, so the count of bodies goes up only for a run that was
    // stopped and did not end by itself.
    void Body0() override
    {
        while (!StopRequested())
            WaitForSingleObject(GetStopEvent(), INFINITE);
        ++bodies;
    }
    // Written on the thread and read by the test.
    std::atomic<int> started{0}, ended{0}, bodies{0};
};

} // namespace

TEST(TdiParts, ThreadsStartOnceAndStopWhenAsked)
{
    CountingThread thread;
    // Stopping a thread that was never started counts as success.
    EXPECT_EQ(thread.Stop(), 1) << "never started";
    ASSERT_EQ(thread.Start(0), 1);
    EXPECT_EQ(thread.Start(0), 0) << "already running";
    EXPECT_EQ(thread.Stop(), 1);
    EXPECT_EQ(thread.bodies, 1);
    EXPECT_EQ(thread.started, 1);
    EXPECT_EQ(thread.ended, 1);
    // Modes 1 and 2 have empty bodies: the thread ends by itself.
    ASSERT_EQ(thread.Start(2), 1);
    // The object can be started again after a stop. Mode 2 does not run Body0, so bodies stays at
    // 1 while the end hook has now been called twice. Stopping a thread that has already ended
    // also answers 1.
    EXPECT_EQ(thread.Stop(), 1);
    EXPECT_EQ(thread.bodies, 1);
    EXPECT_EQ(thread.ended, 2);
}

TEST(TdiParts, AtMostOneReadyFrameWaits)
{
    CCameraLibrary none;
    BxCamSysRecord record{};
    // The camera is built on a library that was never loaded and a folder that does not exist,
    // since this test needs only its buffers and queues.
    CBxCamera camera(none, 0, record, nullptr, CCameraIniRecord{}, CString("/nonexistent/"));
    CDib* buffers[3];
    for (CDib*& b : buffers)
        b = camera.TakeFreeBuffer();
    // A camera owns three buffers; with all of them taken the caller gets null and has to go
    // without.
    EXPECT_EQ(camera.TakeFreeBuffer(), nullptr);
    for (CDib* b : buffers)
        camera.PostReadyBuffer(b);
    // Posting a buffer moves one that is still waiting back to the free queue. After three posts
    // the first two are free and the last is ready, so the consumer gets the newest frame and the
    // grabbing side keeps buffers to fill.
    EXPECT_EQ(camera.ReadyQueue().GetCount(), 1);
    EXPECT_EQ(camera.FreeQueue().GetCount(), 2);
    EXPECT_EQ(camera.ReadyQueue().Peek(), buffers[2]) << "the newest";
    CDib* taken = camera.TakeFreeBuffer();
    camera.GiveBackBuffer(taken);
    // The buffer returns to the front of the free queue: another one has been free for longer, yet
    // this one is taken first.
    EXPECT_EQ(camera.TakeFreeBuffer(), taken) << "a buffer given back is the next one taken";
}

TEST(TdiParts, EachQueueHasItsOwnEvent)
{
    CFrameQueue a, b;
    EXPECT_NE(a.GetEvent(), b.GetEvent());
    int item = 0;
    a.Push(&item);
    // A timeout of zero only asks for the state of the event. A push to one queue must not wake a
    // thread that waits on the other.
    EXPECT_EQ(WaitForSingleObject(b.GetEvent(), 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(a.GetEvent(), 0), WAIT_OBJECT_0);
    EXPECT_EQ(a.Pop(), &item);
    EXPECT_EQ(a.Pop(), nullptr);
}

TEST(TdiParts, TheLogWritesStampedLinesUpToItsLevel)
{
    lqtest::TempDir dir;
    CCameraLog log;
    // The path is given without extension. Open creates the missing folder, adds .txt and writes
    // one line. The 1 switches the log on and the 0 is the highest level it will write.
    log.Open((dir.Path() / "logs" / "cam").c_str(), 1, 0);
    const std::string file = (dir.Path() / "logs" / "cam.txt").string();
    ASSERT_TRUE(fs::exists(file));
    const std::string opened = ReadAll(file);
    EXPECT_EQ(std::count(opened.begin(), opened.end(), '\n'), 1);
    EXPECT_EQ(log.Write("Sys", 1, "%s", "hidden"), 0) << "a level above the threshold";
    // A suppressed message must not reach the file at all, so the whole text is compared.
    EXPECT_EQ(ReadAll(file), opened);
    EXPECT_EQ(log.Write("Sys", 0, "%08x | %d", 0x2Au, 7), 1);
    EXPECT_EQ(log.Write("", 0, "%s", std::string(100, 'x').c_str()), 1);
    const std::string text = ReadAll(file);
    // After the time stamp comes the tag in brackets, a tab, the text and a Windows line end.
    // Without a tag the brackets are left out too, as the next check shows.
    EXPECT_NE(text.find(" [Sys] \t0000002a | 7\r\n"), std::string::npos);
    EXPECT_NE(text.find(" \t" + std::string(100, 'x') + "\r\n"), std::string::npos);

    CCameraLog off;
    off.Open(dir.File("off").c_str(), 0, 0);
    EXPECT_EQ(off.Write("Sys", 0, "x"), 0);
    CCameraLog unwritable;
    // No folder can be created under /proc, not even by root, so opening fails on any account.
    // Writing afterwards answers 0 and does nothing.
    unwritable.Open("/proc/no/such/folder/cam", 1, 0);
    EXPECT_EQ(unwritable.Write("Sys", 0, "x"), 0) << "dropped";
}

TEST(TdiParts, FrameBuffersOfEightAndTwentyFourBits)
{
    CDib gray;
    ASSERT_TRUE(gray.Create(8, 5, TRUE));
    // 8 x 5 pixels at one byte make 40, and at three bytes 120 for the colour buffer below. Both
    // row lengths, 8 and 24, are multiples of four, so no padding is added.
    EXPECT_EQ(gray.GetHeader()->biSizeImage, 40u);
    EXPECT_EQ(gray.GetHeader()->biBitCount, 8);
    ASSERT_EQ(gray.GetPixelBytes(), 40u);
    // A new buffer is filled with 1, not with 0.
    EXPECT_TRUE(std::all_of(gray.GetPixels(), gray.GetPixels() + 40, [](BYTE b) { return b == 1; }));
    ASSERT_EQ(gray.GetPalette().GetEntryCount(), 256);
    PALETTEENTRY entries[256];
    ASSERT_EQ(gray.GetPalette().GetPaletteEntries(0, 256, entries), 256u);
    // Entry i must be the gray value i, so that an 8-bit pixel shows its own brightness. The
    // colour buffer has no palette.
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(entries[i].peRed == i && entries[i].peGreen == i && entries[i].peBlue == i) << i;

    CDib colour;
    ASSERT_TRUE(colour.Create(8, 5, FALSE));
    EXPECT_EQ(colour.GetHeader()->biSizeImage, 120u);
    EXPECT_EQ(colour.GetPalette().GetSafeHandle(), nullptr);
    EXPECT_FALSE(colour.Create(0, 5, FALSE));
    // A refused Create also drops the frame the object held before, so the header is null and not
    // the one of the old 8 x 5 buffer.
    EXPECT_EQ(colour.GetHeader(), nullptr);
    EXPECT_FALSE(colour.Create(CDib::kMaxSide + 1, 1, FALSE));
}

TEST(TdiParts, TheVectorCopiesMatchTheirScalarLoops)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Widths below, at and just above multiples of 16 make a vector loop hand over to its
    // remainder at different places; 1 and 15 are shorter than a block of 16.
    for (std::size_t width : {1u, 15u, 16u, 33u, 257u, 2592u}) {
        std::vector<std::uint8_t> from(width * 3);
        for (auto& b : from)
            b = static_cast<std::uint8_t>(random());
        for (bool keep : {true, false}) {
            // Both targets start with 0xAB, so a fourth byte that was wrongly written or wrongly
            // kept differs from the reference.
            std::vector<std::uint8_t> ours(width * 4, 0xAB), reference(width * 4, 0xAB);
            if (keep) {
                tdi::CopyRowKeepFourth(from.data(), ours.data(), width);
                tdi::CopyRowKeepFourthScalar(from.data(), reference.data(), width);
            } else {
                tdi::CopyRowFourBytes(from.data(), ours.data(), width);
                tdi::CopyRowFourBytesScalar(from.data(), reference.data(), width);
            }
            EXPECT_EQ(ours, reference) << width << (keep ? " keeping" : " writing");
            EXPECT_EQ(ours[3], keep ? 0xAB : 0);
            // The last source byte must land in the third byte of the last pixel: for width 1,
            // source byte 2 in target byte 2. This checks the end of the row without relying on
            // the scalar loop.
            EXPECT_EQ(ours[4 * width - 2], from[3 * width - 1]);
        }
    }
}

// The landed operator steps through the source by adding the step, OpenCV multiplies: at a column or row
// where the exact position is a whole number the sum may fall just short of it. Pixels are compared by the
// source position they came from (encoded in the pixel): equal where the steps are exact binary fractions,
// at most one pixel apart otherwise.
TEST(TdiParts, StillRatiosResizeAsOpenCvsNearestNeighbour)
{
    const int width = 348, height = 260;
    CLQImage frame;
    ASSERT_TRUE(frame.Create(LQCM_RGBA8, width, height, 1));
    cv::Mat from(height, width, CV_16UC2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each pixel carries its own position, x in the first two bytes and y in the last two,
            // so a scaled pixel tells which source pixel it was taken from. This works because
            // nearest neighbour copies pixels and does not mix them.
            const WORD xy[2] = {static_cast<WORD>(x), static_cast<WORD>(y)};
            from.at<cv::Vec2w>(y, x) = cv::Vec2w(xy[0], xy[1]);
            std::memcpy(frame.GetLine(y) + 4 * x, xy, 4);
        }
    // At 0.5, 1 and 2 the source step is 2, 1 and 0.5, which add up without rounding, so the
    // result must agree exactly.
    for (const auto& [ratio, exact] : {std::pair{0.5, true},
                                       {1.0, true},
                                       {2.0, true},
                                       {0.625, false},
                                       {0.75, false},
                                       {0.8, false},
                                       {1.28125, false},
                                       {1.5, false},
                                       {3.0, false}}) {
        SCOPED_TRACE(ratio);
        CLQImage scaled;
        CLQIPGeometry geometry(&scaled, &frame);
        ASSERT_EQ(geometry.Resize(ratio, static_cast<LQIPInterpolation>(1)), 1);
        // Halves are rounded up: at 0.625 the frame becomes 217.5 x 162.5 and so 218 x 163. OpenCV
        // is given the finished size, not the ratio, so that both results have the same number of
        // pixels.
        const cv::Size size(static_cast<int>(std::round(width * ratio)),
                            static_cast<int>(std::round(height * ratio)));
        ASSERT_EQ(scaled.Width(), size.width);
        ASSERT_EQ(scaled.Height(), size.height);
        cv::Mat expected;
        cv::resize(from, expected, size, 0, 0, cv::INTER_NEAREST);
        int worst = 0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                WORD xy[2];
                std::memcpy(xy, scaled.GetLine(y) + 4 * x, 4);
                const cv::Vec2w ours(xy[0], xy[1]);
                const cv::Vec2w theirs = expected.at<cv::Vec2w>(y, x);
                // The largest distance in x or y over all pixels. The 16-bit values are widened to
                // int before the subtraction, so a negative difference does not wrap.
                worst = std::max({worst, std::abs(ours[0] - theirs[0]), std::abs(ours[1] - theirs[1])});
            }
        EXPECT_LE(worst, exact ? 0 : 1);
    }
}

TEST(TdiParts, MemoryModesBoundTheirBuffersAndRunTheLoops)
{
    lqtest::TempDir dir;
    fs::copy_file(LQ_TEST_BXLIB, dir.Path() / "BxLib.so");
    const fs::path folder = fs::canonical(dir.Path());
    // The same file that the camera library object loads below. dlopen returns the one instance
    // for both, so the simulator reached through this handle records that object's calls.
    void* module = dlopen((folder / "BxLib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    LqBxSim& sim = *reinterpret_cast<LqBxSimControlFn>(dlsym(module, "LqBxSim_Control"))();
    sim.Reset();
    {
        // The inner block ends the library and the interfaces built on it before the module is
        // closed at the bottom.
        CCameraLibrary library;
        ASSERT_TRUE(library.Load(CString((folder.string() + "/").c_str()), "BxLib.so"));
        std::vector<std::unique_ptr<CCameraBase>> cameras;
        struct Case
        {
            DWORD mode, count, size;
            int frameBuffers;
            std::size_t loops;
        };
        // In mode 8 the 600 buffers asked for are cut to 512. Modes 111 and 113 start one loop per
        // buffer, eight each, and mode 4 starts none.
        const Case cases[] = {
            {8, 600, 4096, 512, 0}, {111, 8, 4096, 8, 8}, {113, 8, 1572864, 8, 8}, {4, 6, 2097152, 6, 0}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            CBxInterface ifc(library, 0, cameras, 0);
            // Clears the record after the interface is built, so the loops counted below come from
            // this mode alone.
            sim.TakeCalls();
            EXPECT_GT(ifc.SetMemoryMode(c.mode, c.count, c.size), 0);
            EXPECT_EQ(ifc.GetFrameBufferCount(), c.frameBuffers);
            const LqBxSimState s = sim.Snapshot();
            EXPECT_EQ(s.lastTableCount, static_cast<DWORD>(c.frameBuffers));
            std::size_t loops = 0;
            for (const LqBxSimCall& call : s.calls)
                loops += call.name == "BX_LoopControl" || call.name == "BX_LoopControlSMem";
            EXPECT_EQ(loops, c.loops);
            if (c.mode == 111) {
                // Mode 111 ignores the 4096 bytes asked for and uses its own fixed buffer size.
                EXPECT_EQ(s.lastBufferSizes.at(0), CBxInterface::kLoopBufferBytes);
            }
        }
        // Makes the library refuse mode 8 with -3. The code must come back to the caller
        // unchanged, and the interface must end up without frame buffers.
        sim.Edit([](LqBxSimState& s) { s.scanResults = {{8, -3}}; });
        CBxInterface failing(library, 0, cameras, 0);
        EXPECT_EQ(failing.SetMemoryMode(8, 4, 4096), -3);
        EXPECT_EQ(failing.GetFrameBufferCount(), 0);
    }
    dlclose(module);
}
