#pragma once
// Settings of the diagram display, stored as the child "Diagram Property"; the grid size is not stored,
// it follows the output unit.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQSizeF.h>

#include <win32/Types.h>

class CGVLDiagramProperty
{
public:
    CGVLDiagramProperty();

    void Initialize();
    // Calibration unit codes 1 (nm) to 11 (mile) set both grid sides; other codes keep the grid.
    void SetUnit(int unit);
    void SetGridSize(float width, float height);
    float GetZoom() const { return m_fZoom; }
    // The larger grid side times 0.001.
    float GetGridPitch() const;
    int Write(CLQArchiveElement* parent) const;
    // 0 without the child; a zoom above 12.0 is read as 12.0.
    int Read(const CLQArchiveElement* parent);

    LQSizeF m_gridSize;
    float m_fZoom = 0.5f;
    COLORREF m_crInputPoint = 0;
    COLORREF m_crMeasurePoint = 0;
};
