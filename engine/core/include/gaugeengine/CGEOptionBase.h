#pragma once
// The engine half of the construction preview objects: the small drawings in the construction dialogs
// that show the input elements, guide lines, the constructed result and the points the user selected.
// Each preview is a display shape with this class as its second base. Points are canvas coordinates,
// grouped as input groups and result groups, plus guide and selected points; four sets of paths (guide,
// input, result, selected) are prepared and drawn with the pens and brushes of the preview's property.
// The preview classes override its virtual operations in place, so their order is fixed.
//
// Archive form: a child "Input Points" and a child "Result Points" with one float point-array attribute
// per group named by its index, "Guide Points" and "Selected Points" (float point arrays), the path
// counts "Guide Path", "Input Path", "Result Path", "Selected Path" (int), "Radius" (float),
// "Calculated Success" (int). Reading creates the paths from the stored counts.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>
#include <lqdata/LQRectF.h>

#include <vector>

class CGEOptionObjectBaseProperty;
class CLQArchiveElement;
class CLQDataCell;
class CLQGraphicObjectBase;
class CLQGraphicObjectBaseProperty;

namespace Gdiplus {
class Brush;
class Graphics;
class GraphicsPath;
class Pen;
} // namespace Gdiplus

class GAUGEENGINE_EXPORT CGEOptionBase
{
public:
    // One empty input group and one empty result group, no paths.
    CGEOptionBase();
    // A default base, then the virtual operator=.
    CGEOptionBase(CGEOptionBase& other);

    virtual ~CGEOptionBase();

protected:
    // Each deletes the set, then makes `count` empty paths (none for a count of 0 or less).
    virtual void CreateGuidePath(int count);
    virtual void CreateInputPath(int count);
    virtual void CreateResultPath(int count);
    virtual void CreateSelectedPath(int count);
    // Each empties every path of the set.
    virtual void ResetGuidePath();
    virtual void ResetInputPath();
    virtual void ResetResultPath();
    virtual void ResetSelectedPath();
    virtual void DeleteGuidePath();
    virtual void DeleteInputPath();
    virtual void DeleteResultPath();
    virtual void DeleteSelectedPath();
    virtual void PrepareGuidePath(float) {}
    virtual void PrepareInputPath(float) {}
    virtual void PrepareResultPath(float) {}
    // A circle of radius kSelectedRadius around each selected point (scaled) into its own selected path;
    // points beyond the existing paths get none.
    virtual void PrepareSelectedPath(float scale);
    // The preparation of each part whose completeness test answers nonzero: guide, input, result,
    // selected.
    virtual void _PrepareDrawPath(float scale);
    // Each draws its set with the property's pen (selected: filled with the selected brush, outlined with
    // the selected pen); nothing for a null property, pen or brush.
    virtual void DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property);
    virtual void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property);
    virtual void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property);
    virtual void DrawSelected(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property);
    // The drawing of each complete part in the order above; nothing without an option preview property.
    virtual void _Draw(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property);

public:
    // Each empties out and appends the points, times scale when it is not 1; out's count (0 for a group at
    // or past the group count).
    virtual int PrepareGuidePoints(LQPointFArray& out, float scale);
    virtual int PrepareInputPoints(LQPointFArray& out, float scale, int group);
    virtual int PrepareResultPoints(LQPointFArray& out, float scale, int group);
    virtual int PrepareSelectedPoints(LQPointFArray& out, float scale);

protected:
    virtual int IsInputComplete() { return 0; }
    virtual int IsGuideComplete() { return 0; }
    virtual int IsResultComplete() { return 0; }
    virtual int IsSelectedComplete() { return 0; }
    // The union of the guide, input and result rectangles that were given; 0 when none was.
    virtual int _GetBoundRect(LQRectF& rect);
    virtual int GetGuideBoundRect(LQRectF&) { return 0; }
    virtual int GetInputBoundRect(LQRectF&) { return 0; }
    virtual int GetResultBoundRect(LQRectF&) { return 0; }

