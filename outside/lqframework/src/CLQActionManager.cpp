/*
 * Owns the recorded actions and replays them through a cursor. Play, GoNextAction and Resume set
 * the cursor and a pending flag, then call Deliver, whose loop hands over one action per request
 * while playing, not suspended and within the list. The other half stores the list: Write numbers
 * one child per action, and Read rebuilds the actions through the registered creators.
 */
#include <lqframework/CLQActionManager.h>

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>

#include <algorithm>
#include <string>

namespace {

constexpr const char* kRoot = "Action";

void destroy(CLQAction* action)
{
    // RemoveAll is virtual and runs before delete, while the derived part still exists.
    action->RemoveAll();
    delete action;
}

} // namespace

CLQActionManager::~CLQActionManager() { RemoveAll(); }

int CLQActionManager::AddAction(CLQAction* action)
{
    if (!action || std::find(m_actions.begin(), m_actions.end(), action) != m_actions.end())
        return 0;
    m_actions.push_back(action);
    return 1;
}

int CLQActionManager::DeleteAction(const CLQGUID& ownId)
{
    for (int i = 0; i < GetActionCount(); ++i)
        if (m_actions[static_cast<size_t>(i)]->GetID() == ownId)
            return DeleteAction(i);
    return 0;
}

int CLQActionManager::DeleteAction(int index)
{
    if (index < 0 || index >= GetActionCount())
        return 0;
    CLQAction* action = m_actions[static_cast<size_t>(index)];
    m_actions.erase(m_actions.begin() + index);
    // The cursor keeps standing on the same action.
    if (index < m_cursor)
        --m_cursor;
    destroy(action);
    return 1;
}

void CLQActionManager::RemoveAll()
{
    std::vector<CLQAction*> actions;
    actions.swap(m_actions);
    for (CLQAction* action : actions)
        destroy(action);
    // m_delivering stays as it is: when the client calls this from ReceiveAction, the running loop
    // ends on m_playing and clears the flag itself.
    m_cursor = 0;
    m_suspendedAt = -1;
    m_playing = false;
    m_suspended = false;
    m_pending = false;
}

CLQActionManager& CLQActionManager::operator=(CLQActionManager& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    for (CLQAction* action : other.m_actions)
        if (CLQAction* clone = action->GetClone())
            if (!AddAction(clone))
                destroy(clone);
    return *this;
}

int CLQActionManager::Read(CLQArchiveElement* element)
{
    RemoveAll();
    if (!element)
        return 0;
    for (int i = 0; i < element->GetChildCount(); ++i) {
        CLQArchiveElement* child = element->GetChild(i);
        CLQGUID kind;
        if (const CLQArchiveAttribute* attribute = child->GetAttribute("Action Kind")) {
            GUID guid{};
            if (attribute->GetData().GetData(guid))
                kind = guid;
        }
        // Without a readable kind or a creator for it, the stored variant takes the place, so the
        // later actions keep their indexes.
        CLQAction* action = kind.IsEmpty() ? nullptr : LQF_CreateAction(kind);
        if (!action)
            action = new CLQStoredAction;
        // A derived action that cannot read its values keeps what it could: the step stays in place.
        action->Read(child);
        if (!AddAction(action))
            destroy(action);
    }
    return 1;
}

int CLQActionManager::Read(CString path)
{
    CLQArchiveManager archive;
    // Both failures return before the list is touched, so the current actions survive a bad file.
    if (!archive.Read(path))
        return 0;
    CLQArchiveElement* root = archive.GetRootElement(kRoot);
    return root ? Read(root) : 0;
}

int CLQActionManager::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // One failed action does not stop the others, but the 0 keeps the path overload from writing
    // the file.
    int result = 1;
    for (int i = 0; i < GetActionCount(); ++i) {
        CLQArchiveElement* child = element->AddChild(std::to_string(i).c_str());
        if (!child || !m_actions[static_cast<size_t>(i)]->Write(child))
            result = 0;
    }
    return result;
}

int CLQActionManager::Write(CString path)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRoot);
    if (!root || !Write(root))
        return 0;
    return archive.Write(path);
}

CLQAction* CLQActionManager::GetAction(int index) const
{
    return index >= 0 && index < GetActionCount() ? m_actions[static_cast<size_t>(index)] : nullptr;
}

void CLQActionManager::Play()
{
    m_cursor = 0;
    m_playing = true;
    m_suspended = false;
    m_suspendedAt = -1;
    m_pending = true;
    Deliver();
}

void CLQActionManager::GoNextAction()
{
    if (m_cursor < GetActionCount())
        ++m_cursor;
    m_pending = true;
    Deliver();
}

void CLQActionManager::Suspend()
{
    if (m_suspended)
        return;
    m_suspended = true;
    m_suspendedAt = m_cursor;
}

void CLQActionManager::Resume()
{
    if (!m_suspended)
        return;
    m_suspended = false;
    // Counts from the place of the suspension, so moves made meanwhile do not add up: suspended at
    // 2 and moved to 3, it goes on at 3, not 4. In a list of 3 that is the end and nothing is
    // delivered.
    m_cursor = std::min(m_suspendedAt + 1, GetActionCount());
    m_suspendedAt = -1;
    m_pending = true;
    Deliver();
}

void CLQActionManager::Stop()
{
    m_playing = false;
    m_pending = false;
}

void CLQActionManager::Deliver()
{
    // A delivery already running picks the pending action up when the client returns.
    if (m_delivering)
        return;
    m_delivering = true;
    while (m_pending && m_playing && !m_suspended && m_client && m_cursor < GetActionCount()) {
        // Cleared before the call, since GoNextAction inside ReceiveAction sets it again; clearing
        // it afterwards would lose that request. With 3 actions that each advance, the cursor goes
        // 0, 1, 2, 3 and the loop ends.
        m_pending = false;
        m_client->ReceiveAction(m_actions[static_cast<size_t>(m_cursor)]);
    }
    m_pending = false;
    m_delivering = false;
}
