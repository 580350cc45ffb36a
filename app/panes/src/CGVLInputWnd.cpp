#include <quendalpanes/CGVLInputWnd.h>

IMPLEMENT_DYNCREATE(CGVLInputWnd, CGVLPaneWnd)

CGVLInputWnd::CGVLInputWnd() = default;
CGVLInputWnd::~CGVLInputWnd() = default;

CWnd* CGVLInputWnd::Create(CWnd* parent) { return CGVLPaneWnd::Create(parent); }
void CGVLInputWnd::RebuildTools() {}
void CGVLInputWnd::HighlightTool(UINT, UINT) {}
void CGVLInputWnd::SelectTool(UINT) {}
void CGVLInputWnd::SelectToolByID(const CLQGUID&) {}
void CGVLInputWnd::ShowToolProperty(UINT) {}
