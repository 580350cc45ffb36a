#include <quendalpanes/CGVLHistoryWnd.h>

IMPLEMENT_DYNCREATE(CGVLHistoryWnd, CGVLPaneWnd)

CGVLHistoryWnd::CGVLHistoryWnd() = default;
CGVLHistoryWnd::~CGVLHistoryWnd() = default;
