// Putting images into image windows, rendering them with their annotations and saving and opening them
// as real files in a temporary folder.

#include "ImageTestScene.h"

#include <quendalservices/CGVLFileDialogManager.h>

#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQLayer.h>

#include <lqcodec/CLQCodecLibrary.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQImageQt.h>

#include <gdi/BitmapFile.h>

#include <mfcwnd/CFileDialog.h>

#include <QFileDialog>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Sizes the checks depend on: AddLine draws from x = 2 to x = 40 - 2 = 38, some 36 pixels, so a
// test for more than kWidth / 2 = 20 marked pixels tolerates soft line ends but fails when no line
// was drawn. Rows used for lines have to stay below kHeight.
constexpr int kWidth = 40;
constexpr int kHeight = 30;

// A white colour image with a grey square at the top left.
CLQImage plate(BYTE square = 0x80)
{
    CLQImage image;
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void. The loops below write four bytes per pixel, so the colour model given here must be one
    // with 32-bit pixels.
    EXPECT_TRUE(image.Create(155, kWidth, kHeight, 0));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            BYTE* p = image.GetLine(y) + x * 4;
            // The square covers x and y from 0 to 4, so pixel (1, 1) has its colour and rows from
            // 5 on are plain white. A marked pixel in those rows can therefore come from an
            // annotation only.
            const BYTE v = x < 5 && y < 5 ? square : 0xFF;
            p[0] = p[1] = p[2] = v;
            p[3] = 0xFF;
        }
    return image;
}

CLQImageCalibrationInfo testCalibration()
{
    CLQImageCalibrationInfo info;
    // The two axes get different scales, so a mix-up of X and Y on the way through a file shows up
    // when Y is compared with 0.25.
    info.m_calibration.SetUPP(LQCU_UM, CLQUPP(0.5, 0.25));
    info.m_calibration.SetMagnification("x20");
    // The middle of the plate: 40 / 2 = 20 and 30 / 2 = 15.
    info.m_pixelBase = LQPointD(20, 15);
    return info;
}

