/*
 * Receives messages sent by the other libraries and turns them into user interface. The single
 * receiver registers itself as the callback in its constructor, passing its own address as
 * context; the static callback casts that back and calls the member handler. The handler shows
 * message boxes itself, passes base and report messages to their own receivers, and returns 0 for
 * other libraries.
 */
#include <lquimanager/CLQMSGReceiverUI.h>

#include <lquimanager/CLQBaseLibraryUI.h>
#include <lquimanager/CLQReportManagerUI.h>

#include "CLQUIManageState.h"
#include "UIResources.h"

#include <lquiex/LQMessageBox.h>

#include <lqbase/CLQMessageBoxEx.h>

namespace {

// Made when the library loads, so every library message of the process reaches it from then on.
[[maybe_unused]] const CLQMSGReceiverUI& g_loaded = LQF_GetMSGReceiverUI();

} // namespace

CLQMSGReceiverUI& LQF_GetMSGReceiverUI()
{
    // Built on the first call, so it is ready whichever static initialiser asks first, and there
    // is just one registration through it.
    static CLQMSGReceiverUI receiver;
    return receiver;
}

CLQMSGReceiverUI::CLQMSGReceiverUI() { Register(); }

void CLQMSGReceiverUI::Register()
{
    // The callback keeps a raw pointer to this object, which therefore has to stay at the same
    // address while messages can arrive.
    LQF_GetMSGReceiver().SetCallback(this, &CLQMSGReceiverUI::OnCBMSGReceive);
}

LRESULT CALLBACK CLQMSGReceiverUI::OnCBMSGReceive(void* context, LQLibraryName library, UINT message,
                                                  WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<CLQMSGReceiverUI*>(context);
    return self ? self->OnMSGReceive(library, message, wParam, lParam) : 0;
}

LRESULT CLQMSGReceiverUI::OnMSGReceive(LQLibraryName library, UINT message, WPARAM wParam, LPARAM lParam)
{
    CLQUIManageState state;
    try {
        switch (library) {
        case LQLIB_MESSAGEBOX: {
            // For both message box requests lParam carries the box style and wParam is what the
            // text is looked up from. The box's result goes back to the sender as the return
            // value.
            const UINT style = static_cast<UINT>(lParam);
            switch (message) {
            case LQMSG_SHOW_MESSAGEBOX:
                return CLQMessageBoxEx::Show(UIMessageText(wParam), "", style);
            case LQMSG_SHOW_STYLED_MESSAGEBOX:
                return LQMessageBox(nullptr, UIMessageText(wParam), CLQMessageBoxEx::GetCaption(), style,
                                    nullptr);
            default:
                return 0;
            }
        }
        case LQLIB_BASE:
            return LQF_GetBaseLibraryUI().OnMSGReceive(message, wParam, lParam);
        case LQLIB_REPORT:
            return LQF_GetReportManagerUI().OnMSGReceive(message, wParam, lParam);
        default:
            return 0;
        }
    } catch (...) {
        // The sender is another library: nothing may unwind into it.
        return 0;
    }
}
