/*
 * Shows a program's name and writes an edited name back to the program.
 */
#include <quendalresults/CGVLResultRecordItemTool.h>

#include <gaugeengine/CGEProgramBase.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemTool, CLQReportRecordItemText)

CGVLResultRecordItemTool::CGVLResultRecordItemTool(CGEProgramBase* program)
{
    if (program)
        SetItemData(reinterpret_cast<DWORD_PTR>(program));
    else
        SetEditable(FALSE);
}

// Left empty so that a click does not reach the base class's handling.
void CGVLResultRecordItemTool::OnClick(LQUI_REPORTRECORDITEM_CLICKARGS*) {}

CString CGVLResultRecordItemTool::GetCaption(LQUiReportColumn*)
{
    const CGEProgramBase* p = GVLItemProgram(this);
    return p ? p->GetProgramName() : CString();
}

void CGVLResultRecordItemTool::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text)
{
    // The base class must handle the text first, because GetValue is read afterwards to get the
    // new program name.
    CLQReportRecordItemText::OnEditChanged(args, text);
    if (CGEProgramBase* p = GVLItemProgram(this))
        p->SetProgramName(GetValue());
}
