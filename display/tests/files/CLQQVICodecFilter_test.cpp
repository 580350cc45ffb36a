/*
 * Saves image layers, an overlay and display settings through the codec library with the QVI
 * filter, and reads them back. The fixture registers the filter, builds three layers and an
 * overlay of one line, and WriteFile turns them into a file: the library fills an archive tree,
 * then the archive writes it to disk. The library is called in two forms, one working on an
 * archive root with a layer array, the other on a path with a single image. Damaged input must
 * give 0 and leave the caller's image, layers and overlay as they were, and a failed save must
 * leave the existing file alone.
 */
#include <lqdisplay/CLQQVICodecFilter.h>

#include "LQOverlayTestSupport.h"

#include <lqdisplay/CLQDisplayProperty.h>
#include <lqdisplay/CLQLayer.h>
#include <lqdisplay/CLQLayerManager.h>

#include <lqcodec/CLQCodecLibrary.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQImage.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// An image whose every byte tells its row and column apart from the other images'.
CLQImage patterned(int model, int width, int height, int seed)
{
    CLQImage image;
    EXPECT_TRUE(image.Create(model, width, height, 1));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < image.GetStride(); ++x)
            image.GetLine(y)[x] = static_cast<BYTE>(seed + y * 31 + x * 7);
    return image;
}

bool samePixels(CLQImage& a, CLQImage& b)
{
    // Model and size are compared first, because the rows below are read from both images with the
    // stride of a.
    if (a.GetColorModel() != b.GetColorModel() || a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.GetLine(y), b.GetLine(y), static_cast<size_t>(a.GetStride())) != 0)
            return false;
    return true;
}

void deleteLayers(CLQLayerArray& layers)
{
    // The array holds plain pointers, so emptying it would not free the layers. They are deleted
    // first, and the array is emptied so that no dangling pointer stays in it.
    for (INT_PTR i = 0; i < layers.GetSize(); ++i)
        delete layers[i];
    layers.RemoveAll();
}

struct QVIFile : ::testing::Test
{
    void SetUp() override
    {
        lqtest::TestApp();
        // The library works with the fixture's own filter object, which therefore has to outlive
        // its use.
        library.AddCodec(&filter);
        const struct
        {
            // The three images differ in colour model and the last one in size too, so a layer
            // that came back in the wrong place would be noticed.
            int model, width, height;
            const char* name;
        } images[] = {{8, 6, 4, "grey"}, {155, 6, 4, "colour"}, {106, 5, 3, "small"}};
        // Raised by 50 before each use, giving 50, 100 and 150. The same number is the x of the
        // layer's start point, which makes the start points differ as well.
        int seed = 0;
        for (const auto& i : images) {
            auto* layer = new CLQLayer;
            CLQImage image = patterned(i.model, i.width, i.height, seed += 50);
            layer->SetImage(image);
            layer->SetName(i.name);
            layer->SetStartPoint(LQPoint(seed, 1));
            layers.Add(layer);
        }
        // A calibration block rides on the first image.
        void* block = std::malloc(5);
        // The terminating zero is not copied, so the block has to be compared by its size of 5 and
        // not as a string.
        std::memcpy(block, "cal01", 5);
        layers[0]->GetImage().SetImageCalibrationInfo(block, 5);
        lqoverlaytest::AddLine(objects, LQPointF(1, 1), LQPointF(4, 3));
    }
    void TearDown() override
    {
        deleteLayers(layers);
        objects.RemoveAll();
    }

    std::string WriteFile(const char* name)
    {
        // The archive lives just for this call, so readers of the returned path depend on the file
        // alone.
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement(CLQQVICodecFilter::kRootName);
        // Nothing is on disk yet at this point: Save fills the tree below root. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(library.Save(LQCODEC_QVI, root, layers, &objects, nullptr), 1);
        const std::string path = dir.File(name);
        EXPECT_TRUE(archive.Write(path.c_str()));
        return path;
    }

    lqtest::TempDir dir;
    // Declared before the library, so it is destroyed after it.
    CLQQVICodecFilter filter;
    CLQCodecLibrary library;
    CLQLayerArray layers;
    CLQGraphicObjectManager objects;
};

