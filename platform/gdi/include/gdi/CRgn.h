#pragma once
// The GDI region object: integer pixel rectangles (right and bottom exclusive) combined with the
// CombineRgn modes. Backed by QRegion.

#include <gdi/gdilayer_export.h>

#include <win32/Types.h>

#include <QRegion>

#include <vector>

#ifndef RGN_AND
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5
#endif
#ifndef NULLREGION
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#endif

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
