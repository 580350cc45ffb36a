#pragma once
// A reticle: a measuring graticule over the image, created complete from its kind in a reticle manager
// (CLQChartObjectManager), centred on the canvas plus its style's offset, and drawn from the data
// records of its style (a CLQChartObjectBaseProperty). Points are image pixels; the figure and label
// paths are in drawing coordinates (image pixels times the display scale). Values are calibrated units,
// turned into pixels by the manager's units per pixel.
//
// Kinds with five handles hold the centre P0 and the axis ends P1 (0, y0), P2 (W, y0), P3 (x0, 0) and
// P4 (x0, H); kinds with one handle only the centre.

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/LQChartData.h>

#include <lqdata/CLQDMSArray.h>
#include <lqdata/LQRectFArray.h>
#include <lqdata/LQSizeF.h>

#include <mfc/CString.h>

#include <limits>

class CLQChartAngleData;
class CLQChartIntervalData;
class CLQChartIntervalsData;
class CLQChartObjectManager;

class LQDISPLAY_EXPORT CLQChartObjectBase : public CLQGraphicObjectBase
{
public:
    CLQChartObjectBase();
    explicit CLQChartObjectBase(CLQGraphicObjectManager* manager);
    CLQChartObjectBase(CLQChartObjectBase& other);
    ~CLQChartObjectBase() override;
    CLQChartObjectBase& operator=(CLQChartObjectBase& other);

protected:
    int Initialize() override;

public:
    // Keeps points, style and paths (the destructor releases them).
    void RemoveAll() override {}
    // The figure with the style's line (XOR when the style asks), then the labels when complete.
    void Draw(Gdiplus::Graphics& g, float scale) override;
    void MoveTo(LQPointF) override {}
    // Drags handle 0, the centre.
    void MoveOffset(LQPointF offset) override;
    // Places the points, has the manager list the reticle and marks it finished; 1.
    int OnPreCreate() override;
    // The arrow keys (0x25 to 0x28) move the centre by one image pixel and repaint at once: 1; other
    // keys 0.
    int OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    // Height of the label path's bounds in image pixels (the path is in drawing coordinates); 0 without
    // one. The reticle manager stacks labels by it.
    virtual float GetTextHeight();
    // Rebuilds the points from the canvas and the style's offset, then the paths.
    virtual void ResetData() {}

    // The label formats: the value with the style's decimals (clamped to 0..9), and the record name
    // taken as text in front of it.
    static CString FormatValue(int decimals, float value);
    static CString FormatNameValue(const CString& name, int decimals, float value);

protected:
    // What the figure building of every kind needs, in drawing coordinates.
    struct Frame
    {
        float scale = 1.0f;
        LQPointFArray points; // the defining points times the scale
        float width = 0.0f;   // canvas size times the scale
        float height = 0.0f;
        LQSizeF upp;
        LQSizeF canvas; // image pixels
        CLQChartObjectBaseProperty* style = nullptr;
        CLQChartObjectManager* manager = nullptr;
        // A calibrated value as a drawing distance along x or y.
        float ToX(float v) const { return v / upp.Width * scale; }
        float ToY(float v) const { return v / upp.Height * scale; }
    };

