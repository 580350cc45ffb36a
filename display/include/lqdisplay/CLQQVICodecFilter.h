#pragma once
// The program's own image format (codec LQCODEC_QVI, "*.qvi"): an archive whose root element "QVI File"
// keeps every image layer as a layer record, the objects of an annotation manager as its overlay
// element and, when asked, the display settings. The path forms write and read a whole file with that
// root; the element forms fill or read a root the caller owns (the program adds its own children).

#include <lqdisplay/lqdisplay_export.h>

#include <lqcodec/CLQCodecFilter.h>

class LQDISPLAY_EXPORT CLQQVICodecFilter : public CLQCodecFilter
{
public:
    static constexpr const char* kRootName = "QVI File";

    CLQQVICodecFilter();

    BOOL CanRead() const override { return TRUE; }
    BOOL CanWrite() const override { return TRUE; }
    // The first layer's picture.
    BOOL Load(const CString& path, QImage& image) const override;
    BOOL Save(const CString& path, const QImage& image) const override;

    // The first layer's image; the manager and the settings are filled when given. A file that is not
    // whole, has no "QVI File" root or no readable layer gives 0 and changes nothing.
    int ReadImage(const CString& path, CLQImage& image, CLQGraphicObjectManager* manager,
                  CLQDisplayProperty* property) override;
    // A file of one layer holding the image.
    int SaveImage(const CString& path, const CLQImage& image, CLQGraphicObjectManager* manager,
                  CLQDisplayProperty* property) override;
    // Every layer, in order, or nothing: a layer count beyond the layer records present, a record that
    // does not read or holds no image, or an overlay that does not read gives 0 with nothing appended
    // (the manager is emptied then). Image sizes are bounded by the image and layer records' limits.
    int ReadLayers(CLQArchiveElement* element, CLQLayerArray& layers, CLQGraphicObjectManager* manager,
                   CLQDisplayProperty* property) override;
    // 0 without a layer or for a layer without an image.
    int SaveLayers(CLQArchiveElement* element, const CLQLayerArray& layers, CLQGraphicObjectManager* manager,
                   CLQDisplayProperty* property) override;
};
