#pragma once
// Preview of the rectangle fitted through many picked points that the user assigns to its four sides.
// Each side's points are drawn as markers in the side's own colour, the fitted rectangle over them, and
// marks on the points selected in a side's list.

#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEOptionObjectShape.h>

#include <lqdata/LQPointFArray.h>

#include <mfc/CArray.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusPen.h>

#include <memory>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectRectangleMultiPoints : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectRectangleMultiPoints(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectRectangleMultiPoints(CGEOptionObjectRectangleMultiPoints& other);
    ~CGEOptionObjectRectangleMultiPoints() override;

    // The test of the five-point rectangle: at least five elements, every one a point.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    // The first set bit of 0x1, 0x10, 0x100, 0x1000 selects points of side 0 to 3 (an unsigned-int array
    // of positions in the side); else the first of 0x10000, 0x100000, 0x1000000, 0x10000000 sets side 0
    // to 3's list of shape-point indices (an int array).
    void SetOption(unsigned long id, CLQDataCell& value) override;
    // The first set bit of 0x10, 0x100, 0x1000, 0x10000 gives side 0 to 3 its colour (an int holding a
    // GDI colour, red in the low byte) and makes the side's pen and brush from it.
    void SetInfo(unsigned long id, CLQDataCell& value) override;
    // 0 for fewer than five shape points, fewer than four side lists, a list naming a point the preview
    // was not given, or a failed fit (an empty side fails).
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Rectangle MultiPoints"; }
    // The selected indices, the side lists, the side colours with their pens and brushes and the markers.
    void RemoveAll() override;
    int Read(CLQArchiveElement* element) override;

    // The points of input group `side` at the positions become the selected points (positions outside
    // the group select nothing), each with its own mark.
    void SetSelectedPoint(CUIntArray& indices, int side);
    // Replaces the side's list of shape-point indices when the side has one; no recalculation.
    void SetPointOrder(CLQIntArray& indices, int side);

    // Re-create side 0 to 3's marker list with n empty paths; empty every path of it; free it.
    void CreateOrderPath1(int n) { CreateOrderPath(0, n); }
    void CreateOrderPath2(int n) { CreateOrderPath(1, n); }
    void CreateOrderPath3(int n) { CreateOrderPath(2, n); }
    void CreateOrderPath4(int n) { CreateOrderPath(3, n); }
    void ResetOrderPath1() { ResetPath(m_orderPaths[0]); }
    void ResetOrderPath2() { ResetPath(m_orderPaths[1]); }
    void ResetOrderPath3() { ResetPath(m_orderPaths[2]); }
    void ResetOrderPath4() { ResetPath(m_orderPaths[3]); }
    void DeleteOrderPath1() { DeletePath(m_orderPaths[0]); }
    void DeleteOrderPath2() { DeletePath(m_orderPaths[1]); }
    void DeleteOrderPath3() { DeletePath(m_orderPaths[2]); }
    void DeleteOrderPath4() { DeletePath(m_orderPaths[3]); }
    // The side's pen and brush from its colour (the old ones released first); release them.
    void CreateOrderPenBrush(int side);
    void DeleteOrderPenBrush(int side);

    const CGEInt2DArray& GetPointOrder() const { return m_order; }
    const CUIntArray& GetSelectedIndices() const { return m_selectedIndices; }
    // The side's colour (0 until set), pen and brush (null until its colour is set); 0 or null for a side
    // outside 0 to 3.
    COLORREF GetSideColor(int side) const;
    const Gdiplus::Pen* GetSidePen(int side) const;
    const Gdiplus::Brush* GetSideBrush(int side) const;
    // The side's marker list: its count and path i (null outside).
    int GetOrderPathCount(int side) const;
    const Gdiplus::GraphicsPath* GetOrderPath(int side, int index) const;

    static constexpr int kSides = 4;

protected:
    // lineSide: side 0 starts with a picked line, drawn as one (the line-and-points forms).
    CGEOptionObjectRectangleMultiPoints(CLQGraphicObjectManager* manager, const CLQGUID& kind, int lineSide);

    int Initialize() override;
    // The four outline points from the four sides' points; 0 when there is none.
    virtual int FitOutline(LQPointFArray* const* sides, LQPointFArray& outline);
    virtual int BuildOutline(Gdiplus::GraphicsPath& path, const LQPointF* outline);
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    // Result, input, selected.
    void _Draw(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputIndex() >= kSides && IsCalculated(); }
    int IsResultComplete() override { return GetResultPointCount(0) >= 4; }
    int IsSelectedComplete() override { return GetSelectedPointCount() >= 1; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    void CreateOrderPath(int side, int n);
    // Every side's marker list sized to its input group.
    void SizeOrderPaths();
    void ClearSides();

    const int m_lineSide;
    CUIntArray m_selectedIndices;
    CGEInt2DArray m_order;
    COLORREF m_colors[kSides] = {};
    std::unique_ptr<Gdiplus::Pen> m_pens[kSides];
    std::unique_ptr<Gdiplus::Brush> m_brushes[kSides];
    PathSet m_orderPaths[kSides];
};
