/*
 * Keeps one list of creators, which reading an action list goes through to turn a kind into an
 * object. It holds plain pointers and never deletes a creator.
 */
#include <lqframework/ILQActionClient.h>

#include <lqframework/CLQAction.h>

#include <algorithm>
#include <vector>

namespace {

// Function-local, so creators registered while other libraries load find it made.
std::vector<ILQActionCreator*>& creators()
{
    static std::vector<ILQActionCreator*> list;
    return list;
}

} // namespace

void LQF_AddActionCreator(ILQActionCreator* creator)
{
    std::vector<ILQActionCreator*>& list = creators();
    if (creator && std::find(list.begin(), list.end(), creator) == list.end())
        list.push_back(creator);
}

void LQF_RemoveActionCreator(ILQActionCreator* creator)
{
    std::vector<ILQActionCreator*>& list = creators();
    list.erase(std::remove(list.begin(), list.end(), creator), list.end());
}

CLQAction* LQF_CreateAction(const CLQGUID& kind)
{
    // A creator must not add or remove creators while it makes an action, since changing the list
    // would invalidate this loop.
    for (ILQActionCreator* creator : creators())
        if (CLQAction* action = creator->CreateAction(kind))
            return action;
    return nullptr;
}
