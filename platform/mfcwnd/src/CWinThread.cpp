/*
 * Base hooks that consume no message and request no idle work.
 */
#include <mfcwnd/CWinThread.h>

BOOL CWinThread::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWinThread::OnIdle(LONG) { return FALSE; }
