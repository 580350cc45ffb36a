// Reads arbitrary bytes as an archive and every element of it as the root of the own image format: the
// layers, the overlay and the display settings; what reads is written back.

#include <lqdisplay/CLQDisplayProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQLayer.h>
#include <lqdisplay/CLQQVICodecFilter.h>

#include <testsupport/ArchiveFuzz.h>

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CLQQVICodecFilter filter;
    lqfuzz::ForEachArchiveElement(data, size, [&](CLQArchiveElement* e, CLQArchiveElement* sink) {
        CLQLayerArray layers;
        CLQGraphicObjectManager overlay;
        CLQDisplayProperty settings;
        if (filter.ReadLayers(e, layers, &overlay, &settings))
            filter.SaveLayers(sink->AddChild(CLQQVICodecFilter::kRootName), layers, &overlay, &settings);
        for (INT_PTR i = 0; i < layers.GetSize(); ++i)
            delete layers[i];
        overlay.RemoveAll();
    });
    return 0;
}
