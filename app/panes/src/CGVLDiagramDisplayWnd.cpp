#include <quendalpanes/CGVLDiagramDisplayWnd.h>

#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

CGVLDiagramDisplayWnd::CGVLDiagramDisplayWnd() = default;
CGVLDiagramDisplayWnd::~CGVLDiagramDisplayWnd() = default;

BOOL CGVLDiagramDisplayWnd::HasSelection() const { return FALSE; }
int CGVLDiagramDisplayWnd::FitDiagram(BOOL) { return 1; }
void CGVLDiagramDisplayWnd::ZoomStep(BOOL in) { Zoom(in, LQPoint(0, 0)); }

BOOL CGVLDiagramDisplayWnd::GetSelectedFont(CHARFORMAT2A&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::GetSelectedFontSize(CHARFORMAT2A&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::IsSelectedFontBold(int&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::IsSelectedFontItalic(int&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::IsSelectedFontUnderline(int&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::GetSelectedAlignStyle(int&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::GetSelectedFontColor(COLORREF&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::IsSelectedLineHidden(int&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::IsSelectedFillHidden(int&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::GetSelectedLineWeight(float&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::GetSelectedLineColor(COLORREF&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::GetSelectedDashStyle(int&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::GetSelectedFillColor(COLORREF&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedFont(const CHARFORMAT2A&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedFontSize(const CHARFORMAT2A&) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedFontBold(BOOL) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedFontItalic(BOOL) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedFontUnderline(BOOL) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedAlignStyle(LQAlignStyle) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedFontColor(COLORREF) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedFontXOR(BOOL) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedFillColor(COLORREF) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedFillHidden(BOOL) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedLineHidden(BOOL) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedLineColor(COLORREF) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedLineWeight(float) { return FALSE; }
BOOL CGVLDiagramDisplayWnd::SetSelectedDashStyle(LQDashStyle) { return FALSE; }

void CGVLDiagramDisplayWnd::DrawRemainder(CDC*, const LQRect&) {}

LRESULT CGVLDiagramDisplayWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CLQDisplayWnd::WindowProc(message, wParam, lParam);
}

int CGVLDiagramDisplayWnd::OnCreate(CREATESTRUCT* createStruct)
{
    return CLQDisplayWnd::OnCreate(createStruct);
}
void CGVLDiagramDisplayWnd::OnDestroy() { CLQDisplayWnd::OnDestroy(); }
void CGVLDiagramDisplayWnd::OnSize(UINT type, int cx, int cy) { CLQDisplayWnd::OnSize(type, cx, cy); }
void CGVLDiagramDisplayWnd::OnTimer(UINT_PTR id) { CLQDisplayWnd::OnTimer(id); }
void CGVLDiagramDisplayWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CLQDisplayWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
BOOL CGVLDiagramDisplayWnd::OnMouseWheel(UINT, short, CPoint) { return TRUE; }
void CGVLDiagramDisplayWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    CLQDisplayWnd::OnRButtonDown(nFlags, point);
}
void CGVLDiagramDisplayWnd::OnRButtonUp(UINT nFlags, CPoint point)
{
    CLQDisplayWnd::OnRButtonUp(nFlags, point);
}

LRESULT CGVLDiagramDisplayWnd::OnObjectsSelected(CLQGraphicObjectPtrArray*) { return 0; }
LRESULT CGVLDiagramDisplayWnd::OnObjectsUnselected(CLQGraphicObjectPtrArray*) { return 0; }
LRESULT CGVLDiagramDisplayWnd::OnObjectsOverlapped(CLQGraphicObjectPtrArray*) { return 0; }
