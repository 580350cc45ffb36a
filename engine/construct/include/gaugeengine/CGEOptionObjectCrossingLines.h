#pragma once
// What the bisector and the attach previews share: two crossing input lines, a draw-guide mode, two
// option bits each showing one result line, and their keys.

#include <gaugeengine/CGEOptionObjectShape.h>

class GAUGEENGINE_EXPORT CGEOptionObjectCrossingLines : public CGEOptionObjectShape
{
public:
    // Option bits: the value, read as a 32-bit integer, replaces them; the preview only redraws.
    void SetOption(unsigned long id, CLQDataCell& value) override;

    unsigned long GetOption() const { return m_option; }
    int GetDrawGuide() const { return m_drawGuide; }

protected:
    CGEOptionObjectCrossingLines(CLQGraphicObjectManager* manager, const CLQGUID& kind, const char* optionKey,
                                 unsigned long first, unsigned long second);
    // Option bits of the first line, paths 2 / 2 / 2.
    int Initialize() override;
    // The shared first steps of a calculation: the four input points, the crossing, the points aligned
    // about it, the guide points crossing, I0, I2 and the bisector directions. 0 when the lines do not
    // cross; 1 when there is no bisector to show (no failure); 2 to go on.
    int PrepareCrossing(LQPointF points[4], LQPointF& crossing, LQPointF& u0, LQPointF& u1);
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override { PrepareLinePairInput(scale); }
    void PrepareResultPath(float scale) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 3; }
    int IsGuideComplete() override { return GetGuidePointCount() > 2; }
    int IsResultComplete() override { return GetResultPointCount(0) > 3; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

    int m_drawGuide = 0;
    unsigned long m_option = 0;

private:
    const char* m_optionKey;
    unsigned long m_first;
    unsigned long m_second;
};
