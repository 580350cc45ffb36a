#pragma once
// The ordered, owning list of layers of a display window, its active layer and the running count of
// default names; composes the layers into canvas and thumbnail images.
//
// The manager always holds an array (empty after RemoveAll). Copies share the one array: the array
// lives as long as a manager holds it, and its layers are deleted once, by DeleteLayer,
// DeleteAllLayers or RemoveAll of any of them.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/CLQLayer.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQRect.h>
#include <lqdata/LQSize.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <memory>

using CLQLayerArray = CArray<CLQLayer*, CLQLayer*>;

class LQDISPLAY_EXPORT CLQLayerManager
{
public:
    CLQLayerManager();
    // Takes over the array (null: a new empty one).
    explicit CLQLayerManager(CLQLayerArray* layers);
    CLQLayerManager(const CLQLayerManager& other);
    CLQLayerManager& operator=(const CLQLayerManager& other);
    // Frees no layer: RemoveAll does.
    virtual ~CLQLayerManager();

    // Reads "Active Layer", "Layer Name Count" and the layers of child "Layers"; 0 without that child
    // (the manager is then empty). "Layer Count" is bounded by the children present.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    // Ignored for a null layer or one without an image; the manager owns it. A missing mask is made by
    // the layer when first asked for.
    void AddLayer(CLQLayer* layer);
    void AddLayer(CLQImage& image);
    void AddLayer(int colorModel, int width, int height);
    // An index past the end grows the array with null entries.
    void InsertLayer(int index, CLQLayer* layer);
    // Null when empty; otherwise the index must be in range (invalid-argument exception).
    CLQLayer* GetLayer(int index);
    int GetLayerCount() const;
    CLQLayerArray* GetLayerArray() { return m_layers.get(); }
    CLQLayer* GetActiveLayer();
    int GetActiveLayerIndex() const { return m_activeLayer; }
    void SetActiveLayerIndex(int index) { m_activeLayer = index; }
    void DeleteLayer(int index);
    void DeleteAllLayers();
    void RemoveAll();
    // RemoveAll, then takes over the array (null: a new empty one).
    void SetLayerArray(CLQLayerArray* layers);
    void ShowLayer(int index, int show);
    void ShowAllLayer(int show);
    int IsShowLayer(int index);
    // Both -1 reverses the order.
    void SwapLayerIndex(int a, int b);
    void MoveLayerIndex(int from, int to);
    // "Layer - %d" with the name count.
    CString GetDefaultLayerName() const;
    void SetModified(int modified);
    int IsModified();

    // out: model 155 of rect's size, zero-filled, with every layer from the last to the first
    // (layerIndex -1) or the one layer drawn.
    void GetCanvasImage(CLQImage& out, LQRect rect, int layerIndex);
    // The composite of the canvas resized by factor (nearest neighbour); factor -1 keeps the size.
    // 0 with out destroyed for a factor <= 0 other than -1 or a result past the bitmap limit.
    int GetThumbnailImage(CLQImage& out, LQSize canvasSize, float factor, COLORREF background,
                          int layerIndex);

private:
    std::shared_ptr<CLQLayerArray> m_layers;
    int m_activeLayer = 0;
    int m_layerNameCount = 0;
};
