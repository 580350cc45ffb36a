/*
 * Reads and writes QVI archives, whose root element holds the layer records and, beside them, an
 * optional overlay and optional display properties. Load and Save only convert between QImage and
 * CLQImage around ReadImage and SaveImage. Those two handle the archive file and pass its root to
 * ReadLayers and SaveLayers, which work on the element tree alone. The single-image calls use the
 * first layer when reading and write exactly one when saving. Both directions share the same
 * element names, so changing one makes existing files unreadable.
 */
#include <lqdisplay/CLQQVICodecFilter.h>

#include <lqdisplay/CLQDisplayProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQLayer.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQImageQt.h>
#include <lqdata/LQTypedAttribute.h>

#include <memory>
#include <vector>

namespace {

constexpr const char* kLayers = "Layers";
constexpr const char* kLayer = "Layer";
constexpr const char* kLayerCount = "Layer Count";
// Has to equal the name under which CLQGraphicObjectManager::Write adds its element, because
// ReadLayers looks for that child to tell whether a file has an overlay.
constexpr const char* kOverlay = "Graphic Manager";

} // namespace

CLQQVICodecFilter::CLQQVICodecFilter() : CLQCodecFilter("qvi", "*.qvi", "QVI Files", LQCODEC_QVI) {}

BOOL CLQQVICodecFilter::Load(const CString& path, QImage& image) const
{
    CLQImage read;
    // Reading changes no state of the filter; the non-const form is shared with the image read.
    if (!const_cast<CLQQVICodecFilter*>(this)->ReadImage(path, read, nullptr, nullptr))
        return FALSE;
    const QImage picture = LQF_ImageToQImage(read);
    if (picture.isNull())
        return FALSE;
    // Assigned only after every step has succeeded, so a failed load leaves the caller's image as
    // it was.
    image = picture;
    return TRUE;
}

BOOL CLQQVICodecFilter::Save(const CString& path, const QImage& image) const
{
    CLQImage converted;
    if (!LQF_QImageToImage(image, converted))
        return FALSE;
    return const_cast<CLQQVICodecFilter*>(this)->SaveImage(path, converted, nullptr, nullptr) ? TRUE : FALSE;
}

int CLQQVICodecFilter::ReadImage(const CString& path, CLQImage& image, CLQGraphicObjectManager* manager,
                                 CLQDisplayProperty* property)
{
    CLQArchiveManager archive;
    // A file cut short is refused whole: its first layers alone would pass for the image.
    if (!archive.Read(path.GetString()) || archive.IsDamaged())
        return 0;
    CLQLayerArray layers;
    if (!ReadLayers(archive.GetRootElement(kRootName), layers, manager, property))
        return 0;
    // ReadLayers succeeds only with at least one layer, so index 0 exists. The layers it hands
    // over belong to this method, which deletes them once the image is taken.
    image = layers[0]->GetImage();
    for (INT_PTR i = 0; i < layers.GetSize(); ++i)
        delete layers[i];
    return 1;
}

int CLQQVICodecFilter::SaveImage(const CString& path, const CLQImage& image, CLQGraphicObjectManager* manager,
                                 CLQDisplayProperty* property)
{
    if (!image.IsCreated())
        return 0;
    CLQLayer layer;
    CLQImage copy(image);
    layer.SetImage(copy);
    CLQLayerArray layers;
    // The array points at a layer on the stack. That works because SaveLayers only reads the
    // layers and never deletes them.
    layers.Add(&layer);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRootName);
    // The tree is completed before the archive is written, so a refused layer or overlay leaves an
    // existing file at the path untouched.
    return SaveLayers(root, layers, manager, property) && archive.Write(path.GetString()) ? 1 : 0;
}

int CLQQVICodecFilter::ReadLayers(CLQArchiveElement* element, CLQLayerArray& layers,
                                  CLQGraphicObjectManager* manager, CLQDisplayProperty* property)
{
    const CLQArchiveElement* records = element ? element->GetChild(kLayers) : nullptr;
    int count = 0;
    if (!records || !LQF_ReadTypedAttribute(records, kLayerCount, LQDT_INT, count))
        return 0;
    // The count is damage unless every layer it names is there.
    if (count < 1 || count > records->GetChildCount())
        return 0;
    // Layers stay owned here until everything has been read, so each early return frees them and
    // the caller's array gets nothing.
    std::vector<std::unique_ptr<CLQLayer>> read;
    for (int i = 0; i < count; ++i) {
        CLQArchiveElement* record = records->GetChild(i);
        auto layer = std::make_unique<CLQLayer>();
        if (!record || record->GetName() != kLayer || !layer->Read(record) || !layer->GetImage().IsCreated())
            return 0;
        read.push_back(std::move(layer));
    }
    // A file without an overlay is valid and leaves the manager's objects alone.
    if (manager && element->GetChild(kOverlay)) {
        // Reading an overlay takes its stored manager id; the window's manager keeps its own.
        const CLQGUID id = manager->GetID();
        const int overlay = manager->Read(element);
        manager->SetID(id);
        // The manager's Read can refuse a version before it deletes anything, so the earlier
        // objects are cleared here rather than left over an image that failed to load.
        if (!overlay) {
            manager->DeleteAllObjects();
            return 0;
        }
    }
    if (property)
        property->Read(element);
    // Ownership passes to the caller only now, after the last step that can fail.
    for (auto& layer : read)
        layers.Add(layer.release());
    return 1;
}

int CLQQVICodecFilter::SaveLayers(CLQArchiveElement* element, const CLQLayerArray& layers,
                                  CLQGraphicObjectManager* manager, CLQDisplayProperty* property)
{
    if (!element || layers.GetSize() < 1)
        return 0;
    // All layers are checked before the first child is added, so a null or empty layer leaves the
    // element unchanged.
    for (INT_PTR i = 0; i < layers.GetSize(); ++i)
        if (!layers[i] || !layers[i]->GetImage().IsCreated())
            return 0;
    CLQArchiveElement* records = element->AddChild(kLayers);
    // ReadLayers compares this count with the children present: three layers store 3 and three
    // "Layer" children, and a file with only two of them is refused.
    records->AddAttribute(CLQDataCell(static_cast<int>(layers.GetSize())), kLayerCount);
    for (INT_PTR i = 0; i < layers.GetSize(); ++i)
        if (!layers[i]->Write(records->AddChild(kLayer)))
            return 0;
    if (manager && !manager->Write(element))
        return 0;
    if (property)
        property->Write(element);
    return 1;
}
