#pragma once
// The record list the step panes share: recorded steps as rows of an icon column and a "Tool" column.

#include <win32/Types.h>

class CLQReportControl;
class CWnd;

namespace GVLStepList {

// A child list with the step panes' style, the grid in the system's 3D face colour, the icons of the
// 16-pixel strip (icon 0 heads the icon column), no column reordering or removing, and the two columns:
// icons (32 px, centred) and "Tool" (100 px, auto-size, left). Null when the window cannot be made.
CLQReportControl* Create(CWnd* parent, UINT id, UINT iconBitmap);

} // namespace GVLStepList
