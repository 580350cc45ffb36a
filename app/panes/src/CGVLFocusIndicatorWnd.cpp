#include <quendalpanes/CGVLFocusIndicatorWnd.h>

IMPLEMENT_DYNCREATE(CGVLFocusIndicatorWnd, CGVLPaneWnd)

CGVLFocusIndicatorWnd::CGVLFocusIndicatorWnd() = default;
CGVLFocusIndicatorWnd::~CGVLFocusIndicatorWnd() = default;
