#pragma once
// Preview of the four best-fit circles of many points (least squares, maximum inscribed, minimum
// circumscribed, minimum zone), each kept as the corners of its bounding square.

#include <gaugeengine/CGEOptionObjectShape.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectCircleMultiPoints : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectCircleMultiPoints(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectCircleMultiPoints(CGEOptionObjectCircleMultiPoints& other);

    // More than three points, or one to three elements of which the first is a polyline or polygon.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Cirlce MultiPoints"; }

    // 1 when the last calculation found the circle of fitting method 0 to 3; 0 for another index.
    int HasCircle(int method) const;
    unsigned long GetOption() const { return m_option; }

    static constexpr unsigned long kCircleBits[4] = {0x1, 0x10, 0x100, 0x1000};

protected:
    int Initialize() override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 3; }
    int IsResultComplete() override { return GetResultPointCount(0) > 7; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    // A ticked method whose circle was found.
    int Shows(int method) const { return (m_option & kCircleBits[method]) && m_found[method]; }

    unsigned long m_option = 0x1;
    int m_found[4] = {0, 0, 0, 0};
};
