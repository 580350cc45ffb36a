/*
 * Keeps the diagram's grid size, zoom and point colors, and stores the zoom and colors in a
 * "Diagram Property" element. The grid size is not stored; it comes from Initialize, SetUnit or
 * SetGridSize.
 */
#include <quendalsettings/CGVLDiagramProperty.h>

#include <lqdata/LQArchiveFields.h>
#include <lqdata/LQArchiveValues.h>

#include <algorithm>

namespace {
constexpr float kMaxZoom = 12.0f;
// Grid side per calibration unit code 1 (nm) to 11 (mile).
constexpr float kGridSide[] = {1000000.0f, 10.0f,    1.0f,       0.1f,       0.001f,    0.000001f,
                               39.370079f, 0.03937f, 0.0032808f, 0.0010936f, 0.0000006f};

// Goes through a 32-bit value that starts as the current color.
void readColor(const CLQArchiveElement* e, const char* name, COLORREF& color)
{
    std::uint32_t value = color;
    LQArchiveFields::Read(e, name, value);
    color = value;
}
} // namespace

CGVLDiagramProperty::CGVLDiagramProperty()
{
    m_gridSize.Width = 0.0f;
    m_gridSize.Height = 0.0f;
    Initialize();
}

void CGVLDiagramProperty::Initialize()
{
    m_gridSize.Width = 1.0f;
    m_gridSize.Height = 1.0f;
    m_fZoom = 0.5f;
    m_crInputPoint = RGB(0, 0, 200);
    m_crMeasurePoint = RGB(200, 0, 0);
}

// Uses the unit code as a one-based index: code 4 takes entry 3 and gives a grid of 0.1 by 0.1. A
// code outside 1 to 11 leaves the grid unchanged.
void CGVLDiagramProperty::SetUnit(int unit)
{
    if (unit >= 1 && unit <= 11)
        SetGridSize(kGridSide[unit - 1], kGridSide[unit - 1]);
}

void CGVLDiagramProperty::SetGridSize(float width, float height)
{
    m_gridSize.Width = width;
    m_gridSize.Height = height;
}

// The longer side decides, scaled by a thousandth: a 10 by 10 grid gives a pitch of 0.01.
float CGVLDiagramProperty::GetGridPitch() const
{
    return std::max(m_gridSize.Width, m_gridSize.Height) * 0.001f;
}

int CGVLDiagramProperty::Write(CLQArchiveElement* parent) const
{
    CLQArchiveElement* e = parent ? parent->AddChild("Diagram Property") : nullptr;
    if (!e)
        return 0;
    LQArchiveFields::Write(e, "Input Point Color Ver. 2", static_cast<std::uint32_t>(m_crInputPoint));
    LQArchiveFields::Write(e, "Measure Point Color", static_cast<std::uint32_t>(m_crMeasurePoint));
    LQArchiveValues::WriteFloat(e, "Diagram Zoom", m_fZoom);
    return 1;
}

int CGVLDiagramProperty::Read(const CLQArchiveElement* parent)
{
    const CLQArchiveElement* e = parent ? parent->GetChild("Diagram Property") : nullptr;
    if (!e)
        return 0;
    readColor(e, "Input Point Color Ver. 2", m_crInputPoint);
    readColor(e, "Measure Point Color", m_crMeasurePoint);
    // Starting from the current zoom keeps it when nothing usable is stored. A stored 20 is cut to
    // 12, while 0 is ignored.
    float zoom = m_fZoom;
    // A zoom of zero, below or not a number would stop the diagram from drawing.
    if (LQArchiveValues::ReadFloat(e, "Diagram Zoom", zoom) && zoom > 0.0f)
        m_fZoom = std::min(zoom, kMaxZoom);
    return 1;
}
