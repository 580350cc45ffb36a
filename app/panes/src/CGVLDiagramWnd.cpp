#include <quendalpanes/CGVLDiagramWnd.h>

#include <lqui/LQUiToolBar.h>

IMPLEMENT_DYNCREATE(CGVLDiagramWnd, CGVLPaneWnd)

CGVLDiagramWnd::CGVLDiagramWnd() = default;
CGVLDiagramWnd::~CGVLDiagramWnd() = default;

CWnd* CGVLDiagramWnd::Create(CWnd* parent)
{
    if (!CGVLPaneWnd::Create(parent))
        return nullptr;
    m_commandBars.SetSite(this);
    for (UINT id : {kDiagramBarId, kConstructBarId}) {
        CString caption;
        caption.LoadString(id);
        if (!m_commandBars.Add(caption, id, LQUI_BAR_TOP))
            return nullptr;
    }
    return this;
}

LQUiToolBar* CGVLDiagramWnd::GetToolBar(int index) const
{
    switch (index) {
    case 0:
        return m_commandBars.GetToolBar(kDiagramBarId);
    case 1:
        return m_commandBars.GetToolBar(kConstructBarId);
    default:
        return nullptr;
    }
}

void CGVLDiagramWnd::ApplyLayoutLock(BOOL allowed)
{
    m_bBarsAllowed = allowed;
    // Fixed bars cannot be picked up while customising either.
    if (!allowed)
        m_commandBars.SetCustomizeMode(FALSE);
}

BOOL CGVLDiagramWnd::LoadCommandBars(const CString& rootKey)
{
    return m_commandBars.LoadCommandBars(rootKey, kCommandBarsSection);
}

BOOL CGVLDiagramWnd::SaveCommandBars(const CString& rootKey) const
{
    return m_commandBars.SaveCommandBars(rootKey, kCommandBarsSection);
}

void CGVLDiagramWnd::OnSize(UINT type, int cx, int cy)
{
    CGVLPaneWnd::OnSize(type, cx, cy);
    m_commandBars.RecalcFrameLayout();
}

void CGVLDiagramWnd::NewDiagram() {}
void CGVLDiagramWnd::OpenDiagram(const CString&) {}
void CGVLDiagramWnd::SaveDiagram() {}
void CGVLDiagramWnd::SaveDiagramAs() {}
void CGVLDiagramWnd::ExportDXF() {}
void CGVLDiagramWnd::ImportDXF() {}
void CGVLDiagramWnd::ZoomIn() {}
void CGVLDiagramWnd::ZoomOut() {}
void CGVLDiagramWnd::ZoomFit() {}
void CGVLDiagramWnd::UnselectAll() {}
BOOL CGVLDiagramWnd::HasObjects() { return FALSE; }
BOOL CGVLDiagramWnd::HasSelectedObject() { return FALSE; }
BOOL CGVLDiagramWnd::IsModified() { return FALSE; }
void CGVLDiagramWnd::DeleteSelectedResults(int, int) {}
void CGVLDiagramWnd::ClearResults(int) {}
