// The File menu and the diagram commands of the frame.
#include <quendalframe/CGVLMainFrameWnd.h>

void CGVLMainFrameWnd::RegisterFileCommands() {}
