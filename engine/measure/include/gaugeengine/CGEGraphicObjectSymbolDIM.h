#pragma once
// What the two-line and the two-point shapes share: a dimension line from point 0 to point 1, broken
// around an 8 x 8 pixel box centred on point 2 that shows a tolerance symbol. Further points are kept
// but not drawn. Its style is a text-box style (the symbol is stroked with its font pen), dashed.
// Archive form: the line shape's data, then the kind's child ("2Lines Ex", "2Points Ex") with the int
// attribute "Geometry Symbol".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEGeometrySymbol.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

class GAUGEENGINE_EXPORT CGEGraphicObjectSymbolDIM : public CLQGraphicObjectLine
{
public:
    void SetGeometrySymbol(GEGeometrySymbol symbol) { m_symbol = symbol; }
    GEGeometrySymbol GetGeometrySymbol() const { return m_symbol; }

    // Side of the symbol box in canvas pixels.
    static constexpr float kSymbolBox = 8.0f;

protected:
    CGEGraphicObjectSymbolDIM(CLQGraphicObjectManager* manager, const char* archiveName,
                              GEGeometrySymbol defaultSymbol);
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() > 2; }

public:
    // The points are the dimension's, never emptied by a reset of the shape.
    void RemoveAll() override {}
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF rect) override;
    // 0 without the kind's child (the line data has been read by then); a missing symbol keeps the one set.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // The shape part, then the symbol when the other is of this family.
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;

private:
    // The canvas points at the view's scale; the symbol box around point 2. False with 2 points or fewer.
    bool canvasPoints(LQPointFArray& points, LQRectF& box);

    const char* m_archiveName;
    GEGeometrySymbol m_defaultSymbol;
    GEGeometrySymbol m_symbol;
};
