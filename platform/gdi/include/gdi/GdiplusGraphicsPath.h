#pragma once
// The GDI+ path on QPainterPath, keeping GDI+'s figures: AddLine, AddLines and AddArc extend the current
// figure while it is open; polygons, rectangles, ellipses and text add closed figures of their own;
// StartFigure and CloseFigure end the current one. Angles are degrees from +x towards +y (clockwise on
// screen), as in GDI+.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiplusMatrix.h>
#include <gdi/GdiplusStartup.h>
#include <gdi/GdiplusTypes.h>

#include <QPainterPath>

#include <vector>

namespace Gdiplus {

class FontFamily;
class Pen;
class StringFormat;

enum FillMode
{
    FillModeAlternate = 0,
    FillModeWinding = 1,
};

enum PathPointType : BYTE
{
    PathPointTypeStart = 0,
    PathPointTypeLine = 1,
    PathPointTypeBezier = 3,
    PathPointTypeCloseSubpath = 0x80,
};

class GDILAYER_EXPORT GraphicsPath
{
public:
    explicit GraphicsPath(FillMode mode = FillModeAlternate) : m_fillMode(mode) {}
    GraphicsPath(const GraphicsPath&) = default;
    GraphicsPath& operator=(const GraphicsPath&) = default;

    GraphicsPath* Clone() const { return new GraphicsPath(*this); }
    Status GetLastStatus() const { return m_status; }
    Status Reset();
    Status SetFillMode(FillMode mode);
    FillMode GetFillMode() const { return m_fillMode; }

    Status StartFigure();
    Status CloseFigure();
    Status CloseAllFigures();

    Status AddLine(const PointF& a, const PointF& b);
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2) { return AddLine(PointF(x1, y1), PointF(x2, y2)); }
    Status AddLines(const PointF* points, INT count);
    // The arc of the ellipse in rect from startAngle over sweepAngle.
    Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddPolygon(const PointF* points, INT count);
    Status AddRectangle(const RectF& rect);
    Status AddEllipse(const RectF& rect);
    Status AddEllipse(REAL x, REAL y, REAL width, REAL height)
    {
        return AddEllipse(RectF(x, y, width, height));
    }
    // Outlines of the text, em size in world units, laid out in the rectangle: lines split at '\n' stack,
    // each aligned as the format says (null: near, near). A rectangle without width or height aligns at
    // its corner. InvalidParameter for a null family or a negative length.
    Status AddString(const WCHAR* text, INT length, const FontFamily* family, INT style, REAL emSize,
                     const RectF& layout, const StringFormat* format);
    // Appends the figures of another path; connect joins its first figure to the open current one.
    Status AddPath(const GraphicsPath* other, BOOL connect);

    Status Transform(const Matrix* matrix);
    // Bounds of the figures (grown by half the pen width with a pen); an empty path gives (0, 0, 0, 0).
    Status GetBounds(RectF* bounds, const Matrix* matrix = nullptr, const Pen* pen = nullptr) const;
    INT GetPointCount() const;
    Status GetPathPoints(PointF* points, INT count) const;
    Status GetPathTypes(BYTE* types, INT count) const;
    BOOL IsVisible(REAL x, REAL y) const;
    BOOL IsOutlineVisible(REAL x, REAL y, const Pen* pen) const;

    // The whole path as Qt draws it, closed figures closed, with the path's fill rule.
    QPainterPath ToQPainterPath() const;
    int FigureCount() const { return static_cast<int>(m_figures.size()); }
    const QPainterPath& FigurePath(int i) const { return m_figures[i].path; }
    bool IsFigureClosed(int i) const { return m_figures[i].closed; }

private:
    friend class GraphicsPathIterator;
    struct Figure
    {
        QPainterPath path;
        bool closed = false;
    };
    QPainterPath& openFigure(const PointF& start);
    void addClosed(const QPainterPath& p);
    Status fail(Status s) { return m_status = s; }

    std::vector<Figure> m_figures;
    bool m_newFigure = true;
    FillMode m_fillMode = FillModeAlternate;
    Status m_status = Ok;
};

// Walks the figures of a path: each subpath is one run of points.
class GDILAYER_EXPORT GraphicsPathIterator
{
public:
    explicit GraphicsPathIterator(const GraphicsPath* path);

    INT GetCount() const { return static_cast<INT>(m_types.size()); }
    INT GetSubpathCount() const { return static_cast<INT>(m_starts.size()); }
    // The point range [start, end] of the next subpath and whether it is closed; 0 at the end.
    INT NextSubpath(INT* start, INT* end, BOOL* isClosed);
    // The next subpath copied into `path` as its only figure; its point count, 0 at the end (path
    // emptied) or for a null path.
    INT NextSubpath(GraphicsPath* path, BOOL* isClosed);
    void Rewind() { m_next = 0; }

private:
    std::vector<BYTE> m_types;
    std::vector<INT> m_starts;
    std::size_t m_next = 0;
    const GraphicsPath* m_path = nullptr;
};

} // namespace Gdiplus
