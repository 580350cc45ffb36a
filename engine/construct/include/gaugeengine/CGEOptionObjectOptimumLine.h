#pragma once
// Preview of the two line fits of the same points, to compare them: least squares (method bit 0x1) and
// the image library's Hough-transform best fit (0x10, 720 angle bins, a raster of at most 1600 and the
// measure unit's pixel size). Per method it keeps the fitted line (result group 0, points 2k and 2k+1),
// the band lines through the farthest points either side (guide points 4k to 4k+3), and three printed
// values: the straightness, "Profile +" and "Profile -"; result group 1 holds the least-squares line's
// extreme points. The values print at the right edge (style 36) for lines running below 90 or from 180
// to 270 degrees, else at the left (33); a method whose fit failed prints nothing.
// Archive child "Option Object Optimum Line" with the method bits under "Line Option".

#include <gaugeengine/CGEOptionObjectShape.h>

#include <mfc/CString.h>

#include <vector>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectOptimumLine : public CGEOptionObjectShape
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

    // A kind with bit 0x1000 sets the method bits, one with a bit of 0x111 the display bits.
    void SetOption(unsigned long kind, CLQDataCell& value) override;
    void SetDisplayOption(unsigned long display) { m_display = display; }
    void SetLineOption(unsigned long methods) { m_methods = methods; }
    unsigned long GetDisplayOption() const { return m_display; }
    unsigned long GetLineOption() const { return m_methods; }
    // Fits both methods; 0 (nothing computed) with fewer than three points.
    int Calculate() override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& graphics, float scale) override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Optimum Line"; }

    int HasLine(int method) const;
    std::vector<CString> GetTexts(int method) const;
    std::vector<CString> GetPrintedLines() const;
    int GetChosenMethod() const;
    // The text alignment of the method (of the chosen one without an index); 36 outside.
    int GetTextAlign(int method) const;
    int GetTextAlign() const { return GetTextAlign(GetChosenMethod()); }

protected:
    int Initialize() override;
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void PrepareTextPath() override;
    void DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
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
    unsigned long m_methods = 0x1;
    unsigned long m_display = 0;
    int m_found[kMethods] = {0, 0};
    int m_align[kMethods] = {36, 36};
    std::vector<CString> m_texts[kMethods];
};
