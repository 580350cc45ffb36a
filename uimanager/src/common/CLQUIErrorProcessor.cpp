#include <lquimanager/CLQUIErrorProcessor.h>

#include <lquimanager/CLQUIErrorMsgDlg.h>

#include "CLQUIManageState.h"
#include "UIResources.h"

#include <lquiex/LQMessageBox.h>

namespace {

[[maybe_unused]] const CLQUIErrorProcessor& g_loaded = LQF_GetUIErrorProcessor();

} // namespace

CLQUIErrorProcessor& LQF_GetUIErrorProcessor()
{
    static CLQUIErrorProcessor processor;
    return processor;
}

CLQUIErrorProcessor::CLQUIErrorProcessor() { Register(); }

CLQUIErrorProcessor::CLQUIErrorProcessor(const CLQUIErrorProcessor& other)
    : m_strAppName(other.m_strAppName), m_strAppPath(other.m_strAppPath)
{
}

CLQUIErrorProcessor& CLQUIErrorProcessor::operator=(const CLQUIErrorProcessor& other)
{
    m_strAppName = other.m_strAppName;
    m_strAppPath = other.m_strAppPath;
    return *this;
}

void CLQUIErrorProcessor::Register()
{
    LQF_GetErrorReceiver().SetCallback(this, &CLQUIErrorProcessor::OnCBSendError);
}

LQStatus CALLBACK CLQUIErrorProcessor::OnCBSendError(void* context, LQStatus status, UINT code, LONG value,
                                                     LPCSTR text)
{
    auto* self = static_cast<CLQUIErrorProcessor*>(context);
    try {
        return self ? self->OnSendError(status, code, value, text) : 0;
    } catch (...) {
        return 1;
    }
}

LQStatus CLQUIErrorProcessor::OnSendError(LQStatus status, UINT code, LONG value, LPCSTR text)
{
    CLQUIManageState state;
    CString message;
    // Labels from the tables, numbers from here: a language module never supplies a format.
    message.Format("%s %d\n%s %u\n%s %d\n%s %s", UILoadString(16544).GetString(), static_cast<int>(status),
                   UILoadString(16546).GetString(), code, UILoadString(16547).GetString(),
                   static_cast<int>(value), UILoadString(16548).GetString(), text ? text : "");
    CLQUIErrorMsgDlg dialog;
    dialog.SetMessage(message);
    dialog.DoModal();
    return 1;
}

int CLQUIErrorProcessor::ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style,
                                        LQ_MESSAGEBOX_PARAMS* params)
{
    CLQUIManageState state;
    return LQMessageBox(owner, text ? text : "", caption, style, params);
}

int CLQUIErrorProcessor::ShowMessageBox(HWND owner, UINT textId, UINT captionId, UINT style,
                                        LQ_MESSAGEBOX_PARAMS* params)
{
    CLQUIManageState state;
    const CString text = UILoadString(textId);
    const CString caption = captionId ? UILoadString(captionId) : CString();
    return LQMessageBox(owner, text, caption, style, params);
}

void CLQUIErrorProcessor::SetAppPathName(const CString& path)
{
    const int slash = path.ReverseFind('/');
    m_strAppPath = slash >= 0 ? path.Left(slash + 1) : CString();
    CString name = slash >= 0 ? path.Mid(slash + 1) : path;
    const int dot = name.ReverseFind('.');
    if (dot > 0)
        name = name.Left(dot);
    m_strAppName = name;
}
