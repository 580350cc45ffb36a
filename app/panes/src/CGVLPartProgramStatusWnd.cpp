#include <quendalpanes/CGVLPartProgramStatusWnd.h>

IMPLEMENT_DYNCREATE(CGVLPartProgramStatusWnd, CGVLPaneWnd)

CGVLPartProgramStatusWnd::CGVLPartProgramStatusWnd() = default;
CGVLPartProgramStatusWnd::~CGVLPartProgramStatusWnd() = default;
