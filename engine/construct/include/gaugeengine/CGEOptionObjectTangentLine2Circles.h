#pragma once
// Preview of the common tangent lines of two circles: the internal lines (passing between the circles)
// and the exterior lines (both circles on one side) over the two input circles. Both kinds are computed
// once; the option bits only choose which are shown. The counts tell the dialog which kinds exist.
//
// Result group 0 holds I1a, I1b, I2a, I2b, E1a, E1b, E2a, E2b: the point pairs of internal lines 1 and 2
// and of exterior lines 1 and 2. A pair whose line does not exist holds the centres and is never drawn.

#include <gaugeengine/CGEOptionObjectShape.h>

class GAUGEENGINE_EXPORT CGEOptionObjectTangentLine2Circles : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectTangentLine2Circles(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectTangentLine2Circles(CGEOptionObjectTangentLine2Circles& other);

    // id is ignored: the cell's 32 bits become the option bits.
    void SetOption(unsigned long id, CLQDataCell& value) override;
    // Bit 0x1 the first radius, else 0x10 the second (floats).
    void SetInfo(unsigned long id, CLQDataCell& value) override;
    // The two centres are shape points 0 and 1. 0 for fewer points or a radius that gives no circle;
    // otherwise 1, also when no tangent exists (both counts 0, not calculated).
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object TangentLine 2Circles"; }

    void SetTangentLineOption(unsigned long bits) { m_option = bits; }
    unsigned long GetOption() const { return m_option; }
    float GetRadius1() const { return m_radius1; }
    float GetRadius2() const { return m_radius2; }
    // How many internal and exterior lines the last calculation found (0 to 2).
    int GetInternal() const { return m_internal; }
    int GetExterior() const { return m_exterior; }

    // The lines are shown by pairs: either bit of a kind shows both of its lines.
    static constexpr unsigned long kInternal1 = 0x100, kInternal2 = 0x1000, kExterior1 = 0x10000,
                                   kExterior2 = 0x100000, kInternal = kInternal1 | kInternal2,
                                   kExterior = kExterior1 | kExterior2, kAll = kInternal | kExterior;

protected:
    CGEOptionObjectTangentLine2Circles(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    int Initialize() override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) >= 4; }
    int IsResultComplete() override { return GetResultPointCount(0) >= 8; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    // One bit per result line that exists and is ticked; 0 while the result is incomplete.
    unsigned long ShownLines();

    unsigned long m_option = kAll;
    float m_radius1 = 0.0f;
    float m_radius2 = 0.0f;
    int m_internal = 0;
    int m_exterior = 0;
};
