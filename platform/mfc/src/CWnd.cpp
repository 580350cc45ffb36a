/*
 * Defines the CWnd destructor out of line, with default member-wise destruction.
 */
#include "mfc/CWnd.h"

CWnd::~CWnd() = default;
