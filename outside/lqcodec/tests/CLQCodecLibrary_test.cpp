#include <lqcodec/CLQCodecLibrary.h>

#include <testsupport/TempDir.h>

#include <QImageWriter>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

QImage pattern()
{
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 10, y * 15, (x + y) % 2 ? 255 : 0));
    return image;
}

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
    EXPECT_TRUE(library.GetOpenFilter().IsEmpty());
    EXPECT_EQ(library.AddCodec(library.GetPNGFilter()), 0);
    EXPECT_EQ(library.AddCodec(library.GetPNGFilter()), -1);
    EXPECT_EQ(library.AddCodec(nullptr), -1);
    EXPECT_EQ(library.AddCodec(library.GetBMPFilter()), 1);
    EXPECT_EQ(library.GetCodec(1), library.GetBMPFilter());
    EXPECT_EQ(library.GetCodec(2), nullptr);
    library.GetBMPFilter()->SetDescription("Bitmaps");
    library.SetAllFileInfo("Images");
    EXPECT_EQ(library.GetOpenFilter(),
              "Images (*.png;*.bmp;*.dib)|*.png;*.bmp;*.dib|Portable Network Graphics Files "
              "(*.png)|*.png|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib||");
    EXPECT_EQ(library.GetSaveFilter(),
              "Portable Network Graphics Files (*.png)|*.png|Bitmaps (*.bmp;*.dib)|*.bmp;*.dib||");
    EXPECT_EQ(library.FindCodec("/a/B.DIB"), library.GetBMPFilter());
    EXPECT_EQ(library.FindCodec("/a/b.tif"), nullptr) << "not registered";
    EXPECT_EQ(library.FindCodec("/a/bmp"), nullptr);
    EXPECT_EQ(library.FindCodec(".png"), nullptr) << "an extension alone names no file";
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
        const CLQCodecFilter* filter = library.FindCodec(c.file);
        ASSERT_NE(filter, nullptr) << c.file;
        ASSERT_TRUE(filter->CanRead() && filter->CanWrite())
            << c.file << ": Qt lacks the format (TIFF comes with qt6-image-formats-plugins)";
        const std::string path = dir.File(c.file);
        ASSERT_TRUE(library.Save(path.c_str(), image)) << c.file;
        QImage read;
        ASSERT_TRUE(library.Load(path.c_str(), read)) << c.file;
        ASSERT_EQ(read.size(), image.size()) << c.file;
        if (c.lossless) {
            EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image) << c.file;
        }
    }
    // GIF is read, not written, by Qt.
    EXPECT_TRUE(library.GetGIFFilter()->CanRead());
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
    QImage read = kept;

    std::ofstream(dir.File("damaged.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
    EXPECT_FALSE(library.Load(dir.File("damaged.png").c_str(), read));
    EXPECT_FALSE(library.Load(dir.File("missing.bmp").c_str(), read));
    // A PNG under a bitmap's name is not read as a bitmap.
    ASSERT_TRUE(library.Save(dir.File("real.png").c_str(), image));
    std::filesystem::copy_file(dir.File("real.png"), dir.File("named.bmp"));
    EXPECT_FALSE(library.Load(dir.File("named.bmp").c_str(), read));
    EXPECT_FALSE(library.Load(dir.File("a.xyz").c_str(), read));
    EXPECT_EQ(read, kept);

    EXPECT_FALSE(library.Save(dir.File("no/folder/a.png").c_str(), image));
    EXPECT_FALSE(library.Save(dir.File("empty.png").c_str(), QImage()));
    EXPECT_FALSE(std::filesystem::exists(dir.File("empty.png")));
}

} // namespace
