#pragma once
// The one callback of the process-wide error receiver: shows each error in the "Error Message" dialog
// (status, code, value and text) and answers 1. Registered when the library loads.

#include <lquimanager/lquimanager_export.h>

#include <lqbase/CLQErrorReceiver.h>

#include <mfc/CString.h>

struct LQ_MESSAGEBOX_PARAMS;

class LQUIMANAGER_EXPORT CLQUIErrorProcessor
{
public:
    CLQUIErrorProcessor();
    CLQUIErrorProcessor(const CLQUIErrorProcessor& other);
    CLQUIErrorProcessor& operator=(const CLQUIErrorProcessor& other);
    virtual ~CLQUIErrorProcessor() = default;

    static LQStatus CALLBACK OnCBSendError(void* context, LQStatus status, UINT code, LONG value,
                                           LPCSTR text);
    // In this library's module state; 1 whatever the dialog answers (also when it cannot be shown).
    virtual LQStatus OnSendError(LQStatus status, UINT code, LONG value, LPCSTR text);

    // LQMessageBox with these values; the pressed button.
    static int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style,
                              LQ_MESSAGEBOX_PARAMS* params = nullptr);
    // The strings of this library; a caption id of 0 gives an empty caption.
    static int ShowMessageBox(HWND owner, UINT textId, UINT captionId, UINT style,
                              LQ_MESSAGEBOX_PARAMS* params = nullptr);

    // Keeps the path's file name without extension and its folder (with the final "/").
    void SetAppPathName(const CString& path);
    CString GetAppName() const { return m_strAppName; }
    CString GetAppPath() const { return m_strAppPath; }

    // Registers the callback again (after someone else replaced it).
    void Register();

private:
    CString m_strAppName;
    CString m_strAppPath;
};

LQUIMANAGER_EXPORT CLQUIErrorProcessor& LQF_GetUIErrorProcessor();
