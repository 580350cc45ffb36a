#include <quendalpanes/CGVLMeasureWnd.h>

IMPLEMENT_DYNCREATE(CGVLMeasureWnd, CGVLPaneWnd)

CGVLMeasureWnd::CGVLMeasureWnd() = default;
CGVLMeasureWnd::~CGVLMeasureWnd() = default;

CWnd* CGVLMeasureWnd::Create(CWnd* parent) { return CGVLPaneWnd::Create(parent); }
void CGVLMeasureWnd::RebuildTools() {}
void CGVLMeasureWnd::HighlightTool(UINT, UINT) {}
void CGVLMeasureWnd::SelectTool(UINT) {}
void CGVLMeasureWnd::SelectToolByID(const CLQGUID&) {}
void CGVLMeasureWnd::ShowProgramProperty(UINT) {}
void CGVLMeasureWnd::DeleteProgramTool(UINT) {}
void CGVLMeasureWnd::RearmCurrentTool(UINT) {}
