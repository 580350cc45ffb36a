#include <quendalpanes/CGVLPartProgramWnd.h>

IMPLEMENT_DYNCREATE(CGVLPartProgramWnd, CGVLPaneWnd)

CGVLPartProgramWnd::CGVLPartProgramWnd() = default;
CGVLPartProgramWnd::~CGVLPartProgramWnd() = default;

CWnd* CGVLPartProgramWnd::Create(CWnd* parent) { return CGVLPaneWnd::Create(parent); }
void CGVLPartProgramWnd::RebuildTools() {}
void CGVLPartProgramWnd::HighlightTool(UINT, UINT) {}
void CGVLPartProgramWnd::SelectTool(UINT) {}
void CGVLPartProgramWnd::SelectToolByID(const CLQGUID&) {}
void CGVLPartProgramWnd::ShowProgramProperty(UINT) {}
void CGVLPartProgramWnd::DeleteProgramTool(UINT) {}
void CGVLPartProgramWnd::StartPartProgram(const CLQGUID&) {}
