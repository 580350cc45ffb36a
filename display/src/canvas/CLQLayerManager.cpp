/*
 * Keeps an ordered stack of layers and composes, edits, stores and reloads it. Index 0 is the top
 * layer, since composition draws from the last index down to the first. The array sits behind a
 * shared pointer, so copies of a manager see the same layers, while the active index and the name
 * counter belong to each copy. The array holds plain pointers that the delete methods free, so
 * layers passed in must come from new. Slots can be null, which is why the loops test each
 * pointer.
 */
#include <lqdisplay/CLQLayerManager.h>

#include "support/LQArchiveFields.h"

#include <lqip/CLQIPGeometry.h>

#include <lqbase/CLQString.h>

#include <gdi/Bitmap.h>

#include <cmath>

CLQLayerManager::CLQLayerManager() : m_layers(std::make_shared<CLQLayerArray>()) {}

CLQLayerManager::CLQLayerManager(CLQLayerArray* layers)
    : m_layers(layers ? std::shared_ptr<CLQLayerArray>(layers) : std::make_shared<CLQLayerArray>())
{
}

CLQLayerManager::CLQLayerManager(const CLQLayerManager& other) = default;

CLQLayerManager& CLQLayerManager::operator=(const CLQLayerManager& other) = default;

CLQLayerManager::~CLQLayerManager() = default;

// The manager takes the layer over on success. A null layer or one without a created image is
// ignored, and the caller then still owns it.
void CLQLayerManager::AddLayer(CLQLayer* layer)
{
    if (!layer || !layer->GetImage().IsCreated())
        return;
    // No mask is made here: the layer makes its own when first asked for.
    m_layers->Add(layer);
    ++m_layerNameCount;
}

void CLQLayerManager::AddLayer(CLQImage& image)
{
    if (!image.IsCreated())
        return;
    auto* layer = new CLQLayer;
    layer->SetImage(image);
    m_layers->Add(layer);
    ++m_layerNameCount;
}

void CLQLayerManager::AddLayer(int colorModel, int width, int height)
{
    auto* layer = new CLQLayer;
    layer->GetImage().Create(colorModel, width, height, 1);
    m_layers->Add(layer);
    ++m_layerNameCount;
}

// Inserts without raising the name counter, unlike AddLayer. A negative index throws before the
// array is touched. An index past the end grows the array: index 4 in an array of 2 leaves slots 2
// and 3 empty.
void CLQLayerManager::InsertLayer(int index, CLQLayer* layer)
{
    if (index < 0)
        AfxThrowInvalidArgException();
    if (index >= m_layers->GetSize())
        m_layers->SetAtGrow(index, layer);
    else
        m_layers->InsertAt(index, layer);
}

// Only an empty array is answered with null here; otherwise the index must lie within the array.
CLQLayer* CLQLayerManager::GetLayer(int index)
{
    if (m_layers->IsEmpty())
        return nullptr;
    return m_layers->GetAt(index);
}

int CLQLayerManager::GetLayerCount() const { return static_cast<int>(m_layers->GetSize()); }

CLQLayer* CLQLayerManager::GetActiveLayer()
{
    if (m_layers->IsEmpty() || m_activeLayer < 0 || m_activeLayer >= m_layers->GetSize())
        return nullptr;
    return m_layers->GetAt(m_activeLayer);
}

// Deletes the layer and makes its neighbour active: the one that moves into the freed slot or, if
// the last was deleted, the new last. Deleting index 2 of 3 makes index 1 active. An index out of
// range changes nothing.
void CLQLayerManager::DeleteLayer(int index)
{
    if (index < 0 || index >= m_layers->GetSize())
        return;
    CLQLayer* layer = m_layers->GetAt(index);
    m_layers->RemoveAt(index);
    delete layer;
    const int count = GetLayerCount();
    if (count > 0)
        m_activeLayer = index == count ? count - 1 : index;
}

void CLQLayerManager::DeleteAllLayers()
{
    for (INT_PTR i = 0; i < m_layers->GetSize(); ++i)
        delete m_layers->GetAt(i);
    m_layers->RemoveAll();
}

