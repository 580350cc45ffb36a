/*
 * Steps reach the engine's list before the history pane hears of them, so a step the list refuses
 * leaves no row; the list and the creator are made on first use and live until exit.
 */
#include <quendalhub/CGVLActionManager.h>

#include <quendalhub/GVLHubLinks.h>

#include <lqframework/ILQActionClient.h>

namespace {

class CGVLActionCreator : public ILQActionCreator
{
public:
    CLQAction* CreateAction(const CLQGUID&) override { return nullptr; }
};

} // namespace

CGVLActionManager::~CGVLActionManager() { RemoveAll(); }

int CGVLActionManager::AddAction(CLQAction* action)
{
    if (!CGEActionManager::AddAction(action))
        return 0;
    if (m_pHistory)
        m_pHistory->AddActionRow(action);
    return 1;
}

CGVLActionManager& GetGVLActionManager()
{
    static CGVLActionManager list;
    return list;
}

void GVLRegisterActionCreator()
{
    static CGVLActionCreator creator;
    static bool added = false;
    // The flag keeps a repeated call from adding the same creator twice.
    if (!added) {
        LQF_AddActionCreator(&creator);
        added = true;
    }
}
