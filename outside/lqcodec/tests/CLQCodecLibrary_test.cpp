/*
 * Tests the codec library end to end with real files in temporary folders: registration, filter
 * texts, round trips, damaged input and the file dialogs. Each test makes its own library and
 * registers the filters it needs, because a new library has none. Failure cases start from a small
 * image of known size and check that it survives, which is how the promise of unchanged targets is
 * held. The dialog test replaces the user with a hook that picks a file and a filter.
 */
#include <lqcodec/CLQCodecLibrary.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QFileDialog>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

// Red grows with x up to 230, green with y up to 225, and blue alternates like a chessboard. No
// two pixels are equal, so a flip, a shift or swapped channels would show in a comparison.
QImage pattern()
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 15, (x + y) % 2 ? 255 : 0));
    return image;
}

// Registers all five built-in filters, BMP first and TIFF last, in the library passed in and
// returns that same library.
CLQCodecLibrary& registered(CLQCodecLibrary& library)
{
    for (CLQCodecFilter* filter : {library.GetBMPFilter(), library.GetGIFFilter(), library.GetJPEGFilter(),
                                   library.GetPNGFilter(), library.GetTIFFFilter()})
        library.AddCodec(filter);
    return library;
}

TEST(CLQCodecLibrary, RegistrationAndFilterTexts)
{
    CLQCodecLibrary library;
    EXPECT_EQ(library.GetCodecCount(), 0);
    // Without codecs the text is empty rather than a pair of bars.
    EXPECT_TRUE(library.GetOpenFilter().IsEmpty());
    EXPECT_EQ(library.AddCodec(library.GetPNGFilter()), 0);
    EXPECT_EQ(library.AddCodec(library.GetPNGFilter()), -1);
    EXPECT_EQ(library.AddCodec(nullptr), -1);
    EXPECT_EQ(library.AddCodec(library.GetBMPFilter()), 1);
    EXPECT_EQ(library.GetCodec(1), library.GetBMPFilter());
    EXPECT_EQ(library.GetCodec(2), nullptr);
    library.GetBMPFilter()->SetDescription("Bitmaps");
    library.SetAllFileInfo("Images");
    // The first entry joins the patterns of both filters, and each filter follows on its own in
    // the order of registration. The new description of the bitmap filter shows at once because
    // the text is built on each call.
    EXPECT_EQ(library.GetOpenFilter(),
              "Images (*.png;*.bmp;*.dib)|*.png;*.bmp;*.dib|Portable Network Graphics Files "
              "(*.png)|*.png|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib||");
    EXPECT_EQ(library.GetSaveFilter(),
              "Portable Network Graphics Files (*.png)|*.png|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib||");
    EXPECT_EQ(library.FindFilter("/a/B.DIB"), library.GetBMPFilter());
    EXPECT_EQ(library.FindFilter("/a/b.tif"), nullptr) << "not registered";
    // The suffix includes its dot, so a file merely called bmp does not match.
    EXPECT_EQ(library.FindFilter("/a/bmp"), nullptr);
    EXPECT_EQ(library.FindFilter(".png"), nullptr) << "an extension alone names no file";
}

