#pragma once
// What two arcs add to a two-circle preview: each arc's start and sweep angle as the dialog hands them over
// (0x100 / 0x1000 the start angles, 0x10000 / 0x100000 the sweep angles of the first / second arc), the
// four input paths circle 1, arc 1, circle 2, arc 2 (the full circles with the second input pen), a copy of
// the angles with the preview, and a second archive child after the circle preview's own.

#include <gaugeengine/CGEOptionObjectShape.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

template <class Circles> class CGEOptionObjectTwoArcAngles : public Circles
{
public:
    // The circle preview's SetInfo, then at most one of the four angles.
    void SetInfo(unsigned long id, CLQDataCell& value) override
    {
        Circles::SetInfo(id, value);
        for (int k = 0; k < 4; ++k)
            if (id & kBits[k]) {
                CGEOptionObjectShape::ReadFloat(value, *Angle(k));
                break;
            }
    }
    // The circle preview's part, then the arcs' child, which is read whatever the first part gave; 0 when
    // either is missing.
    int Read(CLQArchiveElement* element) override
    {
        const int circles = Circles::Read(element);
        CLQArchiveElement* child = element ? element->GetChild(m_child) : nullptr;
        if (!child)
            return 0;
        for (int k = 0; k < 4; ++k)
            ReadArchiveAttribute(child, kKeys[k], *Angle(k));
        return circles;
    }
    int Write(CLQArchiveElement* element) override
    {
        const int circles = Circles::Write(element);
        CLQArchiveElement* child = element ? element->AddChild(m_child) : nullptr;
        if (!child)
            return 0;
        for (int k = 0; k < 4; ++k)
            WriteArchiveAttribute(child, kKeys[k], *Angle(k));
        return circles;
    }

    // Arc 0 or 1.
    float GetStartAngle(int arc) const { return arc == 0 ? m_start1 : m_start2; }
    float GetSweepAngle(int arc) const { return arc == 0 ? m_sweep1 : m_sweep2; }

protected:
    CGEOptionObjectTwoArcAngles(CLQGraphicObjectManager* manager, const CLQGUID& kind, const char* child)
        : Circles(manager, kind), m_child(child)
    {
        CGEOptionObjectTwoArcAngles::Initialize();
    }

    // The circle preview's defaults, angles 0 and four input paths.
    int Initialize() override
    {
        Circles::Initialize();
        m_start1 = m_start2 = m_sweep1 = m_sweep2 = 0.0f;
        this->CreateInputPath(4);
        return 1;
    }
    // Input points 0-1 and 2-3 are the squares of the two circles.
    void PrepareInputPath(float scale) override
    {
        this->ResetInputPath();
        LQPointFArray in;
        if (this->PrepareInputPoints(in, scale, 0) < 4)
            return;
        auto& paths = this->GetInputPaths();
        CGEOptionObjectShape::CirclePath(paths, 0, in[0], in[1]);
        CGEOptionObjectShape::ArcPath(paths, 1, in[0], in[1], m_start1, m_sweep1);
        CGEOptionObjectShape::CirclePath(paths, 2, in[2], in[3]);
        CGEOptionObjectShape::ArcPath(paths, 3, in[2], in[3], m_start2, m_sweep2);
    }
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override
    {
        if (!property)
            return;
        for (int i = 0; i < 4; ++i)
            CGEOptionObjectShape::DrawOne(graphics,
                                          i % 2 == 0 ? property->GetInputPen2() : property->GetInputPen(),
                                          this->GetInputPaths(), i);
    }
    void AssignFields(CGEOptionObjectShape& other) override
    {
        Circles::AssignFields(other);
        if (auto* o = dynamic_cast<CGEOptionObjectTwoArcAngles*>(&other)) {
            m_start1 = o->m_start1;
            m_start2 = o->m_start2;
            m_sweep1 = o->m_sweep1;
            m_sweep2 = o->m_sweep2;
        }
    }

private:
    static constexpr unsigned long kBits[4] = {0x100ul, 0x1000ul, 0x10000ul, 0x100000ul};
    static constexpr const char* kKeys[4] = {"Start Angle1", "Start Angle2", "Sweep Angle1", "Sweep Angle2"};

    float* Angle(int k)
    {
        float* angles[4] = {&m_start1, &m_start2, &m_sweep1, &m_sweep2};
        return angles[k];
    }

    const char* m_child;
    float m_start1 = 0.0f;
    float m_start2 = 0.0f;
    float m_sweep1 = 0.0f;
    float m_sweep2 = 0.0f;
};
