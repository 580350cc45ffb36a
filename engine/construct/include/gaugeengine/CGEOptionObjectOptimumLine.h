#pragma once
// Preview of the two line fits of the same points, to compare them: least squares (method bit 0x1) and
// the image library's Hough-transform best fit (0x10, 720 angle bins, a raster of at most 1600 and the
// measure unit's pixel size). Per method it keeps the fitted line (result group 0, points 2k and 2k+1),
// the band lines through the farthest points either side (guide points 4k to 4k+3), and three printed
// values: the straightness, "Profile +" and "Profile -"; result group 1 holds the least-squares line's
// extreme points. The values print at the right edge (style 36) for lines running below 90 or from 180
// to 270 degrees, else at the left (33); a method whose fit failed prints nothing.
// Archive child "Option Object Optimum Line" with the method bits under "Line Option".

#include <gaugeengine/CGEOptionObjectOptimumBase.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectOptimumLine : public CGEOptionObjectOptimumBase
{
public:
    static constexpr int kMethods = 2;
    static constexpr unsigned long kMethodBits[kMethods] = {0x1, 0x10};
    static constexpr int kAngleBins = 720;
    static constexpr int kRasterSize = 1600;

    explicit CGEOptionObjectOptimumLine(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectOptimumLine(CGEOptionObjectOptimumLine& other);

    // More than two measures, all points.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    void SetLineOption(unsigned long methods) { m_methods = methods; }
    unsigned long GetLineOption() const { return m_methods; }
    // Fits both methods; 0 (nothing computed) with fewer than three points.
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Optimum Line"; }

    int HasLine(int method) const { return HasFit(method); }
    // The text alignment of the method (of the chosen one without an index); 36 outside.
    int GetTextAlign(int method) const;
    int GetTextAlign() const override { return GetTextAlign(GetChosenMethod()); }

protected:
    int Initialize() override;
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 2; }
    int IsGuideComplete() override { return GetGuidePointCount() > 7; }
    int IsResultComplete() override { return GetResultPointCount(0) >= 4; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetGuideBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    int m_align[kMethods] = {36, 36};
};
