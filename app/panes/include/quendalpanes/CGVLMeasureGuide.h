#pragma once
// The measuring guide: a schematic picture of the current measure's shape with the points still to take.
// A point is done (light green) below the count of the current step's device points, current (light red)
// at it and pending (white) above it; finished parts of the shape are green. All coordinates are integer
// device pixels of the rectangle drawn into. What a picture drew is kept as a list of primitives.

#include <gaugeengine/GEObjectType.h>

#include <gdi/GdiplusColor.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <vector>

class CDC;
class CGEMeasureBase;

struct GVLGuidePrimitive
{
    enum Kind
    {
        Marker,  // filled circle of the marker radius around (x1, y1)
        Line,    // (x1, y1) -> (x2, y2)
        Outline, // ellipse in the box (x1, y1, x2, y2)
        Arc,     // arc of the ellipse in the box at (x1, y1) of x2 x y2, from start over sweep degrees
        Label,   // text with its top-left corner at (x1, y1)
    };
    Kind kind = Marker;
    // 0 done, 1 current, 2 pending.
    int state = 2;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int start = 0, sweep = 0;
    float width = 0.0F;
    Gdiplus::ARGB colour = 0;
    CString text;
};

class CGVLMeasureGuide
{
public:
    enum State
    {
        kDone = 0,
        kCurrent = 1,
        kPending = 2,
    };

    CGVLMeasureGuide();
    virtual ~CGVLMeasureGuide();

    // Not owned; null leaves the previous measure.
    void SetMeasure(CGEMeasureBase* measure);
    CGEMeasureBase* GetMeasure() const { return m_pMeasure; }
    virtual void SetMultiMode(BOOL multi);
    BOOL IsMultiMode() const { return m_bMultiMode; }

    void DrawPoint(CDC* dc, int left, int top, int right, int bottom);
    void DrawLine(CDC* dc, int left, int top, int right, int bottom);
    void DrawCircle(CDC* dc, int left, int top, int right, int bottom);
    void DrawEllipse(CDC* dc, int left, int top, int right, int bottom);
    // Also stores the inner rectangle as the shape rectangle.
    void DrawRectangle(CDC* dc, int left, int top, int right, int bottom);
    // Also stores the slot's middle square as the shape rectangle.
    void DrawSlot(CDC* dc, int left, int top, int right, int bottom);
    void DrawArc(CDC* dc, int left, int top, int right, int bottom);
    void DrawAngle(CDC* dc, int left, int top, int right, int bottom);
    void DrawPolyline(CDC* dc, int left, int top, int right, int bottom);
    void DrawPolygon(CDC* dc, int left, int top, int right, int bottom);
    // The picture of the object type; FALSE (nothing drawn) for a type without one.
    BOOL DrawKind(CDC* dc, int kind, int left, int top, int right, int bottom);
    static BOOL HasPicture(int kind);

    // Left, top, right, bottom of the shape the last rectangle or slot picture drew.
    RECT GetShapeRect() const { return m_rcShape; }
    // What the last picture drew, in order; emptied when a picture starts.
    const std::vector<GVLGuidePrimitive>& GetPrimitives() const { return m_primitives; }
    COLORREF GetTextColor(int state) const { return m_textColors[state]; }
    Gdiplus::ARGB GetFillColor(int state) const { return m_fillColors[state]; }
    int GetMarkerRadius() const { return m_nMarkerRadius; }

private:
    // Done below the point count of the current step, current at it, pending above it.
    int StateOf(int index) const;
    int PointCount() const;
    int Step() const;
    bool Begin();

    void DrawMarker(CDC* dc, int x, int y, int state);
    void DrawGuideLine(CDC* dc, int x1, int y1, int x2, int y2, int state);
    void DrawOutline(CDC* dc, int left, int top, int right, int bottom, int state);
    void DrawLabel(CDC* dc, int x, int y, int number, int state);
    void DrawPointRow(CDC* dc, int x1, int y1, int x2, int y2, int n, int current, int first);
    // A marker and its label numbered by the index, state by the point count.
    void DrawNumbered(CDC* dc, int x, int y, int index);
    void StrokeLine(CDC* dc, int x1, int y1, int x2, int y2, Gdiplus::ARGB colour, float width, int state);
    void StrokeArc(CDC* dc, int x, int y, int w, int h, int start, int sweep, Gdiplus::ARGB colour,
                   float width, int state);
    void DrawCorners(CDC* dc, int left, int top, int right, int bottom, bool closed);

    COLORREF m_textColors[3];
    Gdiplus::ARGB m_fillColors[3];
    int m_nMarkerRadius = 6;
    RECT m_rcShape{0, 0, 0, 0};
    CGEMeasureBase* m_pMeasure = nullptr;
    BOOL m_bMultiMode = FALSE;
    std::vector<GVLGuidePrimitive> m_primitives;
};