public:
    // How a construction dialog passes its settings; the ids belong to each preview class.
    virtual void SetOption(unsigned long, CLQDataCell&) {}
    virtual void SetRadius(float) {}
    virtual int GetRadius(float&) { return 0; }
    virtual void SetInfo(unsigned long, CLQDataCell&) {}
    virtual int Calculate() { return 0; }
    // Groups, points, path counts, radius, calculated flag and clones of the other's paths; not the
    // display shape.
    virtual CGEOptionBase& operator=(CGEOptionBase& other);
    // The display shape of a copy of the whole object; null in the base.
    virtual CLQGraphicObjectBase* GetClone() { return nullptr; }
    // 1, 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

    // Hands the point to the display shape's manual point adder; nothing without a shape.
    void AddDevicePoint(const LQPointF& point);
    int GetInputIndex() const { return static_cast<int>(m_inputGroups.size()); }
    int GetResultIndex() const { return static_cast<int>(m_resultGroups.size()); }
    // 0 for a group at or past the group count; without a group: the total over all groups.
    int GetInputPointCount(int group) const;
    int GetInputPointCount() const;
    int GetResultPointCount(int group) const;
    int GetResultPointCount() const;
    // The origin for a group or index outside.
    LQPointF GetInputPoint(int group, int index) const;
    LQPointF GetResultPoint(int group, int index) const;
    // Replace a point inside the group; nothing outside.
    void SetInputPoint(const LQPointF& point, int group, int index);
    void SetResultPoint(const LQPointF& point, int group, int index);
    int GetGuidePointCount() const { return static_cast<int>(m_guidePoints.GetSize()); }
    LQPointF GetGuidePoint(int index) const;
    void SetGuidePoint(const LQPointF& point, int index);
    int GetSelectedPointCount() const { return static_cast<int>(m_selectedPoints.GetSize()); }
    LQPointF GetSelectedPoint(int index) const;
    void SetSelectedPoint(const LQPointF& point, int index);
    int IsCalculated() const { return m_calculated; }
    void SetGraphicObject(CLQGraphicObjectBase* shape) { m_shape = shape; }
    CLQGraphicObjectBase* GetGraphicObject() const { return m_shape; }
    // Discards the groups (counts 0), the points and the four path sets; counts, radius and flag 0.
    void RemoveAll();

    // Read-only views for drawing and tests: the set's count and path i (null outside).
    int GetGuidePathCount() const { return m_guidePathCount; }
    int GetInputPathCount() const { return m_inputPathCount; }
    int GetResultPathCount() const { return m_resultPathCount; }
    int GetSelectedPathCount() const { return m_selectedPathCount; }
    const Gdiplus::GraphicsPath* GetGuidePath(int i) const;
    const Gdiplus::GraphicsPath* GetInputPath(int i) const;
    const Gdiplus::GraphicsPath* GetResultPath(int i) const;
    const Gdiplus::GraphicsPath* GetSelectedPath(int i) const;

    // Radius of a selected-point mark, canvas units.
    static constexpr float kSelectedRadius = 6.0f;
    // Bounds the groups and paths a stored count may allocate.
    static constexpr int kMaxGroups = 1024;

protected:
    using PathSet = std::vector<Gdiplus::GraphicsPath*>;

    void Initialize();
    // Discard the groups and make `count` empty ones (0 to kMaxGroups).
    void SetInputIndex(int count);
    void SetResultIndex(int count);
    void DeleteInputIndex();
    void DeleteResultIndex();
    // The groups and points themselves, for the preview classes.
    LQPointFArray* GetInputGroup(int group);
    LQPointFArray* GetResultGroup(int group);
    LQPointFArray& GetGuidePoints() { return m_guidePoints; }
    LQPointFArray& GetSelectedPoints() { return m_selectedPoints; }
    void SetCalculated(int calculated) { m_calculated = calculated; }
    // The shared radius itself, for the previews that keep one.
    float GetRadiusValue() const { return m_radius; }
    void SetRadiusValue(float radius) { m_radius = radius; }
    // The path sets themselves (size = the set's count), for the preview classes.
    PathSet& GetGuidePaths() { return m_guidePaths; }
    PathSet& GetInputPaths() { return m_inputPaths; }
    PathSet& GetResultPaths() { return m_resultPaths; }
    PathSet& GetSelectedPaths() { return m_selectedPaths; }

    static void ResetPath(PathSet& paths);
    static void DeletePath(PathSet& paths);
    // A null pen or path draws nothing.
    static void DrawPath(Gdiplus::Graphics& graphics, const Gdiplus::Pen* pen, const PathSet& paths);
    // Fills each path and, when a pen is given, outlines it.
    static void FillPath(Gdiplus::Graphics& graphics, const Gdiplus::Brush* brush, const PathSet& paths,
                         const Gdiplus::Pen* outline);
    // Widens min and max to include p.
    static void _GetBoundPoint(LQPointF& min, LQPointF& max, const LQPointF& p);
    // The union of the rectangles whose flag is nonzero; 0 when none.
    static int _GetBoundRect(LQRectF& out, const LQRectF* rects, const int* flags, int count);

private:
    static int PrepareZoomPoints(const LQPointFArray& in, LQPointFArray& out, float scale);
    static PathSet ClonePaths(const PathSet& paths);
    void CreatePaths(PathSet& paths, int& count, int wanted);

    int m_guidePathCount = 0;
    int m_inputPathCount = 0;
    int m_resultPathCount = 0;
    int m_selectedPathCount = 0;
    PathSet m_guidePaths;
    PathSet m_inputPaths;
    PathSet m_resultPaths;
    PathSet m_selectedPaths;
    std::vector<LQPointFArray> m_inputGroups;
    LQPointFArray m_guidePoints;
    std::vector<LQPointFArray> m_resultGroups;
    LQPointFArray m_selectedPoints;
    float m_radius = 0.0f;
    int m_calculated = 0;
    CLQGraphicObjectBase* m_shape = nullptr;
};
