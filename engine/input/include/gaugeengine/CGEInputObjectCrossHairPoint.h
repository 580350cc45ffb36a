#pragma once
// The cross-hair input: points come from the stage under the fixed cross-hair drawn across the image.
// Each taken position (AddResultStack, called by the program logic with the device position) goes on the
// stack; once the stack holds the kind's minimum the input delivers one point and empties the stack.
// This class delivers every position as it comes; the derived kinds construct a point from several and
// show their progress in a caption at the canvas's lower left. While "Use Edge" is set the cross-hair
// takes the result colour whenever an edge lies under it. Created and finished at once, never
// selectable. Archive: the shape's part, then "Input Object CrossHair Point" (input base, "Edge ON").

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputBase.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

#include <mfc/CString.h>

class GAUGEENGINE_EXPORT CGEInputObjectCrossHairPoint : public CGEInputBase, public CLQGraphicObjectPoint
{
public:
    CGEInputObjectCrossHairPoint();
    explicit CGEInputObjectCrossHairPoint(CLQGraphicObjectManager* manager);
    CGEInputObjectCrossHairPoint(CGEInputObjectCrossHairPoint& other);

    void SetEdgeON(int on) { m_edgeOn = on; }
    int IsEdgeON() const { return m_edgeOn; }
    // The caption's text as last built ("name - stacked / minimum"); empty without a caption.
    const CString& GetCaption() const { return m_caption; }

    // Input side. 1 when a point was delivered.
    int AddResultStack(LQPoint3D position) override;
    void PrepareResultPath() override {}
    // The edge test under the cross-hair; 1, or 0 when it cannot run (no record, the base refuses).
    int Process() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;

    // Shape side.
    void RemoveAll() override {}
    void PrepareDrawPath() override;
    void PrepareTextPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF) override { return 0; }
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    int OnPreCreate() override;

    CGEInputObjectCrossHairPoint& operator=(CGEInputObjectCrossHairPoint& other);

protected:
    int Initialize() override;
    // Builds the cross-hair lines across the canvas at scale s (the horizontal and vertical through c).
    void AddCrossHairLines(Gdiplus::GraphicsPath& path, const LQPointF& c, float width, float height);
    // The stack rule: push the position while below the minimum; at the minimum construct the point
    // (`make` answers > 0 when it could), deliver it, empty the stack; the caption follows. 1 when
    // delivered.
    template <class Make> int StackAndDeliver(const LQPoint3D& position, Make make);
    // Canvas size in image pixels; 0 without a display window.
    int CanvasSize(float& width, float& height) const;

private:
    int m_edgeOn = 0;
    CString m_caption;
};

template <class Make> int CGEInputObjectCrossHairPoint::StackAndDeliver(const LQPoint3D& position, Make make)
{
    ResetResultPoints();
    LQPoint3DArray& stack = GetResultStackArray();
    const int minimum = GetResultStackMinCount();
    if (stack.GetSize() < minimum)
        stack.Add(position);
    int delivered = 0;
    if (stack.GetSize() >= minimum) {
        LQPoint3D made;
        if (make(stack, made) > 0) {
            AddResultPoint(made);
            delivered = 1;
        }
        stack.RemoveAll();
    }
    PrepareTextPath();
    return delivered;
}
