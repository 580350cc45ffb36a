#pragma once
// A rectangle of four corners p0..p3 in order, drawn by two opposite corners and kept axis-parallel
// while drawn. Handles: 0, 2, 4, 6 the corners p0..p3, 1, 3, 5, 7 the middles of the sides after them,
// 8 the rotation handle. Dragging a corner or a side keeps right angles; the text box and the image
// reuse this figure.

#include <lqdisplay/CLQGraphicObjectBase.h>

class LQDISPLAY_EXPORT CLQGraphicObjectBox : public CLQGraphicObjectBase
{
public:
    CLQGraphicObjectBox();
    CLQGraphicObjectBox(CLQGraphicObjectBox& other);
    explicit CLQGraphicObjectBox(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 3; }

public:
    void AddPoint(const LQPointF& point) override;
    // With 3 points or fewer the fourth corner p0 + p2 - p1 is added.
    int PrepareDrawPoints(LQPointFArray& points, float scale) override;
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;

protected:
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;

public:
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    // Length, area and label styles on the four corners.
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF& point) override;

protected:
    // The creation cursor while not finished; over a handle square the rotate or sizing cursor (towards
    // the opposite handle), else select-move.
    int SetBoxCursor(const LQPointF& point, UINT creationCursor);
    // Resizes or rotates the complete box of corners c[0..3] (stored indexes) by handle index to P.
    void MoveCornerHandle(int index, LQPointF target, const int c[4]);
    // The handle positions of the corners c[0..3] (stored indexes), the rotation handle included.
    int GetCornerHandlePoint(int index, LQPointF& point, LQPointF* centre, const int c[4]);
    // Pivots of the box styles from the corners c[0..3].
    int GetCornerDIMData(CLQDIMBaseData& data, const int c[4]);
};
