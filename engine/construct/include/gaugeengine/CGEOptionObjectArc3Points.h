#pragma once
// Preview of the arc through three picked points in a chosen order, with a mark on the selected point.

#include <gaugeengine/CGEOptionObjectShape.h>

#include <lqdata/CLQIntArray.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectArc3Points : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectArc3Points(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectArc3Points(CGEOptionObjectArc3Points& other);

    // Three or more elements, all points.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    // An id with a bit of 0x1111 selects a point (an int); else one with a bit of 0x11110000 sets the
    // point order (an int array).
    void SetOption(unsigned long id, CLQDataCell& value) override;
    void SetRadius(float radius) override { SetRadiusValue(radius); }
    int GetRadius(float& radius) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Arc 3Points"; }

    int GetSelectedIndex() const { return m_selected; }
    const CLQIntArray& GetPointOrder() const { return m_order; }
    float GetStartAngle() const { return m_start; }
    float GetSweepAngle() const { return m_sweep; }

protected:
    int Initialize() override;
    // Stores the index; the input point there becomes the only selected point (none for an index outside
    // the three input points).
    virtual void SetSelectedPoint(int index);
    // Three or more entries replace the order and calculate again; a shorter order is ignored.
    virtual void SetPointOrder(CLQIntArray& order);
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    // Result, input, selected; never guides.
    void _Draw(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 2; }
    int IsResultComplete() override { return GetResultPointCount(0) > 0; }
    int IsSelectedComplete() override { return GetSelectedPointCount() > 0; }
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    void BuildArc(Gdiplus::GraphicsPath& path, float scale);

    int m_selected = 0;
    CLQIntArray m_order;
    float m_start = 0.0f;
    float m_sweep = 0.0f;
};
