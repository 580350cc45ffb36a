#pragma once
// A user row's diagram cell for the tests that also need the frame windows, whose headers cannot share a
// translation unit with the record list's.

#include <memory>

class CGEMeasureBase;
class CGEResultElement;
class CGVLResultRecord;

struct LiveDiagramRowDeleter
{
    void operator()(CGVLResultRecord* row) const;
};
using LiveDiagramRow = std::unique_ptr<CGVLResultRecord, LiveDiagramRowDeleter>;

LiveDiagramRow MakeLiveDiagramRow(CGEMeasureBase* measure, CGEResultElement* element);
// SetChecked of the row's diagram cell.
void CheckLiveDiagram(CGVLResultRecord* row, bool checked);
