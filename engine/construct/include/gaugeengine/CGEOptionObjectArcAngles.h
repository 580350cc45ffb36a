#pragma once
// What an arc adds to a circle's preview: its start and sweep angle as the dialog hands them over (two
// bits of SetInfo name them), copied with the preview and archived in a second child after the circle
// preview's own.

#include <gaugeengine/CGEOptionObjectShape.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

template <class Circle> class CGEOptionObjectArcAngles : public Circle
{
public:
    // The circle preview's SetInfo, then startBit names the start angle, else sweepBit the sweep angle.
    void SetInfo(unsigned long id, CLQDataCell& value) override
    {
        Circle::SetInfo(id, value);
        if (id & m_startBit)
            CGEOptionObjectShape::ReadFloat(value, m_start);
        else if (id & m_sweepBit)
            CGEOptionObjectShape::ReadFloat(value, m_sweep);
    }
    // The circle preview's part, then the arc's child, which is read whatever the first part gave; 0 when
    // either is missing.
    int Read(CLQArchiveElement* element) override
    {
        const int circle = Circle::Read(element);
        CLQArchiveElement* child = element ? element->GetChild(m_child) : nullptr;
        if (!child)
            return 0;
        ReadArchiveAttribute(child, "Start Angle", m_start);
        ReadArchiveAttribute(child, "Sweep Angle", m_sweep);
        return circle;
    }
    int Write(CLQArchiveElement* element) override
    {
        const int circle = Circle::Write(element);
        CLQArchiveElement* child = element ? element->AddChild(m_child) : nullptr;
        if (!child)
            return 0;
        WriteArchiveAttribute(child, "Start Angle", m_start);
        WriteArchiveAttribute(child, "Sweep Angle", m_sweep);
        return circle;
    }

    float GetStartAngle() const { return m_start; }
    float GetSweepAngle() const { return m_sweep; }

protected:
    CGEOptionObjectArcAngles(CLQGraphicObjectManager* manager, const CLQGUID& kind, const char* child,
                             unsigned long startBit, unsigned long sweepBit, int inputPaths)
        : Circle(manager, kind), m_child(child), m_startBit(startBit), m_sweepBit(sweepBit),
          m_inputPaths(inputPaths)
    {
        CGEOptionObjectArcAngles::Initialize();
    }

    // The circle preview's defaults, angles 0 and the arc's input paths.
    int Initialize() override
    {
        Circle::Initialize();
        m_start = m_sweep = 0.0f;
        this->CreateInputPath(m_inputPaths);
        return 1;
    }
    // The circle preview's input paths, then the arc in input path `path` inside the square of input
    // points `corner` and `corner + 1`.
    void PrepareArcInput(float scale, int path, int corner)
    {
        Circle::PrepareInputPath(scale);
        LQPointFArray in;
        this->PrepareInputPoints(in, scale, 0);
        CGEOptionObjectShape::ArcPath(this->GetInputPaths(), path, in[corner], in[corner + 1], m_start,
                                      m_sweep);
    }
    // The distance previews' three input paths: the first element (a filled point when fillFirst), the
    // circle with the second input pen and the arc over it.
    void DrawDistanceArcInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property,
                              bool fillFirst)
    {
        if (!property)
            return;
        if (fillFirst)
            CGEOptionObjectShape::FillOne(graphics, property->GetInputBrush(), this->GetInputPaths(), 0);
        else
            CGEOptionObjectShape::DrawOne(graphics, property->GetInputPen(), this->GetInputPaths(), 0);
        CGEOptionObjectShape::DrawOne(graphics, property->GetInputPen2(), this->GetInputPaths(), 1);
        CGEOptionObjectShape::DrawOne(graphics, property->GetInputPen(), this->GetInputPaths(), 2);
    }
    void AssignFields(CGEOptionObjectShape& other) override
    {
        Circle::AssignFields(other);
        if (auto* o = dynamic_cast<CGEOptionObjectArcAngles*>(&other)) {
            m_start = o->m_start;
            m_sweep = o->m_sweep;
        }
    }

private:
    const char* m_child;
    unsigned long m_startBit;
    unsigned long m_sweepBit;
    int m_inputPaths;
    float m_start = 0.0f;
    float m_sweep = 0.0f;
};