TEST(CLQCodecLibrary, EveryFormatRoundTrips)
{
    CLQCodecLibrary library;
    registered(library);
    lqtest::TempDir dir;
    const QImage image = pattern();
    const struct
    {
        const char* file;
        bool lossless;
    } cases[] = {{"a.bmp", true}, {"a.png", true}, {"a.jpg", false}, {"a.tif", true}};
    for (const auto& c : cases) {
        const CLQCodecFilter* filter = library.FindFilter(c.file);
        ASSERT_NE(filter, nullptr) << c.file;
        // Stops here with a hint about the plugin, since without the format the save and load
        // below would fail for a less obvious reason.
        ASSERT_TRUE(filter->CanRead() && filter->CanWrite())
            << c.file << ": Qt lacks the format (TIFF comes with qt6-image-formats-plugins)";
        const std::string path = dir.File(c.file);
        ASSERT_TRUE(library.Save(path.c_str(), image)) << c.file;
        QImage read;
        ASSERT_TRUE(library.Load(path.c_str(), read)) << c.file;
        ASSERT_EQ(read.size(), image.size()) << c.file;
        // JPEG changes pixel values, so for it the size alone is compared.
        if (c.lossless) {
            // A reader may return another pixel format, and QImage treats images of different
            // formats as unequal; converting first leaves just the pixels to compare.
            EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image) << c.file;
        }
    }
    // GIF is read, not written, by Qt.
    EXPECT_TRUE(library.GetGIFFilter()->CanRead());
    // Compared with CanWrite instead of a fixed FALSE, so the test also holds where a Qt plugin
    // can write GIF.
    EXPECT_EQ(library.Save(dir.File("a.gif").c_str(), image), library.GetGIFFilter()->CanWrite());
    EXPECT_NE(library.GetOpenFilter().str().find("*.gif"), std::string::npos);
}

