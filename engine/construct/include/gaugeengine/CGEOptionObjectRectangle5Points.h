#pragma once
// Preview of the rectangle through five picked points: two on the first side and one on each other side,
// in a point order the user chooses. Shows the guide lines from the points to the corners they meet, the
// fitted rectangle, the points and a mark on the selected point.

#include <gaugeengine/CGEOptionObjectShape.h>

#include <lqdata/CLQIntArray.h>
#include <lqdata/LQPointFArray.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectRectangle5Points : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectRectangle5Points(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectRectangle5Points(CGEOptionObjectRectangle5Points& other);

    // At least five elements, every one a point.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    // An id with a bit of 0x1111 selects a point (an int); else one with a bit of 0x11110000 sets the
    // point order (an int array); other ids are ignored.
    void SetOption(unsigned long id, CLQDataCell& value) override;
    // 0 for fewer than five shape points, a point order of fewer than five entries or naming a point the
    // preview was not given, or a failed fit.
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Rectangle 5Points"; }
    // The point order and the selected index; the rest is the shape's and the option part's.
    void RemoveAll() override;
    int Read(CLQArchiveElement* element) override;

    // Stores the index; the input point at that position becomes the only selected point (none for an
    // index outside the input points).
    virtual void SetSelectedPoint(int index);
    // Five or more entries replace the order and calculate again; a shorter order is ignored.
    void SetPointOrder(CLQIntArray& order);

    int GetSelectedIndex() const { return m_selected; }
    const CLQIntArray& GetPointOrder() const { return m_order; }

    // Input positions 0 and 1 lie on side 0, positions 2, 3 and 4 on sides 1, 2 and 3.
    static constexpr int kPointCount = 5;

protected:
    // lineSide: the first two points are a picked line, drawn as one (the line-and-three-points forms).
    CGEOptionObjectRectangle5Points(CLQGraphicObjectManager* manager, const CLQGUID& kind, int lineSide);

    int Initialize() override;
    // The four outline points from the five input points in position order; 0 when there is none.
    virtual int FitOutline(const LQPointF* in, LQPointFArray& outline);
    // The outline figure of four result points.
    virtual int BuildOutline(Gdiplus::GraphicsPath& path, const LQPointF* outline);
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    // Guide, result, input, selected.
    void _Draw(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property) override;
    int IsGuideComplete() override { return GetGuidePointCount() >= 9; }
    int IsInputComplete() override { return GetInputPointCount(0) >= kPointCount; }
    int IsResultComplete() override { return GetResultPointCount(0) >= 4; }
    int IsSelectedComplete() override { return GetSelectedPointCount() >= 1; }
    int GetGuideBoundRect(LQRectF& rect) override;
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

    int HasLineSide() const { return m_lineSide; }

private:
    const int m_lineSide;
    int m_selected = 0;
    CLQIntArray m_order;
};