    // A record value that can be drawn: positive and finite (a damaged file may hold anything).
    static bool Positive(float v) { return v > 0.0f && v <= std::numeric_limits<float>::max(); }
    CLQChartObjectManager* GetChartManager() const;
    CLQChartObjectBaseProperty* GetChartProperty() const;
    // The style's record of the type when it is of the record class R and its use is allowed.
    template <class R> R* GetRecord(LQChartType type, bool customAllowed = false) const;
    // Runs the kind's defaults on the style with the owner link cleared, so no change is reported.
    void ApplyKindDefaults(void (*defaults)(CLQGraphicObjectBaseProperty*));
    // The points from the canvas size and the style's offset; needDisplay: nothing without a display
    // window. Then the paths.
    void PlacePoints(bool needDisplay);
    // Empties the paths; then, when the object is complete, its records are present and it has a manager
    // with a display window, a style and a positive finite UPP, fills the frame (five-handle kinds also draw
    // their axes) and returns true. figure false: only the label path is emptied, for rebuilding the labels
    // alone.
    bool BeginPaths(Frame& frame, bool recordsPresent, bool figure = true);
    // The kind's handle count, style defaults and kind GUID, as every kind's construction sets them.
    void InitializeKind(int handles, void (*defaults)(CLQGraphicObjectBaseProperty*), const GUID& kind);
    // Point i for a handle index of the kind; 0 otherwise.
    int HandlePoint(int index, LQPointF& point);
    // Drags a handle: clamps it into the canvas, moves the axes it belongs to and stores the new offset
    // in this style and the process-wide style of the kind.
    void DragHandle(int index, LQPointF offset);
    // The cursor over a handle (8 x 8 image pixels around it); 0 over none.
    int HandleCursor(const LQPointF& point);
    // Hit on the axes (five handles) or the centre (one handle), the style's weight as tolerance.
    int HitTestFigure(LQRectF rect);

    // Label building, boxes in image pixels; each label's path is appended unconnected.
    void AddLabel(const CString& text, LQRectF box, int align, float scale);
    // The unscaled label size: text width + 100, text height.
    LQSizeF LabelSize(const CString& text);
    // One or two labels at the bottom right of the canvas, raised by the manager's stack offset.
    void AddStackedLabels(const CString* texts, int count, const Frame& frame);
    // Lines across at centre -/+ k x step (k = 1 to 50) while inside 0..extent; sides -1 both sides,
    // 1 the plus side only. Vertical lines run from (x, from) to (x, to), horizontal from (from, y) to
    // (to, y).
    static void AddGridLines(Gdiplus::GraphicsPath& path, float centre, float step, float extent,
                             bool vertical, int sides, float from, float to);
    // The stacked labels: "name : value" of the interval record; of the width and height values.
    void AddIntervalLabel(const CLQChartIntervalData& record, const Frame& frame);
    void AddIntervalsLabels(const CLQChartIntervalsData& record, const Frame& frame);
    // The V labels of the angles around the centre, for the angle kinds.
    void AddAngleLabels(const CLQDMSArray& angles, int useDMS, const Frame& frame);
    // The Vs of the angle kinds: uniform multiples below 180 degrees (at most kMaxAngles) or the custom
    // list, as line directions through the centre.
    static void CollectAngles(const CLQChartAngleData& record, CLQDMSArray& angles);
    void AddAngleLines(const CLQDMSArray& angles, const Frame& frame, int last);
    // Concentric circles around D0 with the radius steps, until both radii pass far (at most 50).
    static void CollectCircles(LQRectFArray& circles, LQPointF centre, float stepX, float stepY, float far);
    // XOR through the graphics' device context (segments pairwise, closed arcs from (from, cy) to
    // (left, cy)) or the style pen (whole ellipses or upper halves); then the labels when complete.
    void DrawCircles(Gdiplus::Graphics& g, float scale, const LQRectFArray& circles, bool upperHalves,
                     bool allSegments);

    static constexpr int kMaxTicks = 49;
    static constexpr int kMaxLines = 50;
    static constexpr int kMaxCircles = 50;
    static constexpr int kMaxAngles = 1000;
};

template <class R> R* CLQChartObjectBase::GetRecord(LQChartType type, bool customAllowed) const
{
    CLQChartObjectBaseProperty* style = GetChartProperty();
    R* record = style ? dynamic_cast<R*>(style->GetChartData(type)) : nullptr;
    if (!record)
        return nullptr;
    const LQChartUse use = record->GetChartUse();
    return use == LQCU_UNIFORM || (customAllowed && use == LQCU_CUSTOM) ? record : nullptr;
}
