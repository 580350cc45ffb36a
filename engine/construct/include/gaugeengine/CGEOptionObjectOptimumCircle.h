#pragma once
// Preview of the four circle fits of the same points, to compare them: least squares (method bit 0x1),
// maximum inscribed (0x10), minimum circumscribed (0x100) and minimum zone (0x1000). Per method it keeps
// the fitted circle (corners of its square, result group 0, points 2k and 2k+1), the band that holds all
// points (guide squares), the contact points (result groups 1 to 4) and three printed values: the
// circularity, "Profile +" and "Profile -". It draws the first chosen method and prints the values the
// display bits (0x1 form, 0x10 plus, 0x100 minus) ask for; a method whose fit failed prints nothing.
// Archive child "Option Object Optimum Cirlce" with the method bits under "Circle Option".

#include <gaugeengine/CGEOptionObjectOptimumBase.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectOptimumCircle : public CGEOptionObjectOptimumBase
{
public:
    static constexpr int kMethods = 4;
    static constexpr unsigned long kMethodBits[kMethods] = {0x1, 0x10, 0x100, 0x1000};

    explicit CGEOptionObjectOptimumCircle(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectOptimumCircle(CGEOptionObjectOptimumCircle& other);

    // More than three measures, all points.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    void SetCircleOption(unsigned long methods) { m_methods = methods; }
    unsigned long GetCircleOption() const { return m_methods; }
    // Fits every method; 0 (nothing computed) with fewer than four points.
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Optimum Cirlce"; }

    // 1 when the method's fit succeeded; 0 for an index outside 0 to 3.
    int HasCircle(int method) const { return HasFit(method); }
    // The method's centre and radius (canvas units); 0 when it has none.
    int GetCircle(int method, LQPointF& centre, float& radius) const;
    // The values print at the right edge.
    int GetTextAlign() const override;

protected:
    CGEOptionObjectOptimumCircle(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    int Initialize() override;
    // One fit of the method: centre and radius; 0 when it fails.
    virtual int Fit(const LQPointFArray& points, int method, LQPointF& centre, float& radius);
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    int IsInputComplete() override;
    int IsGuideComplete() override { return GetGuidePointCount() > 11; }
    int IsResultComplete() override { return GetResultPointCount(0) >= 8; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetGuideBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    // The input of an arc is an open polyline, of a circle a closed polygon.
    virtual int IsClosedInput() const { return 1; }

private:
    // The guide squares of the method: first index and count (pairs of corners).
    static void GuideSquares(int method, int& first, int& count);
};
