#pragma once
// The multi-focus add-on for its host: its part in the host's message loop and its display language.

#include <depthmerge/depthmerge_export.h>

#include <mfcwnd/DialogMessages.h>

#include <win32/Types.h>

class CWinThread;

class DEPTHMERGE_EXPORT CDepthMerge
{
public:
    // In the add-on's resources, the add-on's thread object's idle work with the counts 0, 1, ... until
    // it wants no more; nothing thrown inside gets out.
    static void OnIdle();
    // In the add-on's resources, the add-on's own pre-translation; nonzero: handled, the host neither
    // translates nor dispatches it. 0 when something is thrown inside.
    static int PretranslateMessage(MSG* msg);
    // Loads the add-on's resource library of the language from the "UI" folder: 1; 0 keeps the current
    // one and its language.
    static int UpdateLanguage(UINT language);
    // 9 (English, built in) until a language module is loaded.
    static UINT GetLanguage();

    // The thread object the hooks drive: the add-on's application object unless another (not owned) was
    // put in its place; null puts the application object back.
    static CWinThread* GetThread();
    static void SetThread(CWinThread* thread);
};
