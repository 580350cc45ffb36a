#pragma once
// What an action list delivers its actions to, and what makes actions by kind when a list is read.

#include <lqframework/lqframework_export.h>

#include <lqdata/CLQGUID.h>

class CLQAction;

class LQFRAMEWORK_EXPORT ILQActionClient
{
public:
    virtual ~ILQActionClient() = default;
    // The action under the play cursor; it may call GoNextAction, Suspend or Stop of the list.
    virtual int ReceiveAction(CLQAction* action) = 0;
};

class LQFRAMEWORK_EXPORT ILQActionCreator
{
public:
    virtual ~ILQActionCreator() = default;
    // A new empty action of the kind (the caller owns it), null for a kind this creator does not make.
    virtual CLQAction* CreateAction(const CLQGUID& kind) = 0;
};

// Creators are asked in the order they were added; a creator stays registered until removed (its
// destructor should remove it). Null is ignored, and so is a creator already added.
LQFRAMEWORK_EXPORT void LQF_AddActionCreator(ILQActionCreator* creator);
LQFRAMEWORK_EXPORT void LQF_RemoveActionCreator(ILQActionCreator* creator);
// The first creator's action for the kind, null when none makes it.
LQFRAMEWORK_EXPORT CLQAction* LQF_CreateAction(const CLQGUID& kind);
