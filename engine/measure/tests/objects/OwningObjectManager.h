#pragma once

#include <lqdisplay/CLQGraphicObjectManager.h>

// A graphic manager that frees what it lists: a plain one leaves its objects to their owner.
struct OwningObjectManager : public CLQGraphicObjectManager
{
    ~OwningObjectManager() override { DeleteAllObjects(); }
};
