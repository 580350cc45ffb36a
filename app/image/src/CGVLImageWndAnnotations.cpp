#include <quendalimage/CGVLImageWnd.h>

LRESULT CGVLImageWnd::OnObjectsMoved(WPARAM, LPARAM) { return 0; }

void CGVLImageWnd::ApplyLabelSelectionRule() {}

void CGVLImageWnd::DeleteLabelLinks() {}
