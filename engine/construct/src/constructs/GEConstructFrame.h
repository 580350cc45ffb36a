#pragma once
// What every construct kind shares: its initialisation (tool copy, DXF colour), failing, and the device
// points it computes from.

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

#include <win32/Uuid.h>

class CGEMeasureBase;
class CGEMeasurePtrArray;
class CLQArchiveElement;

namespace GEConstructFrame {

// Constructs are drawn and exported apart from measures (which use colour 7).
inline constexpr int kDXFColor = 1;

// The construct tool of the kind becomes the tool copy, of tool type 5; with keepNames the names the
// copy had before (every language) are written back. DXF colour 1.
void Initialize(CGEMeasureBase& construct, const GUID& kind, bool keepNames);
// Sets calc-failed and answers 0.
int Fail(CGEMeasureBase& construct);
// The points of a device-point group (-1: the current one) projected onto XY; 0 when the group does not
// hold at least `minimum` points or one of them is not finite.
int PlanePoints(CGEMeasureBase& construct, int group, int minimum, LQPoint3DArray& points);
// Adds the point to the current group (the base moves on and calculates at the minimum).
void AddPoint(CGEMeasureBase& construct, const LQPoint3D& point);
// The first non-null measure, or null.
CGEMeasureBase* FirstMeasure(const CGEMeasurePtrArray& measures);

} // namespace GEConstructFrame

namespace GEConstructFrame {
// The point-result kinds that keep the tool's names: X and Y shown, not Z, then Initialize.
void InitializePointOfKind(CGEMeasureBase& construct, const GUID& kind);
} // namespace GEConstructFrame

namespace GEConstructFrame {
// 1 for exactly two lines or distances.
int IsTwoLines(const CGEMeasurePtrArray& measures);
// The two points of every line's GetConstructLine into the current group, in selection order.
void AddLinePoints(CGEMeasureBase& construct, const CGEMeasurePtrArray& measures);
} // namespace GEConstructFrame

namespace GEConstructFrame {
// The kinds that remember a reference's radius keep it in a child `name` of their element, beside the
// measure part: read (0 when the measure part, the child or a finite radius is missing) and written.
int ReadRadius(CLQArchiveElement* element, CLQArchiveElement* measurePart, const char* name, double& radius);
int WriteRadius(CLQArchiveElement* element, CLQArchiveElement* measurePart, const char* name, double radius);
} // namespace GEConstructFrame

namespace GEConstructFrame {
// The kinds with values of their own beside the measure part keep them in a child `name` of the element:
// read (0, values untouched, when the measure part, the child or one of them is missing) and written.
int ReadValues(CLQArchiveElement* element, CLQArchiveElement* measurePart, const char* name,
               const char* const* keys, double* values, int count);
int WriteValues(CLQArchiveElement* element, CLQArchiveElement* measurePart, const char* name,
                const char* const* keys, const double* values, int count);
// The kinds of two references: the points of each reference become its group (0, 1, ...), then the
// construct calculates (the groups' minimums checked) and is finished; calc-failed when it fails.
void TakeGroups(CGEMeasureBase& construct, LQPoint3DArray* groups, int count);
} // namespace GEConstructFrame
