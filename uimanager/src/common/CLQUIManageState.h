#pragma once
// Makes the calling thread load resources from this library's current resources (its language module,
// else its built-in ones) for as long as the guard lives, and restores the caller's on every way out, so
// dialogs and texts follow the library's language.

#include "UIResources.h"

#include <lqbase/CLQResourceHandle.h>

class CLQUIManageState : public CLQResourceHandle
{
public:
    CLQUIManageState() : CLQResourceHandle(UIGetResourceModule()) {}
};
