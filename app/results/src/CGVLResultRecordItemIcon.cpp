#include <quendalresults/CGVLResultRecordItemIcon.h>

#include <gaugeengine/CGEProgramBase.h>

#include <gdi/GdiObject.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemIcon, CLQReportRecordItemImage)

CGVLResultRecordItemIcon::CGVLResultRecordItemIcon(CGEProgramBase* program)
    : CLQReportRecordItemImage(nullptr, 0xFFFFFFFF)
{
    if (!program)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(program));
    // The image keeps its own copy of the pixels.
    if (HBITMAP bitmap = program->GetProgramBitmap(0)) {
        SetImage(bitmap, 0xFFFFFFFF);
        DeleteObject(bitmap);
    }
}
