#pragma once
// A dimension annotation nested in a shape: a figure laid out from a CLQDIMBaseData record whose pivot
// data the parent shape supplies (GetDIMData), with the record's text lines beside it. The user only
// drags its handles, which changes the record's length and angle; the object as a whole never moves by
// itself, it follows its shape (ResetNestedPosition, MoveNestedOffset).
//
// The point array holds the layout points (image pixels) rebuilt by CalculateDIMPos. The text centre is
// in image pixels; a rotated text turns about it.

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/LQGraphicObjectStyles.h>

#include <vector>

class LQDISPLAY_EXPORT CLQDIMObjectBase : public CLQGraphicObjectBase
{
public:
    CLQDIMObjectBase();
    CLQDIMObjectBase(CLQDIMObjectBase& other);
    explicit CLQDIMObjectBase(CLQGraphicObjectManager* manager);
    ~CLQDIMObjectBase() override;
    CLQDIMObjectBase& operator=(CLQDIMObjectBase& other);

    using CLQGraphicObjectBase::GetDIMData;
    const LQPointF& GetTextCenter() const { return m_textCenter; }

protected:
    int Initialize() override;

public:
    void RemoveAll() override;
    // The member's figure, then the text path and frame path of the base part.
    void PrepareDrawPath() override;
    // The figure's parts with their caps, the frame fill and the text.
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF rect) override;
    void MoveTo(LQPointF) override {}
    void MoveOffset(LQPointF) override {}
    void MoveNestedOffset(LQPointF offset) override;
    void ResetNestedPosition() override;
    int GetBoundRect(LQRectF& rect, int nested) override;
    int OnSetCursor(const LQPointF& point) override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

protected:
    // The drawn parts, unscaled, for the members whose points do not reach their figure's extent.
    int PrepareBoundPath(Gdiplus::GraphicsPath& path) override;

    virtual void CreateRectPath();
    virtual void DeleteRectPath();
    // Rebuilds the layout points from the record; none for a style the member does not lay out.
    virtual void CalculateDIMPos() {}
    // The text rectangle (image pixels) and its angle (degrees); 0 without text lines, before the layout
    // is complete or without a text style.
    virtual int CalculateDIMInfo(LQRectF& rect, float& angle);

public:
    // Copies the record; the members also lay out, finish on the first call and rebuild their paths.
    virtual void SetDIMData(CLQDIMBaseData& data);
    virtual CLQDIMBaseData& GetDIMData() { return m_data; }
    virtual void SetDIMData_NeedChange(float, int) {}
    virtual float GetDIMData_NeedChange(int) { return 0.0f; }
    virtual int GetDIMData_NeedChangeCount() { return 0; }

protected:
    // The members' SetDIMData: copies the record and, with at least `minPivots` pivot points, lays the
    // object out, finishes it on the first call and rebuilds its paths.
    void ApplyDIMData(CLQDIMBaseData& data, int minPivots);

    // One drawn part of the figure with the arrow style of its pen (canvas pixels).
    struct Part
    {
        Gdiplus::GraphicsPath path;
        LQArrowStyle caps = LQAS_DEFAULT;
        // Circles and arcs are hit on their line only; other parts by their path.
        enum Kind
        {
            Lines,
            Circle,
            Arc
        } kind = Lines;
        LQPointF centre;
        float radius = 0.0f, start = 0.0f, sweep = 0.0f;
    };

    // Figure building for the members' PrepareDrawPath: the figure path is emptied with the parts, and
    // each added part goes to both.
    void ResetParts();
    void AddLinePart(LQPointF a, LQPointF b, LQArrowStyle caps = LQAS_DEFAULT);
    void AddCrossHairPart(LQPointF point);
    void AddPathPart(const Gdiplus::GraphicsPath& path, LQArrowStyle caps = LQAS_DEFAULT);
    void AddCirclePart(LQPointF centre, float radius);
    void AddArcPart(LQPointF centre, float radius, float start, float sweep, LQArrowStyle caps);
    // Gives the last part the caps (the arrow of a figure goes on its last part).
    void SetLastPartCaps(LQArrowStyle caps);
    // The handle's position moved by the offset, the cursor set for it; false without that handle.
    bool MovedHandle(int index, LQPointF offset, LQPointF& moved);
    // The scaled layout points, or none when fewer than `needed`.
    bool ScaledPoints(LQPointFArray& points, int needed);
    float LineWeight() const;

    // The text size (w + 50, h + 10) of the info string in the style's font; 0 without text, before
    // the layout is `complete` or without a text style.
    int TextSize(bool complete, float& w, float& h);
    // Text rectangle of the rotated placement from R (end of the leader) and T (the anchor).
    static void PlaceRotated(LQPointF r, LQPointF t, float w, float h, LQRectF& rect, float& angle);
    // Text rectangle of the landing placement, never rotated.
    static void PlaceLanding(LQPointF r, LQPointF t, float w, float h, LQRectF& rect);
    // The members' CalculateDIMInfo: the text rectangle from the layout points r (the end of the leader)
    // and t (the text's anchor), turned or on a landing as m_rotatedText says; 0 as CalculateDIMInfo.
    int PlaceText(int r, int t, LQRectF& rect, float& angle);
    // Whether the text turns with its angle about the text centre (length, angle, text annotations).
    bool m_rotatedText = false;
    // Whether the bounds come from the drawn parts (PrepareBoundPath) rather than the points.
    bool m_boundByParts = false;

    // Whether the new position is inside the circle of the pivot length about the first pivot.
    bool InsidePivot(LQPointF point);

    CLQDIMBaseData m_data;
    Gdiplus::GraphicsPath* m_rectPath = nullptr;
    LQPointF m_textCenter;
    std::vector<Part> m_parts;

private:
    void copyFrom(CLQDIMObjectBase& other);
};
