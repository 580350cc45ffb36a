#pragma once
// The display side shared by every construction preview: a plain graphic object that is its own option
// part. It cannot be picked, has no control handles, draws the parts whose completeness tests pass with
// its preview property, and archives the shape, then one child named by the class holding the option
// part's keys and the class's own keys.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/CLQIntArray.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

#include <initializer_list>
#include <span>

class CGEOptionObjectBaseProperty;
class CLQDataCell;

class GAUGEENGINE_EXPORT CGEOptionObjectShape : public CLQGraphicObjectBase, public CGEOptionBase
{
public:
    CGEOptionObjectShape(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    CGEOptionObjectShape(CGEOptionObjectShape& other);

    using CGEOptionBase::Calculate;
    void RemoveAll() override {}
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& graphics, float scale) override;
    // Previews cannot be picked.
    int HitTest(LQRectF) override { return 0; }
    int GetBoundRect(LQRectF& rect, int nested) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEOptionBase& operator=(CGEOptionBase& other) override;
    CGEOptionObjectShape& operator=(CGEOptionObjectShape& other);

    // The preview's own archive child.
    virtual const char* GetArchiveName() const = 0;

    // The value of a cell as option bits (its 32 bits) or as a float; 0 when the cell holds neither.
    static int ReadBits(CLQDataCell& value, unsigned long& bits);
    static int ReadFloat(CLQDataCell& value, float& out);
    // The two-circle previews' SetInfo: bit 0x1 names the first radius, else 0x10 the second (floats).
    static void ReadRadiusInfo(unsigned long id, CLQDataCell& value, float& first, float& second);

    // Input path 0: a cross hair over every input point of group 0 at the scale.
    void PrepareCrossHairInput(float scale);
    // The box of all input points of group 0; 0 when the input is incomplete or empty.
    int GetInputPointsBound(LQRectF& rect);
    // A distance line shown while its option bit is set: result path k of a table joins its two result
    // points.
    struct OptionLine
    {
        unsigned long bit;
        int first;
        int second;
    };

protected:
    // Control handles 0, a default preview property; the class then makes its paths.
    int Initialize() override;
    int IsCreatingComplete() override;
    // The class's keys inside its archive child; 1 when they could be read.
    virtual int ReadKeys(CLQArchiveElement*) { return 1; }
    virtual void WriteKeys(CLQArchiveElement*) {}
    // Copies the class's own fields from a preview of the same class; nothing for another class.
    virtual void AssignFields(CGEOptionObjectShape&) {}

    // Calculation bookkeeping: clears the flag and the filled groups, and marks success.
    void BeginCalculate(int clearGuide);
    int Succeed();
    // BeginCalculate(1), then the first count shape points into points and the input; 0 when fewer.
    int BeginWithInputs(LQPointF* points, int count);
    // Shape point i (the origin outside).
    LQPointF ShapePoint(int index) const { return GetPoint(index); }
    LQPointF In(int index) const { return GetInputPoint(0, index); }
    LQPointF Res(int index) const { return GetResultPoint(0, index); }
    LQPointF Guide(int index) const { return GetGuidePoint(index); }
    void AddInput(const LQPointF& p) { GetInputGroup(0)->Add(p); }
    void AddResult(const LQPointF& p) { GetResultGroup(0)->Add(p); }
    void AddGuide(const LQPointF& p) { GetGuidePoints().Add(p); }

    // Bounding square of a circle; 0 for a negative or non-finite radius or centre.
    static int CircleSquare(const LQPointF& centre, float radius, LQPointF& topLeft, LQPointF& bottomRight);
    // The box of the points into rect; 0 for none.
    static int BoxOf(LQRectF& rect, std::initializer_list<LQPointF> points);
    static int BoxOf(LQRectF& rect, const LQPointFArray& points, int first, int count);
    // Joins rect into the union; used counts the rectangles joined so far.
    static void Join(LQRectF& unite, int& used, const LQRectF& rect);
    // Builds into the path of the set, when it exists.
    static void LinePath(PathSet& set, int index, const LQPointF& a, const LQPointF& b);
    static void CirclePath(PathSet& set, int index, const LQPointF& topLeft, const LQPointF& bottomRight);
    static void DotPath(PathSet& set, int index, const LQPointF& centre, float radius);
    static void ArcPath(PathSet& set, int index, const LQPointF& topLeft, const LQPointF& bottomRight,
                        float start, float sweep);
    static Gdiplus::GraphicsPath* PathAt(PathSet& set, int index);
    // Input paths 0 and 1: the lines through input points 0-1 and 2-3 at the scale.
    void PrepareLinePairInput(float scale);
    // Result paths 0 and 1: the lines through result points 0-1 (when first) and 2-3 (when second).
    void PrepareLinePairResult(float scale, bool first, bool second);
    // The box of those result lines that are shown; 0 when the result is incomplete or none is shown.
    int GetLinePairResultBound(LQRectF& rect, bool first, bool second);
    static unsigned long AnyOption(std::span<const OptionLine> lines);
    void PrepareOptionLines(float scale, unsigned long option, std::span<const OptionLine> lines);
    // All result paths with the second result pen, while any line of the table is shown.
    void DrawOptionLines(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property,
                         unsigned long option, std::span<const OptionLine> lines);
    // The box of the lines shown; 0 when the result is incomplete or none is shown.
    int GetOptionLinesBound(LQRectF& rect, unsigned long option, std::span<const OptionLine> lines);
    // The parts _Draw shows, in the order given, each when its completeness test passes.
    enum class Part
    {
        Guide,
        Input,
        Result,
        Selected
    };
    void DrawParts(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property,
                   std::initializer_list<Part> parts);
    // The input point at the index becomes the only selected point, with its path prepared; none for an
    // index outside the first `positions` input points.
    void SelectInputPoint(int index, int positions);
    // Whether the first `positions` entries of the order name shape points (the order comes from a dialog
    // or a file); 0 for a shorter order.
    int IsOrderInside(const CLQIntArray& order, int positions) const;
    // Draws or fills one path of the set with the pen or brush; nothing for a missing one.
    static void DrawOne(Gdiplus::Graphics& graphics, const Gdiplus::Pen* pen, PathSet& set, int index);
    static void FillOne(Gdiplus::Graphics& graphics, const Gdiplus::Brush* brush, PathSet& set, int index);
};
