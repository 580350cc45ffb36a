// Writes files of the own image format into the folder given, with the format's own writer: one grey
// layer; three layers of different colour models with an overlay and display settings; a file made by
// the path form from a colour image.

#include <lqdisplay/CLQDisplayProperty.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQLayer.h>
#include <lqdisplay/CLQQVICodecFilter.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQImage.h>

#include <testsupport/FuzzSupport.h>

#include <QGuiApplication>

#include <cstdlib>
#include <string>

namespace {

// Fills each row over its full stride, padding included, so that no byte of the seed is left to
// chance. The byte at x = 4, y = 2 is 4 * 5 + 2 * 3 = 26.
CLQImage image(int model, int width, int height)
{
    CLQImage made;
    made.Create(model, width, height, 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < made.GetStride(); ++x)
            made.GetLine(y)[x] = static_cast<BYTE>(x * 5 + y * 3);
    return made;
}

// Returns 0 on success and 1 on failure, so that main can combine the results with |=. The count
// may be at most 3, the size of the model array.
int writeLayers(const std::string& path, const int (&models)[3], int count, bool extras)
{
    CLQQVICodecFilter filter;
    CLQLayerArray layers;
    for (int i = 0; i < count; ++i) {
        auto* layer = new CLQLayer;
        // Each layer gets its own size: 5 x 3, then 6 x 4, then 7 x 5.
        CLQImage picture = image(models[i], 5 + i, 3 + i);
        layer->SetImage(picture);
        layers.Add(layer);
    }
    CLQGraphicObjectManager overlay;
    CLQDisplayProperty settings;
    if (extras) {
        auto* line = new CLQGraphicObjectLine(&overlay);
        line->AddPoint(LQPointF(1.0f, 1.0f));
        line->AddPoint(LQPointF(4.0f, 2.0f));
        overlay.AddObject(line);
    }
    CLQArchiveManager archive;
    // Without extras both pointers are null, so the writer gets layers alone.
    const int saved = filter.SaveLayers(archive.AddRootElement(CLQQVICodecFilter::kRootName), layers,
                                        extras ? &overlay : nullptr, extras ? &settings : nullptr);
    // The array holds bare pointers, so the layers are deleted here, after the writer has used
    // them.
    for (INT_PTR i = 0; i < layers.GetSize(); ++i)
        delete layers[i];
    overlay.RemoveAll();
    // The archive goes to disk only if the layers were saved into it.
    return saved && archive.Write(path.c_str()) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        const int models[3] = {8, 155, 106};
        // A count of 1 uses only the first model, 8; the next file uses all three.
        int failed = writeLayers(dir + "/grey.qvi", models, 1, false);
        failed |= writeLayers(dir + "/three.qvi", models, 3, true);
        CLQQVICodecFilter filter;
        // SaveImage reports success as non-zero, the reverse of the exit code, hence the swap.
        failed |= filter.SaveImage((dir + "/path.qvi").c_str(), image(155, 7, 4), nullptr, nullptr) ? 0 : 1;
        return failed;
    });
}
