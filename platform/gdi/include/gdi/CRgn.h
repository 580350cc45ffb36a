#pragma once
// The GDI region object: integer pixel rectangles (right and bottom exclusive) combined with the
// CombineRgn modes. Backed by QRegion.

#include <gdi/gdilayer_export.h>

#include <win32/Types.h>

#include <QRegion>

#include <vector>

// CombineRgn modes.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
// Region types returned by CombineRgn and GetRgnBox.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
// Polygon fill modes of CreatePolygonRgn.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

class GDILAYER_EXPORT CRgn
{
public:
    CRgn() = default;
    virtual ~CRgn() = default;

    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const RECT* rect);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // Region type of the result (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int CopyRgn(const CRgn* source) { return CombineRgn(source, nullptr, RGN_COPY); }
    int GetRgnBox(RECT* rect) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL DeleteObject();

    // The rectangles of the region data, top to bottom.
    std::vector<RECT> GetRects() const;
    BOOL IsCreated() const { return m_created ? 1 : 0; }
    const QRegion& Region() const { return m_region; }

private:
    int type() const;

    QRegion m_region;
    bool m_created = false;
};
