#include <quendalresults/CGVLResultRecordItemIcon.h>

#include <gaugeengine/CGEProgramBase.h>

#include <gdi/GdiObject.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemIcon, CLQReportRecordItemImage)

namespace {
constexpr COLORREF kToolMaskColor = RGB(0, 255, 0);
} // namespace

CGVLResultRecordItemIcon::CGVLResultRecordItemIcon(CGEProgramBase* program)
    : CLQReportRecordItemImage(nullptr, 0xFFFFFFFF)
{
    if (!program)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(program));
    // The image keeps its own copy of the pixels; tool pictures are drawn on light green, which the
    // cell leaves transparent.
    if (HBITMAP bitmap = program->GetProgramBitmap(0)) {
        SetImage(bitmap, kToolMaskColor);
        DeleteObject(bitmap);
    }
}
