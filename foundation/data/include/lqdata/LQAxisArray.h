#pragma once
// The five axes of a stage or table configuration (types 0 to 4) with the rules the configurations share:
// the active-axis code 6 stands for the configuration's active axis, other codes outside 0..4 name no
// axis, and the axes are stored as the children "0" to "4" of an "Axises" element.

#include <lqdata/CLQArchiveElement.h>

#include <array>
#include <string>
#include <utility>

template <class Axis, class Type, Type Active> class LQAxisArray
{
public:
    static constexpr int kCount = 5;

    LQAxisArray()
    {
        for (int i = 0; i < kCount; ++i)
            m_axes[i].SetAxisType(static_cast<Type>(i));
    }
    static bool IsAxis(Type type) { return type >= 0 && type < kCount; }
    // The record of 0..4, or of `active` for the active-axis code; null for any other code.
    Axis* Get(Type type, Type active) { return const_cast<Axis*>(std::as_const(*this).Get(type, active)); }
    const Axis* Get(Type type, Type active) const
    {
        if (type == Active)
            type = active;
        return IsAxis(type) ? &m_axes[type] : nullptr;
    }
    // Alive flags of axes 0 to 3; axis 4 keeps its own.
    void SetAlive(int x, int y, int z, int t)
    {
        const int alive[] = {x, y, z, t};
        for (int i = 0; i < 4; ++i)
            m_axes[i].SetAlive(alive[i]);
    }
    // From the "Axises" child of `e`; missing children keep their axes.
    void Read(const CLQArchiveElement* e)
    {
        if (const CLQArchiveElement* axes = e ? e->GetChild("Axises") : nullptr)
            for (int i = 0; i < kCount; ++i)
                m_axes[i].Read(axes->GetChild(std::to_string(i).c_str()));
    }
    int Write(CLQArchiveElement* e) const
    {
        CLQArchiveElement* axes = e ? e->AddChild("Axises") : nullptr;
        if (!axes)
            return 0;
        for (int i = 0; i < kCount; ++i)
            if (!m_axes[i].Write(axes->AddChild(std::to_string(i).c_str())))
                return 0;
        return 1;
    }

private:
    std::array<Axis, kCount> m_axes;
};