TEST(CLQCodecLibrary, BadFilesAndFailedWrites)
{
    CLQCodecLibrary library;
    registered(library);
    lqtest::TempDir dir;
    const QImage image = pattern();
    QImage kept(2, 2, QImage::Format_RGB32);
    kept.fill(Qt::red);
    // All failing loads below share this image, so the one comparison after them covers them all.
    QImage read = kept;

    // The file starts with the genuine PNG signature, so it gets past a check of the first bytes
    // and must fail in decoding.
    std::ofstream(dir.File("damaged.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
    EXPECT_FALSE(library.Load(dir.File("damaged.png").c_str(), read));
    EXPECT_FALSE(library.Load(dir.File("missing.bmp").c_str(), read));
    // A PNG under a bitmap's name is not read as a bitmap.
    ASSERT_TRUE(library.Save(dir.File("real.png").c_str(), image));
    // The extension picks the bitmap filter while the content is a PNG, so the load must fail
    // rather than switch format.
    std::filesystem::copy_file(dir.File("real.png"), dir.File("named.bmp"));
    EXPECT_FALSE(library.Load(dir.File("named.bmp").c_str(), read));
    EXPECT_FALSE(library.Load(dir.File("a.xyz").c_str(), read));
    EXPECT_EQ(read, kept);

    // The folder does not exist, so the file cannot be opened for writing.
    EXPECT_FALSE(library.Save(dir.File("no/folder/a.png").c_str(), image));
    // A null image is turned down before any file is opened, which is why nothing may exist at
    // that path afterwards.
    EXPECT_FALSE(library.Save(dir.File("empty.png").c_str(), QImage()));
    EXPECT_FALSE(std::filesystem::exists(dir.File("empty.png")));
}

TEST(CLQCodecLibrary, CodecIdsSelectTheRegisteredFilter)
{
    CLQCodecLibrary library;
    registered(library);
    // The last two paths match no filter. For them GetCodecFilter gets LQCODEC_NONE and must
    // return null, just as FindFilter does, so the same two checks serve every row.
    const struct
    {
        const char* path;
        int codec;
    } cases[] = {{"/a/b.bmp", LQCODEC_BMP}, {"/a/b.GIF", LQCODEC_GIF},   {"/a/b.jpeg", LQCODEC_JPEG},
                 {"/a/b.png", LQCODEC_PNG}, {"/a/b.tiff", LQCODEC_TIFF}, {"/a/b.qvi", LQCODEC_NONE},
                 {"/a/b", LQCODEC_NONE}};
    for (const auto& c : cases) {
        EXPECT_EQ(library.FindCodec(c.path), c.codec) << c.path;
        EXPECT_EQ(library.GetCodecFilter(c.codec), library.FindFilter(c.path)) << c.path;
    }
    CLQCodecLibrary tiffOnly;
    tiffOnly.AddCodec(tiffOnly.GetTIFFFilter());
    EXPECT_EQ(tiffOnly.FindCodec("a.png"), LQCODEC_NONE);
    EXPECT_EQ(tiffOnly.GetCodecFilter(LQCODEC_PNG), nullptr) << "built in, but not registered";
}

TEST(CLQCodecLibrary, ImagesReadAndSaveByCodec)
{
    CLQCodecLibrary library;
    registered(library);
    lqtest::TempDir dir;
    CLQImage image;
    ASSERT_TRUE(image.Create(155, 24, 16, 1));
    // Row y is filled with the byte y*10 over its whole stride, at most 150. Row 3 therefore holds
    // 30, while an image read upside down would show 120 there.
    for (int y = 0; y < 16; ++y)
        std::memset(image.GetLine(y), y * 10, static_cast<size_t>(image.GetStride()));
    const std::string png = dir.File("a.png");
    ASSERT_EQ(library.Save(LQCODEC_PNG, png.c_str(), image, nullptr, nullptr), 1);
    CLQImage read;
    ASSERT_EQ(library.Read(LQCODEC_PNG, png.c_str(), read, nullptr, nullptr), 1);
    ASSERT_EQ(read.Width(), 24);
    ASSERT_EQ(read.Height(), 16);
    EXPECT_EQ(read.GetLine(3)[0], 30) << "rows keep their order";

    // Two pixels wide against the file's 24, so a read that wrongly delivered its result would
    // show in the width.
    CLQImage kept;
    ASSERT_TRUE(kept.Create(8, 2, 2, 1));
    EXPECT_EQ(library.Read(LQCODEC_QVI, png.c_str(), kept, nullptr, nullptr), 0) << "not registered";
    EXPECT_EQ(library.Read(LQCODEC_BMP, png.c_str(), kept, nullptr, nullptr), 0) << "a PNG is no bitmap";
    EXPECT_EQ(kept.Width(), 2);
    EXPECT_EQ(library.Save(LQCODEC_PNG, dir.File("empty.png").c_str(), CLQImage(), nullptr, nullptr), 0);
    CLQLayerArray layers;
    CLQArchiveElement* element = nullptr;
    // The null element is turned down by the library before the filter's ReadLayers is called.
    EXPECT_EQ(library.Read(LQCODEC_PNG, element, layers, nullptr, nullptr), 0)
        << "plain formats keep no layers";
}

// A bitmap whose header promises far more pixels than the file holds, or a size no image may have.
TEST(CLQCodecLibrary, BitmapsWithLyingHeadersFail)
{
    CLQCodecLibrary library;
    registered(library);
    lqtest::TempDir dir;
    // Builds an uncompressed 24-bit bitmap: 54 bytes of headers, then pixelBytes bytes of filler.
    // Width and height go into the header as given and need not fit the amount of pixel data,
    // which is how the lies are made.
    auto bitmap = [&](const char* name, int width, int height, int pixelBytes) {
        std::string bytes(54 + pixelBytes, '\x40');
        // Writes the value in little-endian order, lowest byte first, as the format requires.
        auto put = [&](int at, unsigned value, int size) {
            for (int i = 0; i < size; ++i)
                bytes[static_cast<size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        // The size field states the real length, so the dimensions are the one thing that is wrong
        // in the bad files.
        put(2, static_cast<unsigned>(bytes.size()), 4);
        put(6, 0, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        // The cast keeps the bit pattern, so -5 is stored as a negative 32-bit number.
        put(18, static_cast<unsigned>(width), 4);
        put(22, static_cast<unsigned>(height), 4);
        put(26, 1, 2);
        put(28, 24, 2);
        // Compression 0 means plain rows, so the filter's row check applies instead of leaving the
        // file to Qt as it does with run-length bitmaps.
        put(30, 0, 4);
        put(34, 0, 4);
        for (int at : {38, 42, 46, 50})
            put(at, 0, 4);
        const std::string path = dir.File(name);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    // Four pixels of three bytes make a row of 12 bytes, already a multiple of four, and two rows
    // make 24. This header is true, so the failures below come from the dimensions and not from
    // the builder.
    const std::string good = bitmap("good.bmp", 4, 2, 24);
    CLQImage read;
    ASSERT_EQ(library.Read(LQCODEC_BMP, good.c_str(), read, nullptr, nullptr), 1) << "the builder is sound";
    EXPECT_EQ(read.Width(), 4);
    const struct
    {
        const char* name;
        int width, height;
    } lies[] = {{"short.bmp", 2000, 2000}, {"huge.bmp", 60000, 60000}, {"negative.bmp", -5, 4}};
    for (const auto& c : lies) {
        // A fresh image for each case, so one that changed it cannot hide or cause a failure in
        // the next.
        CLQImage kept;
        ASSERT_TRUE(kept.Create(8, 3, 3, 1));
        EXPECT_EQ(
            library.Read(LQCODEC_BMP, bitmap(c.name, c.width, c.height, 24).c_str(), kept, nullptr, nullptr),
            0)
            << c.name;
        EXPECT_EQ(kept.Width(), 3) << c.name;
    }
}

TEST(CLQCodecLibrary, DialogsCarryTheLibrarysTextsAndGiveSavedNamesAnExtension)
{
    lqtest::TestApp();
    lqtest::TempDir dir;
    CLQCodecLibrary library;
    library.AddCodec(library.GetPNGFilter());
    library.AddCodec(library.GetBMPFilter());
    library.SetSaveTitle("Save...");
    // The kinds run from 0 to 2, so 3 is the first value out of range.
    EXPECT_EQ(library.GetFileDialog(3), nullptr);
    CLQCodecFileDialog* save = library.GetFileDialog(LQCODEC_DIALOG_SAVE);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(library.GetFileDialog(LQCODEC_DIALOG_SAVE), save) << "one dialog per kind";
    QString title;
    QStringList filters;
    const std::string chosen = dir.File("picture");
    // The hook stands in for the user: it notes what the dialog shows, picks the second filter,
    // which is the bitmap one, and a name without extension, then answers OK. It captures locals
    // by reference, so it must not outlive this test.
    CFileDialog::SetTestHook([&](QFileDialog& d) {
        title = d.windowTitle();
        filters = d.nameFilters();
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.selectNameFilter(filters.value(1));
        d.selectFile(QString::fromStdString(chosen));
        return IDOK;
    });
    ASSERT_EQ(save->OpenDialog(), 1);
    EXPECT_EQ(title, "Save...");
    EXPECT_EQ(filters.size(), 2);
    // No filter matches "picture", so OpenDialog counts the writable formats up to the chosen
    // second one, passing PNG, and appends ".bmp", the first extension of the bitmap filter.
    EXPECT_EQ(save->GetPathName(), CString((chosen + ".bmp").c_str())) << "the chosen format's extension";

    // The name already ends in a registered extension, so the chosen filter plays no part.
    CFileDialog::SetTestHook([&](QFileDialog& d) {
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.selectFile(QString::fromStdString(dir.File("kept.png")));
        return IDOK;
    });
    ASSERT_EQ(save->OpenDialog(), 1);
    EXPECT_EQ(save->GetPathName(), CString(dir.File("kept.png").c_str())) << "a known extension stays";
    // Any answer other than OK must come back as 0.
    CFileDialog::SetTestHook([](QFileDialog&) { return IDCANCEL; });
    EXPECT_EQ(library.GetFileDialog(LQCODEC_DIALOG_OPEN)->OpenDialog(), 0);
    // The hook is static and would otherwise stay set for tests that run later.
    CFileDialog::SetTestHook({});
}

} // namespace
