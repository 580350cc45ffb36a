// Placeholder until the tests of this command group are written.
#include <quendalframe/CGVLMainFrameWnd.h>