std::string fileBytes(const std::string& path)
{
    // Binary mode keeps the bytes unchanged where text mode would translate line ends. A file that
    // can't be opened yields an empty string and no exception, so the caller's comparison is what
    // reports it.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Pixels of row y that are not white.
int marked(const QImage& picture, int y)
{
    int count = 0;
    // The mask drops the alpha byte, so only colour decides. The grey square counts as well: row 2
    // of a plate without annotations gives 5, row 10 gives 0. That is why the tests look at rows
    // below the square.
    for (int x = 0; x < picture.width(); ++x)
        count += (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return count;
}

// Gives each test one image window in a child frame of the scene's main frame, plus helpers to
// annotate it and to answer its file dialogs. Further windows come from NewWindow, so that what a
// file holds can be checked in a window that has not seen the image before.
class ImageFiles : public ImageTestScene
{
protected:
    void SetUp() override
    {
        ImageTestScene::SetUp();
        // Set before the first frame is made, so the tests don't depend on the value this static
        // setting had before.
        CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
        m_window = NewWindow();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // m_window without checking it again.
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        // The hooks capture the fixture, and one of them a local variable of its test, by
        // reference. They must be gone before either could be called again.
        CFileDialog::SetTestHook({});
        ImageTestScene::TearDown();
    }
    CGVLImageWnd* NewWindow()
    {
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        if (!child)
            return nullptr;
        child->MoveWindow(0, 0, 400, 300);
        // The window belongs to its frame. The tests use the pointer but don't delete it.
        return child->GetContainer().GetActiveImageWnd();
    }
    // A thick horizontal annotation line across row y of the window's image.
    CLQGraphicObjectLine* AddLine(CGVLImageWnd* window, float y)
    {
        CLQGraphicObjectManager* annotations = window->GetAnnotationManager();
        auto* line = new CLQGraphicObjectLine(annotations);
        line->AddPoint(LQPointF(2.0F, y));
        line->AddPoint(LQPointF(kWidth - 2.0F, y));
        // Without a property object the line simply keeps its default look. Red differs from both
        // white and grey, and the weight of 3 spreads the line over the neighbouring rows too, so
        // row y itself is coloured even if drawing shifts it by a fraction of a pixel.
        if (CLQGraphicObjectBaseProperty* style = line->GetObjectProperty()) {
            style->SetLineColor(RGB(255, 0, 0));
            style->SetLineWeight(3.0F);
        }
        annotations->AddObject(line);
        annotations->PrepareDrawPath();
        return line;
    }
    // Only builds the path and creates nothing, so a name such as "missing/new.bmp" can stand for
    // a folder that does not exist.
    std::string File(const char* name) const { return (m_home->Path() / name).string(); }
    // The next file dialog chooses this path; counts the dialogs shown and keeps the last one's filters.
    void ChooseInDialog(const std::string& path)
    {
        // The path is captured by value because the hook runs later, inside Save or SaveAs, when a
        // temporary string passed by the caller is already destroyed.
        CFileDialog::SetTestHook([this, path](QFileDialog& d) {
            ++m_dialogs;
            m_filters = d.nameFilters();
            m_title = d.windowTitle();
            // Set before the file is selected, so that Qt's own dialog takes the selection and no
            // platform dialog is needed.
            d.setOption(QFileDialog::DontUseNativeDialog);
            d.selectFile(QString::fromStdString(path));
            return IDOK;
        });
    }

    CGVLImageWnd* m_window = nullptr;
    // Runs on through a whole test and is not reset by a new hook, so an expected value covers the
    // dialogs of earlier steps too.
    int m_dialogs = 0;
    QStringList m_filters;
    QString m_title;
};

TEST_F(ImageFiles, SavingAsABitmapBurnsTheAnnotationsIntoFileAndWindow)
{
    ASSERT_TRUE(m_window->SetImage(plate()));
    EXPECT_TRUE(m_window->IsModified());
    AddLine(m_window, 20.0F);
    const std::string path = File("burnt.bmp");
    ASSERT_TRUE(m_window->SaveImage(path.c_str()));

    // Read back with Qt and not with the window's own codecs, so an error made alike in writing
    // and reading can't hide.
    const QImage saved(QString::fromStdString(path));
    ASSERT_EQ(saved.size(), QSize(kWidth, kHeight));
    EXPECT_GT(marked(saved, 20), kWidth / 2) << "the line is in the file";
    EXPECT_EQ(marked(saved, 10), 0) << "and nowhere else";
    EXPECT_EQ(qGray(saved.pixel(1, 1)), 0x80) << "the image itself is kept";

    EXPECT_EQ(m_window->GetAnnotationManager()->GetObjectCount(1), 0) << "no annotation object is left";
    EXPECT_FALSE(m_window->IsModified());
    // The layer is checked apart from the file: burning in has to change the image in the window,
    // because the annotation object that could draw the line again is gone.
    const QImage layer = LQF_ImageToQImage(m_window->GetLayer(0)->GetImage());
    EXPECT_GT(marked(layer, 20), kWidth / 2) << "the window keeps the burnt-in pixels";
    EXPECT_FALSE(m_window->HasFilePath()) << "SaveImage leaves the path to Save and SaveAs";
}

TEST_F(ImageFiles, TheOwnFormatKeepsEveryLayerAndTheCalibrationOtherFormatsTheFirstLayer)
{
    CLQImage first = plate(0x40);
    ASSERT_TRUE(testCalibration().AttachTo(first));
    CLQImage second;
    // The second layer differs from the first in colour model (8) and size (12 x 9), so the checks
    // after reopening can tell which layer they got.
    ASSERT_TRUE(second.Create(8, 12, 9, 1));
    ASSERT_TRUE(m_window->SetImage(first));
    // With FALSE the image is added as a further layer; the call above, without it, sets the first
    // one.
    ASSERT_TRUE(m_window->SetImage(second, FALSE));
    ASSERT_EQ(m_window->GetLayerCount(), 2);
    AddLine(m_window, 12.0F);
    const std::string qvi = File("layers.qvi");
    ASSERT_TRUE(m_window->SaveImage(qvi.c_str()));

    // Opened in a fresh window, so that nothing still held by the first window can satisfy the
    // checks.
    CGVLImageWnd* reopened = NewWindow();
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(reopened->Open(qvi.c_str()));
    ASSERT_EQ(reopened->GetLayerCount(), 2);
    EXPECT_FALSE(reopened->IsModified());
    EXPECT_EQ(reopened->GetTitle(), "layers");
    EXPECT_EQ(reopened->GetLayer(1)->GetImage().Width(), 12);
    EXPECT_EQ(reopened->GetLayer(1)->GetImage().GetColorModel(), 8);
    EXPECT_EQ(reopened->GetAnnotationManager()->GetObjectCount(1), 0) << "burnt in, not stored again";
    const QImage firstLayer = LQF_ImageToQImage(reopened->GetLayer(0)->GetImage());
    EXPECT_GT(marked(firstLayer, 12), kWidth / 2);
    CLQImageCalibrationInfo calibration;
    ASSERT_TRUE(calibration.ReadFrom(reopened->GetLayer(0)->GetImage()));
    EXPECT_EQ(calibration.m_calibration.GetMagnification(), "x20");
    EXPECT_EQ(calibration.m_pixelBase, LQPointD(20, 15));
    EXPECT_EQ(calibration.m_calibration.GetUPP().Y, 0.25);

    const std::string png = File("first.png");
    // Saved from the window that holds both layers, so the expected 40 x 30 shows that the 12 x 9
    // layer was left out.
    ASSERT_TRUE(reopened->SaveImage(png.c_str()));
    const QImage saved(QString::fromStdString(png));
    EXPECT_EQ(saved.size(), QSize(kWidth, kHeight)) << "the first layer alone";
    CGVLImageWnd* plain = NewWindow();
    ASSERT_TRUE(plain->Open(png.c_str()));
    EXPECT_EQ(plain->GetLayerCount(), 1);
    EXPECT_EQ(plain->GetLayer(0)->GetImage().GetImageCalibrationInfo(), nullptr)
        << "a plain file carries no calibration of its own";
}

// A file of the own format written elsewhere: its objects become the window's annotations, and its first
// image measures only with a calibration stored beside the layers.
TEST_F(ImageFiles, OpeningTheOwnFormatTakesItsObjectsAndOnlyItsStoredCalibration)
{
    CLQImage image = plate();
    // Attached to the image on purpose: the archive written below stores no separate calibration,
    // so this one must not turn up in the opened window.
    ASSERT_TRUE(testCalibration().AttachTo(image));
    auto* layer = new CLQLayer;
    layer->SetImage(image);
    CLQLayerArray layers;
    layers.Add(layer);
    CLQGraphicObjectManager objects;
    auto* line = new CLQGraphicObjectLine(&objects);
    line->AddPoint(LQPointF(1.0F, 1.0F));
    line->AddPoint(LQPointF(9.0F, 9.0F));
    objects.AddObject(line);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("QVI File");
    CLQCodecLibrary* codecs = GetGVLFileDialogManager().GetImageCodecLibrary();
    // The codec is called directly because SaveImage would burn the line into the pixels and leave
    // no object in the file.
    ASSERT_EQ(codecs->Save(LQCODEC_QVI, root, layers, &objects, nullptr), 1);
    const std::string path = File("objects.qvi");
    ASSERT_TRUE(archive.Write(path.c_str()));
    // Freed only after Save has read the layer. The objects are removed before the file is opened,
    // so what the window shows afterwards was read from the file.
    delete layer;
    objects.RemoveAll();

    // Gives Open something to replace: a count of 2 would mean that the file's object had been
    // added to the old one.
    AddLine(m_window, 3.0F);
    ASSERT_TRUE(m_window->Open(path.c_str()));
    EXPECT_EQ(m_window->GetAnnotationManager()->GetObjectCount(1), 1) << "the file's object, not the old one";
    EXPECT_EQ(m_window->GetLayer(0)->GetImage().GetImageCalibrationInfo(), nullptr)
        << "no \"Calibration\" element: no calibration";
}

TEST_F(ImageFiles, AnUnnamedImageAsksOnSaveThenSavesSilently)
{
    ASSERT_TRUE(m_window->SetImage(plate()));
    EXPECT_FALSE(m_window->HasFilePath());
    EXPECT_FALSE(m_window->GetTitle().IsEmpty()) << "a new image is named";

    // First round: the user cancels. Save has to report failure and leave the image modified and
    // without a path, or the unsaved work would look saved.
    CFileDialog::SetTestHook([this](QFileDialog&) {
        ++m_dialogs;
        return IDCANCEL;
    });
    EXPECT_FALSE(m_window->Save());
    EXPECT_TRUE(m_window->IsModified());
    EXPECT_FALSE(m_window->HasFilePath());

    const std::string path = File("named.png");
    ChooseInDialog(path);
    ASSERT_TRUE(m_window->Save());
    // One dialog from the cancelled round and one from this one.
    EXPECT_EQ(m_dialogs, 2);
    EXPECT_EQ(m_title, "Save...");
    EXPECT_GE(m_filters.size(), 5) << "every image format";
    EXPECT_TRUE(m_window->HasFilePath());
    EXPECT_EQ(m_window->GetTitle(), "named");
    EXPECT_FALSE(m_window->IsModified());
    ASSERT_TRUE(std::filesystem::exists(path));

    AddLine(m_window, 5.0F);
    // Marks the image as changed by hand, so the second Save starts from the state a user's edit
    // would leave.
    m_window->SetModified(1);
    ASSERT_TRUE(m_window->Save());
    EXPECT_EQ(m_dialogs, 2) << "no second question";
    // Row 5 lies just below the grey square, so the marked pixels are the new line and prove that
    // the file was written again.
    EXPECT_GT(marked(QImage(QString::fromStdString(path)), 5), kWidth / 2);

    // An unnamed image of several layers is offered TIFF only.
    CGVLImageWnd* layered = NewWindow();
    ASSERT_TRUE(layered->SetImage(plate()));
    ASSERT_TRUE(layered->SetImage(plate(), FALSE));
    const std::string tiff = File("layers.tif");
    ChooseInDialog(tiff);
    ASSERT_TRUE(layered->Save());
    EXPECT_EQ(m_filters.size(), 1);
    EXPECT_TRUE(m_filters.value(0).contains("*.tif"));
    EXPECT_TRUE(std::filesystem::exists(tiff));
}

TEST_F(ImageFiles, SaveAsOffersTheTitleAndKeepsThePathWhenCancelled)
{
    ASSERT_TRUE(m_window->Open(WritePlate("offered.png", 20, 10, 5, 5, 2).c_str()));
    QString offered;
    // Reads what the dialog holds before anything is chosen, then cancels. The local string is
    // captured by reference, which works because it outlives the SaveAs call.
    CFileDialog::SetTestHook([&](QFileDialog& d) {
        offered = d.selectedFiles().value(0);
        return IDCANCEL;
    });
    EXPECT_FALSE(m_window->SaveAs());
    // Only the end is compared, since the dialog returns a full path. The title it offers has no
    // extension.
    EXPECT_TRUE(offered.endsWith("offered"));
    EXPECT_EQ(m_window->GetTitle(), "offered");

    const std::string copy = File("copy.bmp");
    ChooseInDialog(copy);
    ASSERT_TRUE(m_window->SaveAs());
    EXPECT_EQ(m_window->GetPathName(), CString(copy.c_str()));
    EXPECT_TRUE(std::filesystem::exists(copy));
}

// The saves that fail: a format no codec writes, a file name taken by a folder, and a folder that is not
// there. Each leaves the window as it was (annotations, pixels, path, modified) and any old file whole, and
// a message names the file.
TEST_F(ImageFiles, AFailedSaveKeepsTheAnnotationsAndTheOldFile)
{
    ASSERT_TRUE(m_window->SetImage(plate()));
    const std::string kept = File("kept.png");
    // No file is written at this path. It only gives the window a path that each failed save must
    // leave alone.
    m_window->SetPathName(kept.c_str());
    AddLine(m_window, 20.0F);
    // The temporary stream is closed at the end of the statement, so the old bytes are on disk
    // before the first save is tried.
    std::ofstream(File("old.xyz"), std::ios::binary) << "old bytes";
    std::filesystem::create_directories(File("taken.png"));
    for (const char* name : {"old.xyz", "taken.png", "missing/new.bmp"}) {
        // Cleared in each round, so the count of 1 below means exactly one message for this save
        // and not a sum over the names.
        m_boxes->ClearQuestions();
        const std::string path = File(name);
        EXPECT_FALSE(m_window->SaveImage(path.c_str())) << name;
        ASSERT_EQ(m_boxes->Questions().size(), 1u) << name;
        EXPECT_NE(m_boxes->Questions().front().find(path), std::string::npos) << name;
        EXPECT_EQ(m_window->GetAnnotationManager()->GetObjectCount(1), 1) << name;
        EXPECT_TRUE(m_window->IsModified()) << name;
        // Row 20 is still white in the layer, so a failed save did not leave the annotation burnt
        // into the pixels.
        EXPECT_EQ(marked(LQF_ImageToQImage(m_window->GetLayer(0)->GetImage()), 20), 0) << name;
        EXPECT_EQ(m_window->GetPathName(), CString(kept.c_str())) << name;
    }
    EXPECT_EQ(fileBytes(File("old.xyz")), "old bytes");
    EXPECT_TRUE(std::filesystem::is_directory(File("taken.png")));

    // Through the dialog too: the image keeps its name and the next Save asks again.
    m_window->SetPathName("unnamed");
    ChooseInDialog(File("missing/chosen.png"));
    EXPECT_FALSE(m_window->Save());
    EXPECT_EQ(m_window->GetPathName(), "unnamed");
}

// A ".qvi" cut short or naming layers it lacks, a bitmap whose header promises rows it does not hold and a
// file of no known format: the open fails and the window keeps its image, annotations and path.
TEST_F(ImageFiles, DamagedFilesFailToOpenAndChangeNothing)
{
    CGVLImageWnd* source = NewWindow();
    CLQImage big = plate();
    ASSERT_TRUE(source->SetImage(big));
    const std::string whole = File("whole.qvi");
    ASSERT_TRUE(source->SaveImage(whole.c_str()));
    const std::string bytes = fileBytes(whole);
    // Keeps the first two thirds, for example 2000 of 3000 bytes, so the file begins correctly and
    // breaks off later.
    std::ofstream(File("cut.qvi"), std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 3);
    std::ofstream(File("empty.qvi"), std::ios::binary) << "";

    const std::string plain = File("plain.bmp");
    ASSERT_TRUE(QImage(64, 64, QImage::Format_RGB32).save(QString::fromStdString(plain)));
    std::string lying = fileBytes(plain);
    // The info header's height, 64, becomes 6400: the rows promised are not in the file.
    lying[22] = static_cast<char>(6400 & 0xFF);
    // 6400 is 0x1900, stored low byte first as 00 19. Offset 22 is the 14-byte file header plus 8
    // bytes into the info header. The two upper bytes of the height are already 0, because 64 fits
    // in the lowest one.
    lying[23] = static_cast<char>(6400 >> 8);
    std::ofstream(File("lying.bmp"), std::ios::binary) << lying;
    // Holds the intact bytes of the own format under an unknown extension, so good content alone
    // must not be enough to open it.
    std::ofstream(File("other.abc"), std::ios::binary) << bytes;

    // The image shown is 30 pixels wide and the plate in the damaged files 40, so the width tells
    // whether a failed open replaced it. "none.qvi" in the list below is a file that was not
    // created.
    ASSERT_TRUE(m_window->Open(WritePlate("shown.png", 30, 20, 10, 10, 4).c_str()));
    AddLine(m_window, 10.0F);
    for (const char* name : {"cut.qvi", "empty.qvi", "lying.bmp", "other.abc", "none.qvi"}) {
        EXPECT_FALSE(m_window->Open(File(name).c_str())) << name;
        ASSERT_EQ(m_window->GetLayerCount(), 1) << name;
        EXPECT_EQ(m_window->GetLayer(0)->GetImage().Width(), 30) << name;
        EXPECT_EQ(m_window->GetAnnotationManager()->GetObjectCount(1), 1) << name;
        EXPECT_EQ(m_window->GetTitle(), "shown") << name;
    }
    // The counter-check: the uncut file does open, so "cut.qvi" failed because of its missing end.
    EXPECT_TRUE(m_window->Open(whole.c_str())) << "the whole file opens";
}

TEST_F(ImageFiles, RenderingLeavesNothingSelectedAndDrawsWhatIsAsked)
{
    ASSERT_TRUE(m_window->SetImage(plate()));
    CLQGraphicObjectLine* line = AddLine(m_window, 15.0F);
    CLQGUIDArray ids;
    ids.Add(line->GetID());
    // Selected first, so that the count of 0 after rendering shows a change and not just the
    // initial state.
    m_window->GetAnnotationManager()->SelectObjects(ids);
    ASSERT_EQ(m_window->GetAnnotationManager()->GetSelectedObjectCount(), 1);

    CLQImage bare, annotated;
    m_window->GetRenderedImage(bare, FALSE);
    m_window->GetRenderedImage(annotated, TRUE);
    EXPECT_EQ(m_window->GetAnnotationManager()->GetSelectedObjectCount(), 0);
    ASSERT_EQ(annotated.GetColorModel(), 155);
    ASSERT_EQ(annotated.Width(), kWidth);
    ASSERT_EQ(annotated.Height(), kHeight);
    EXPECT_EQ(marked(LQF_ImageToQImage(bare), 15), 0);
    EXPECT_GT(marked(LQF_ImageToQImage(annotated), 15), kWidth / 2);
    // The pixel (30, 25) lies off both the square and the line in row 15, so it shows the plain
    // background.
    EXPECT_EQ(qAlpha(LQF_ImageToQImage(annotated).pixel(30, 25)), 255) << "an opaque image";
    EXPECT_EQ(m_window->GetAnnotationManager()->GetObjectCount(1), 1) << "rendering deletes nothing";

    HBITMAP black = nullptr;
    // With no flag set, neither the image nor the annotations are drawn. The bitmap belongs to the
    // caller, who has to delete it.
    m_window->RenderToBitmap(&black, 0);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(::ImageFromBitmap(black).pixel(30, 25) & 0xFFFFFF, 0u) << "without the image: black";
    ::DeleteObject(black);

    m_window->BurnInAnnotations(TRUE);
    EXPECT_EQ(m_window->GetAnnotationManager()->GetObjectCount(1), 0);
    EXPECT_GT(marked(LQF_ImageToQImage(m_window->GetLayer(0)->GetImage()), 15), kWidth / 2);

    CGVLImageWnd* empty = NewWindow();
    // Starts as a value that is not null, so the null found afterwards must have been written by
    // RenderToBitmap. The value is not a real handle and must not be used as one.
    HBITMAP none = reinterpret_cast<HBITMAP>(1);
    empty->RenderToBitmap(&none, CGVLImageWnd::kRenderImage);
    EXPECT_EQ(none, nullptr) << "no layer, no bitmap";
    // Burning in without a layer has to do nothing, and above all must not create an image.
    empty->BurnInAnnotations(TRUE);
    EXPECT_FALSE(empty->HasImage());
}

TEST_F(ImageFiles, ClearImageAndWhatCountsAsAFilePath)
{
    ASSERT_TRUE(m_window->SetImage(plate()));
    AddLine(m_window, 5.0F);
    ASSERT_NE(m_window->GetContainer(), nullptr);
    // Set to 0 beforehand, so that the 1 read after ClearImage can only come from a new layout.
    m_window->GetContainer()->SetMultiViewMode(0);
    m_window->ClearImage();
    EXPECT_EQ(m_window->GetContainer()->GetMultiViewMode(), 1) << "the container lays out again";
    EXPECT_FALSE(m_window->HasImage());
    EXPECT_TRUE(m_window->GetPathName().IsEmpty());
    EXPECT_EQ(m_window->GetCanvasSize(), LQSize(0, 0));
    EXPECT_EQ(m_window->GetAnnotationManager()->GetObjectCount(1), 0);
    EXPECT_FALSE(m_window->IsModified());
    EXPECT_FALSE(m_window->SetImage(CLQImage())) << "an empty image is refused";
    EXPECT_FALSE(m_window->HasImage());

    // A name counts as a file path when it has a folder part, with either kind of slash. A bare
    // file name, a generated title and an empty name don't, and those are the names for which Save
    // opens the dialog.
    const struct
    {
        const char* path;
        bool hasPath;
    } cases[] = {{"/data/a.png", true}, {"/a.png", true},   {"C:\\a.png", true}, {"ab/a.png", true},
                 {"a.png", false},      {"Image 1", false}, {"", false}};
    for (const auto& c : cases) {
        m_window->SetPathName(c.path);
        EXPECT_EQ(m_window->HasFilePath() != 0, c.hasPath) << c.path;
    }
}

} // namespace
