/*
 * Stores handlers for commands, notifications and updates by id, the first two also by code, and
 * lets OnCmdMsg find and run the one for a message. A FALSE result means there is no usable
 * handler here, so the caller can try another target.
 */
#include <mfcwnd/CCmdTarget.h>

void CCmdTarget::OnCommand(UINT id, UINT code, CommandHandler handler)
{
    m_commands[{id, code}] = std::move(handler);
}

void CCmdTarget::OnNotify(UINT id, UINT code, NotifyHandler handler)
{
    // Dispatch carries the code's low word only (MAKELONG(code, WM_NOTIFY)); the common controls' codes
    // are negative numbers whose high words would never match.
    m_notifies[{id, LOWORD(code)}] = std::move(handler);
}

void CCmdTarget::OnUpdateCommandUI(UINT id, UpdateHandler handler) { m_updates[id] = std::move(handler); }

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (code == CN_UPDATE_COMMAND_UI) {
        const auto it = m_updates.find(id);
        if (it == m_updates.end() || !it->second)
            return FALSE;
        // With handlerInfo set the call only asks whether a handler exists, and nothing is run;
        // this holds in all three branches.
        if (!handlerInfo && extra)
            it->second(static_cast<CCmdUI*>(extra));
        return TRUE;
    }
    const UINT ucode = static_cast<UINT>(code);
    if (HIWORD(ucode) == WM_NOTIFY) {
        const auto it = m_notifies.find({id, LOWORD(ucode)});
        if (it == m_notifies.end() || !it->second)
            return FALSE;
        if (!handlerInfo) {
            auto* notify = static_cast<AFX_NOTIFY*>(extra);
            // Gives the handler a place to write its result when the caller passed none.
            LRESULT scratch = 0;
            it->second(notify ? notify->pNMHDR : nullptr,
                       notify && notify->pResult ? notify->pResult : &scratch);
        }
        return TRUE;
    }
    const auto it = m_commands.find({id, ucode});
    if (it == m_commands.end() || !it->second)
        return FALSE;
    if (!handlerInfo)
        it->second();
    return TRUE;
}