// The new array at the end cuts the tie to other copies: layers added here later do not show up in
// them.
void CLQLayerManager::RemoveAll()
{
    // Emptied in place so that a copy sharing the array sees no deleted layer.
    DeleteAllLayers();
    m_layers = std::make_shared<CLQLayerArray>();
}

void CLQLayerManager::SetLayerArray(CLQLayerArray* layers)
{
    // Setting the array already held must do nothing: RemoveAll would delete its layers, and a
    // second shared pointer made from the same raw pointer would free the array twice.
    if (layers == m_layers.get())
        return;
    RemoveAll();
    if (layers)
        m_layers = std::shared_ptr<CLQLayerArray>(layers);
}

void CLQLayerManager::ShowLayer(int index, int show)
{
    if (index >= 0 && index < m_layers->GetSize())
        if (CLQLayer* layer = m_layers->GetAt(index))
            layer->Show(show);
}

void CLQLayerManager::ShowAllLayer(int show)
{
    for (INT_PTR i = 0; i < m_layers->GetSize(); ++i)
        if (CLQLayer* layer = m_layers->GetAt(i))
            layer->Show(show);
}

int CLQLayerManager::IsShowLayer(int index)
{
    if (index < 0 || index >= m_layers->GetSize())
        return 0;
    CLQLayer* layer = m_layers->GetAt(index);
    return layer ? layer->IsShow() : 0;
}

// The pair -1, -1 reverses the whole stack; with an odd count the middle layer stays in place.
void CLQLayerManager::SwapLayerIndex(int a, int b)
{
    CLQLayerArray& layers = *m_layers;
    if (a == -1 && b == -1) {
        const INT_PTR count = layers.GetSize();
        for (INT_PTR i = 0; i < count / 2; ++i)
            std::swap(layers[i], layers[count - 1 - i]);
        return;
    }
    if (!layers.GetAt(b))
        return;
    std::swap(layers.GetAt(a), layers.GetAt(b));
}

void CLQLayerManager::MoveLayerIndex(int from, int to)
{
    CLQLayer* layer = m_layers->GetAt(from);
    if (!layer)
        return;
    m_layers->RemoveAt(from);
    // The target counts from before the removal. Moving down lands on index to: in A, B, C a move
    // from 0 to 2 gives B, C, A. Moving up lands just behind the layer at to: from 2 to 0 gives A,
    // C, B, so the very top needs to = -1.
    const INT_PTR at = to >= from ? to : to + 1;
    if (at >= m_layers->GetSize())
        m_layers->Add(layer);
    else
        m_layers->InsertAt(std::max<INT_PTR>(at, 0), layer);
}

// Builds the name from the counter without raising it, so two calls with no layer added between
// them give the same name. Deleting a layer does not lower the counter.
CString CLQLayerManager::GetDefaultLayerName() const
{
    CString name;
    name.Format("Layer - %d", m_layerNameCount);
    return name;
}

void CLQLayerManager::SetModified(int modified)
{
    for (INT_PTR i = 0; i < m_layers->GetSize(); ++i)
        if (CLQLayer* layer = m_layers->GetAt(i))
            layer->GetImage().SetModified(modified);
}

int CLQLayerManager::IsModified()
{
    for (INT_PTR i = 0; i < m_layers->GetSize(); ++i)
        if (CLQLayer* layer = m_layers->GetAt(i); layer && layer->GetImage().IsModified())
            return 1;
    return 0;
}