TEST_F(QVIFile, EveryLayerAndTheOverlayComeBackAsWritten)
{
    // The codec is found by the extension, whatever its case.
    EXPECT_EQ(library.FindCodec("/a/Picture.QVI"), LQCODEC_QVI);
    const std::string path = WriteFile("three.qvi");
    CLQArchiveManager archive;
    ASSERT_TRUE(archive.Read(path.c_str()));
    CLQLayerArray read;
    CLQGraphicObjectManager overlay;
    // Taken before the read for the comparison below. A manager's own Read takes over the stored
    // id, whereas an overlay inside an image file must not change it.
    const CLQGUID id = overlay.GetID();
    ASSERT_EQ(library.Read(LQCODEC_QVI, archive.GetRootElement("QVI File"), read, &overlay, nullptr), 1);
    ASSERT_EQ(read.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(samePixels(read[i]->GetImage(), layers[i]->GetImage())) << i;
        EXPECT_EQ(read[i]->GetName(), layers[i]->GetName()) << i;
        EXPECT_EQ(read[i]->GetStartPoint(), layers[i]->GetStartPoint()) << i;
    }
    // The size is settled before memcmp reads 5 bytes.
    ASSERT_EQ(read[0]->GetImage().GetImageCalibrationSize(), 5);
    EXPECT_EQ(std::memcmp(read[0]->GetImage().GetImageCalibrationInfo(), "cal01", 5), 0);
    EXPECT_EQ(overlay.GetObjectCount(1), 1);
    EXPECT_TRUE(overlay.GetID() == id) << "the reading manager keeps its own id";
    // The layers made by Read belong to the caller.
    deleteLayers(read);
    overlay.RemoveAll();

    // The path forms: the first layer alone, and a file of one layer.
    CLQImage first;
    ASSERT_EQ(library.Read(LQCODEC_QVI, path.c_str(), first, nullptr, nullptr), 1);
    EXPECT_TRUE(samePixels(first, layers[0]->GetImage()));
    const std::string single = dir.File("single.qvi");
    ASSERT_EQ(library.Save(LQCODEC_QVI, single.c_str(), layers[1]->GetImage(), nullptr, nullptr), 1);
    CLQImage back;
    ASSERT_EQ(library.Read(LQCODEC_QVI, single.c_str(), back, nullptr, nullptr), 1);
    EXPECT_TRUE(samePixels(back, layers[1]->GetImage()));
    QImage picture;
    ASSERT_TRUE(library.Load(single.c_str(), picture));
    // The file holds layers[1], the image of 6 by 4.
    EXPECT_EQ(picture.size(), QSize(6, 4));
}

TEST_F(QVIFile, DisplaySettingsTravelWhenGiven)
{
    CLQDisplayProperty settings;
    settings.SetZoomMax(7.5F);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("QVI File");
    // The tree is read back straight from memory, so this test needs no file.
    ASSERT_EQ(library.Save(LQCODEC_QVI, root, layers, nullptr, &settings), 1);
    EXPECT_EQ(root->GetChild("Graphic Manager"), nullptr) << "no manager, no overlay";
    CLQDisplayProperty read;
    CLQLayerArray back;
    ASSERT_EQ(library.Read(LQCODEC_QVI, root, back, nullptr, &read), 1);
    EXPECT_FLOAT_EQ(read.GetZoomMax(), 7.5F);
    deleteLayers(back);
}

