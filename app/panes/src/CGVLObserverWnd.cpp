#include <quendalpanes/CGVLObserverWnd.h>

IMPLEMENT_DYNCREATE(CGVLObserverWnd, CGVLPaneWnd)

CGVLObserverWnd::CGVLObserverWnd() = default;
CGVLObserverWnd::~CGVLObserverWnd() = default;

void CGVLObserverWnd::GetPoint() {}
void CGVLObserverWnd::FinishMultiMode() {}
void CGVLObserverWnd::ToggleMultiMode() {}
BOOL CGVLObserverWnd::CanDeleteSelected() { return FALSE; }
BOOL CGVLObserverWnd::CanDeleteAll() { return FALSE; }
void CGVLObserverWnd::DeleteSelectedPoints() {}
void CGVLObserverWnd::DeleteAllPoints() {}