void CLQLayerManager::GetCanvasImage(CLQImage& out, LQRect r, int layerIndex)
{
    // The product is formed in 64 bits, since width times height times 4 can pass the int range.
    // Negative sides count as 0 so that they do not turn into huge unsigned values.
    if (static_cast<ULONGLONG>(std::max(r.Width, 0)) * static_cast<ULONGLONG>(std::max(r.Height, 0)) * 4 >
        GDI_MAX_BITMAP_BYTES) {
        out.Remove();
        return;
    }
    out.Create(155, r.Width, r.Height, 1);
    if (layerIndex == -1) {
        // Later drawing covers earlier drawing, so the walk ends with index 0 on top. A layerIndex
        // of -1 selects this full composition; other values draw that one layer alone.
        for (INT_PTR i = m_layers->GetSize() - 1; i >= 0; --i)
            if (CLQLayer* layer = m_layers->GetAt(i))
                layer->DrawLayer(out, r);
        return;
    }
    if (CLQLayer* layer = m_layers->GetAt(layerIndex))
        layer->DrawLayer(out, r);
}

// Composes the canvas at full size, then shrinks or enlarges it by factor. A factor of -1 returns
// the composite unscaled; other factors must be finite and above 0.
int CLQLayerManager::GetThumbnailImage(CLQImage& out, LQSize canvasSize, float factor, COLORREF,
                                       int layerIndex)
{
    const bool full = factor == -1.0f;
    // Sides are rounded to the nearest pixel: 100 at a factor of 0.125 gives 13. They stay doubles
    // until the limits are checked, because converting a value too large for an int is undefined.
    const double w = std::trunc(static_cast<double>(canvasSize.Width) * factor + 0.5);
    const double h = std::trunc(static_cast<double>(canvasSize.Height) * factor + 0.5);
    if ((!full && !(factor > 0.0f)) || !std::isfinite(factor) ||
        (!full && (w * h * 4 > GDI_MAX_BITMAP_BYTES || w < 1 || h < 1))) {
        out.Remove();
        return 0;
    }
    CLQImage composite;
    GetCanvasImage(composite, LQRect(0, 0, canvasSize.Width, canvasSize.Height), layerIndex);
    if (full) {
        out = composite;
        return 1;
    }
    // The resize makes the thumbnail itself; a destination created at thumbnail size would be refused as
    // not matching the composite, leaving it black.
    out.Remove();
    CLQIPGeometry geometry;
    geometry.SetImage(&out, &composite, nullptr, nullptr);
    if (!geometry.Resize(CSize(static_cast<int>(w), static_cast<int>(h)), 1,
                         static_cast<LQIPInterpolation>(0))) {
        out.Remove();
        return 0;
    }
    return 1;
}

int CLQLayerManager::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    element->AddAttribute(CLQDataCell(m_activeLayer), "Active Layer");
    element->AddAttribute(CLQDataCell(m_layerNameCount), "Layer Name Count");
    element->AddAttribute(CLQDataCell(GetLayerCount()), "Layer Count");
    CLQArchiveElement* layers = element->AddChild("Layers");
    if (!layers)
        return 0;
    // Each child is named by its index, and Read looks it up by that name. An empty slot still
    // gets a child, so the indices stay in step.
    for (int i = 0; i < GetLayerCount(); ++i) {
        CLQArchiveElement* child = layers->AddChild(CLQString::IntToString(i));
        if (CLQLayer* layer = m_layers->GetAt(i); layer && child)
            layer->Write(child);
    }
    return 1;
}

// The present layers are deleted before the element is checked, so a failed read also leaves the
// stack empty.
int CLQLayerManager::Read(CLQArchiveElement* element)
{
    RemoveAll();
    if (!element)
        return 0;
    int count = 0;
    LQF_ReadField(element, "Active Layer", m_activeLayer);
    LQF_ReadField(element, "Layer Name Count", m_layerNameCount);
    LQF_ReadField(element, "Layer Count", count);
    CLQArchiveElement* layers = element->GetChild("Layers");
    if (!layers)
        return 0;
    // A count larger than the children present is damage: the children bound it.
    count = std::clamp(count, 0, layers->GetChildCount());
    for (int i = 0; i < count; ++i) {
        // A layer is added even if its child is missing or refused, which keeps the later layers
        // at their stored indices.
        auto* layer = new CLQLayer;
        if (CLQArchiveElement* child = layers->GetChild(CLQString::IntToString(i)))
            layer->Read(child);
        m_layers->Add(layer);
    }
    return 1;
}
