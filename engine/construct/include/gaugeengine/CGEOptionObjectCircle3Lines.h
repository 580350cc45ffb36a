#pragma once
// Preview of the circles of the triangle three lines form: the circumscribed, the inscribed and the
// three escribed circles, each kept as the corners of its bounding square.

#include <gaugeengine/CGEOptionObjectShape.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectCircle3Lines : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectCircle3Lines(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectCircle3Lines(CGEOptionObjectCircle3Lines& other);

    // Exactly three elements, each a line or a distance.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Cirlce 3Lines"; }

    unsigned long GetOption() const { return m_option; }

    // The bits of the five circles in result order.
    static constexpr unsigned long kCircleBits[5] = {0x10, 0x100, 0x10000, 0x100000, 0x1000000};

protected:
    int Initialize() override;
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 5; }
    int IsGuideComplete() override { return GetGuidePointCount() > 2; }
    int IsResultComplete() override { return GetResultPointCount(0) > 9; }
    int GetGuideBoundRect(LQRectF& rect) override;
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    int AnyCircle() const;

    unsigned long m_option = 0x10;
};
