#pragma once
// Command routing by control id and code: handlers of WM_COMMAND notification codes, of WM_NOTIFY codes
// and of update requests, found the way the framework's message maps find them.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/DialogMessages.h>

#include <functional>
#include <map>
#include <utility>

class MFCWNDLAYER_EXPORT CCmdTarget
{
public:
    using CommandHandler = std::function<void()>;
    using NotifyHandler = std::function<void(NMHDR* header, LRESULT* result)>;
    using UpdateHandler = std::function<void(CCmdUI* cmdUI)>;

    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // A later handler for the same id and code replaces the earlier one.
    void OnCommand(UINT id, UINT code, CommandHandler handler);
    void OnNotify(UINT id, UINT code, NotifyHandler handler);
    void OnUpdateCommandUI(UINT id, UpdateHandler handler);

    // code: a WM_COMMAND notification code (CN_COMMAND for commands), MAKELONG(notification code,
    // WM_NOTIFY) with an AFX_NOTIFY in `extra`, or CN_UPDATE_COMMAND_UI with the CCmdUI in `extra`.
    // TRUE when a handler ran (with handlerInfo given: when one exists, without running it).
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

private:
    std::map<std::pair<UINT, UINT>, CommandHandler> m_commands;
    std::map<std::pair<UINT, UINT>, NotifyHandler> m_notifies;
    std::map<UINT, UpdateHandler> m_updates;
};