// A cut, blown or padded file, a layer count that names more layers than are there, a layer without its
// image rows, another root: each is refused whole, with no layer and no image taken.
TEST_F(QVIFile, DamagedFilesGiveNothing)
{
    const std::string path = WriteFile("whole.qvi");
    const std::string whole = lqtest::FileText(path);
    // Its size of 2 by 2 matches none of the saved layers, so an image taken from a damaged file
    // could not pass for it.
    CLQImage kept = patterned(8, 2, 2, 9);
    auto refused = [&](const std::string& bytes, const std::string& what) {
        // This overwrites the file at path, so a case that needs the whole file must put it back
        // first.
        lqtest::PutFile(path, bytes);
        // A fresh copy for each case, so one that fails does not spoil the next.
        CLQImage image(kept);
        CLQGraphicObjectManager overlay;
        EXPECT_EQ(library.Read(LQCODEC_QVI, path.c_str(), image, &overlay, nullptr), 0) << what;
        EXPECT_TRUE(samePixels(image, kept)) << what;
        EXPECT_EQ(overlay.GetObjectCount(1), 0) << what;
    };
    for (const lqtest::DamagedFile& c : lqtest::DamagedArchives(whole))
        refused(c.bytes, c.what);

    const struct
    {
        const char* what;
        void (*damage)(CLQArchiveElement* root);
        bool inTheRoot = true; // else only the file's root name is wrong
    } edits[] = {
        {"count beyond the records",
         [](CLQArchiveElement* root) {
             CLQArchiveElement* records = root->GetChild("Layers");
             records->RemoveAttribute("Layer Count");
             // Three records are there, one fewer than the count now claims.
             records->AddAttribute(CLQDataCell(4), "Layer Count");
         }},
        {"no layer",
         [](CLQArchiveElement* root) {
             CLQArchiveElement* records = root->GetChild("Layers");
             records->RemoveAttribute("Layer Count");
             // The records themselves stay in place: a count of 0 is refused even so.
             records->AddAttribute(CLQDataCell(0), "Layer Count");
         }},
        {"rows missing",
         [](CLQArchiveElement* root) {
             // The damage sits in the second layer. The first one is still whole, and yet it must
             // not be handed out.
             CLQArchiveElement* buffer =
                 root->GetChild("Layers")->GetChild(1)->GetChild("Image")->GetChild("ImageBuffer");
             buffer->RemoveAttribute(2);
         }},
        {"no layers element", [](CLQArchiveElement* root) { root->RemoveChild(root->GetChild("Layers")); }},
        {"another root", [](CLQArchiveElement* root) { root->SetName("QVI Files"); }, false},
    };
    for (const auto& e : edits) {
        CLQArchiveManager archive;
        // The calls of refused before this one left damaged bytes in the file.
        lqtest::PutFile(path, whole);
        ASSERT_TRUE(archive.Read(path.c_str()));
        e.damage(archive.GetRootElement(""));
        // The edited tree is written out as a new archive, so the container itself is in order and
        // the refusal has to come from what it says.
        const std::string edited = dir.File("edited.qvi");
        ASSERT_TRUE(archive.Write(edited.c_str()));
        refused(lqtest::FileText(edited), e.what);
        // Below a renamed root the layers are still whole, so the refusal is expected when the
        // file is opened by path, not when its root is passed in directly.
        if (!e.inTheRoot)
            continue;
        CLQLayerArray none;
        EXPECT_EQ(library.Read(LQCODEC_QVI, archive.GetRootElement(""), none, nullptr, nullptr), 0) << e.what;
        EXPECT_EQ(none.GetSize(), 0) << e.what;
    }
}

TEST_F(QVIFile, AFailedSaveKeepsTheOldFile)
{
    const std::string path = WriteFile("kept.qvi");
    const std::string before = lqtest::FileText(path);
    CLQLayerArray broken;
    // A null entry is a layer that cannot be saved.
    broken.Add(nullptr);
    CLQArchiveManager archive;
    EXPECT_EQ(library.Save(LQCODEC_QVI, archive.AddRootElement("QVI File"), broken, nullptr, nullptr), 0);
    // The case that matters most for the old file: the path is the existing one, and the empty
    // image has to be refused before the file is touched.
    EXPECT_EQ(library.Save(LQCODEC_QVI, path.c_str(), CLQImage(), nullptr, nullptr), 0);
    // The folder does not exist, so the target cannot be created even though the image is good.
    EXPECT_EQ(library.Save(LQCODEC_QVI, dir.File("no/folder/a.qvi").c_str(), layers[0]->GetImage(), nullptr,
                           nullptr),
              0);
    EXPECT_EQ(lqtest::FileText(path), before);
}

} // namespace
