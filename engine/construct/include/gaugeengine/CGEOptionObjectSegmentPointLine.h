#pragma once
// Preview of segment points on a line: the line and, as filled dots, either one point at a ratio of its
// length from its first point or several points spaced uniformly from end to end. The dots are the
// shape's control handles: their count follows the option, their places are computed on every draw, so
// changing a value needs no new calculation.

#include <gaugeengine/CGEOptionObjectShape.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectSegmentPointLine : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectSegmentPointLine(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectSegmentPointLine(CGEOptionObjectSegmentPointLine& other);

    // 1 when at least one element is selected and each is a line or a distance.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    // The first set bit of id decides: 0x1 the option bits (an int cell), 0x10 and 0x100 the class's two
    // values (line: the segment ratio and the number of uniform points, int cells). A cell of another
    // kind of value, or another id, is ignored.
    void SetOption(unsigned long id, CLQDataCell& value) override;
    // Input: the two end points.
    int Calculate() override;
    // The dot's place in the preview's units: 0 before a successful calculation, for an index outside the
    // handle count, or with neither option bit. The line ignores centre.
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    // Each dot that has a place, times the scale, as a filled circle of diameter 8 with the result brush;
    // nothing without a preview property or a successful calculation.
    void DrawControlHandle(Gdiplus::Graphics& graphics, float scale) override;
    // The common drawing, then the dots.
    void Draw(Gdiplus::Graphics& graphics, float scale) override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Segment Point Line"; }

    // 0x1 one dot (handle count 1), else 0x10 the uniform dots (their number), else no dot.
    void SetSegmentOption(unsigned long bits);
    // Percent of the line from its first point; stored as given.
    void SetSegmentRatio(int ratio);
    // The number of uniform points, kept between kMinUniform and kMaxUniform.
    void SetUniformRatio(int count);
    unsigned long GetSegmentOption() const { return m_segmentOption; }
    int GetSegmentRatio() const { return m_segmentRatio; }
    int GetUniformRatio() const { return m_uniformRatio; }

    static constexpr unsigned long kSegment = 0x1, kUniform = 0x10;
    static constexpr int kMinUniform = 2, kMaxUniform = 99;
    // Diameter of a dot in canvas units.
    static constexpr float kDotSize = 8.0f;

protected:
    CGEOptionObjectSegmentPointLine(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    int Initialize() override;
    void PrepareInputPath(float scale) override;
    int IsInputComplete() override { return GetInputPointCount(0) >= 2; }
    int IsCreatingComplete() override { return IsInputComplete() && IsCalculated() ? 1 : 0; }
    int GetInputBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

    // The values of ids 0x10 and 0x100.
    virtual void SetValue(unsigned long id, CLQDataCell& value);
    // How many uniform dots the values give.
    virtual int GetUniformCount() const { return m_uniformRatio; }
    // Sets the handle count from the option and the values.
    void UpdateHandleCount();

private:
    unsigned long m_segmentOption = kSegment;
    int m_segmentRatio = 500;
    int m_uniformRatio = kMinUniform;
};
