#pragma once
// The angle between two selected lines (or distances): "Angle 1" / "Angle 2" (0x100 / 0x1000), the two
// neighbouring angles from the first arm, or the acute / obtuse one (0x1 / 0x10); parallel lines give 0.
// Drawn as an arc about the vertex with a mark across each arm (parallel lines: a connector with two
// marks). In section mode the angle is taken in the vertical section through the line ends: a point's
// horizontal coordinate is its signed distance along the section, from the first point towards the
// farthest of the other three, its vertical one the height; the drawing stays on the image.
// Archive form: the line shape, then a child "Construct Object Angle" with the measure part, the radius,
// the directions and sweeps (degrees) and "Section Mode" (int; absent reads as off).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEConstructObjectAngle : public CLQGraphicObjectLine, public CGEMeasureBase
{
public:
    enum Option : unsigned long
    {
        kAcute = 0x1,
        kObtuse = 0x10,
        kAngle1 = 0x100,
        kAngle2 = 0x1000,
        kParallel = 0x10000,
        kSection = 0x100000,
    };
    // Below this angle (degrees) lines crossing outside both segments offer "Angle 1" only.
    static constexpr double kNarrowAngle = 10.0;
    // Dimension styles: the arc's angle, the parallel lines' length.
    static constexpr int kStyleArc = 151;
    static constexpr int kStyleParallel = 51;

    CGEConstructObjectAngle();
    explicit CGEConstructObjectAngle(CLQGraphicObjectManager* manager);
    CGEConstructObjectAngle(CGEConstructObjectAngle& other);

    // Exactly two lines or distances: crossing 0x1111, or 0x100 when they cross outside both segments at
    // below 10 degrees; parallel 0x10000; a pair whose ends lie at several heights 0x100000 instead; else 0.
    static unsigned long QueryCanConstruct(CGEMeasurePtrArray& measures);

protected:
    int Initialize() override;
    int IsCreatingComplete() override;
    int Calculate() override;

public:
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF rect) override;

protected:
    int PrepareBoundPath(Gdiplus::GraphicsPath& path) override;

public:
    int GetBoundRect(LQRectF& rect, int nested) override;
    int GetDIMData(CLQDIMBaseData& data, CLQGUID dimensionId) override;
    // 0 without the child.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // Block "Angle": three LINEs for parallel lines; else an ARC of the chosen sweep and the two marks.
    void* WriteDXF(void* model, void* layer) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEMeasureBase& operator=(CGEMeasureBase& other) override;
    CLQGraphicObjectBase* GetClone() override;

    int GetDeviceMinCount(int) override { return 4; }
    int GetResultMinCount() override { return m_radius != 0.0 ? 16 : 6; }
    // Parallel lines: the six connector and mark points; else start, middle and end of the chosen sweep.
    void GetResultPoints(LQPoint3DArray& points) override;
    int Calculate(int flags) override;
    void ResetDrawPoints() override;
    void AddMeasures(CGEMeasurePtrArray& measures) override;
    void AddDIMObjects(CLQGraphicObjectBase* target) override;
    void ShowDIMObject(const CLQGUID& element) override;
    void HideDIMObject(const CLQGUID& element, const CLQGUID& dim) override;
    void SetResultAngle(const double& value) override;
    double GetResultAngle() override;
    CLQGraphicObjectBase* GetGraphicClone(CLQGraphicObjectManager* manager) override;
    virtual void AddDIMAngle(CLQGraphicObjectBase* target);

    // Nonzero: the next calculation takes the angle in the Z-axis section.
    void SetSectionMode(int on) { m_sectionMode = on ? 1 : 0; }
    int GetSectionMode() const { return m_sectionMode; }
    const LQPoint3DArray& GetSectionPoints() const { return m_sectionPoints; }
    // The chosen sweep (signed) and the end direction it reaches; degrees, machine system.
    double GetChosenSweep() const;
    double GetChosenEnd() const;
    double GetRadius() const { return m_radius; }
    double GetStartDirection() const { return m_startAngle; }
    double GetSweep1() const { return m_sweep1; }
    double GetSweep2() const { return m_sweep2; }

private:
    // The geometry of the four points (p0, p1 first line); 0 when it cannot be made.
    int Solve(const LQPoint3DArray& p);
    // The canvas index of the chosen end's mark (draw points), -1 without a record.
    int ChosenMark() const;
    unsigned long Option() const;
    void BuildFigures(Gdiplus::GraphicsPath& path, float factor);
    void CopyValues(const CGEConstructObjectAngle& other);

    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_endAngle1 = 0.0;
    double m_endAngle2 = 0.0;
    double m_acuteEndAngle = 0.0;
    double m_obtuseEndAngle = 0.0;
    double m_sweep1 = 0.0;
    double m_sweep2 = 0.0;
    double m_acuteSweep = 0.0;
    double m_obtuseSweep = 0.0;
    int m_sectionMode = 0;
    LQPoint3DArray m_sectionPoints;
};
