#pragma once
// The shape classes by kind GUID, for CLQGraphicObjectManager::CreateObject.

#include <lqdata/CLQGUID.h>

class CLQGraphicObjectBase;
class CLQGraphicObjectManager;

// A new shape of the kind with the manager as its manager, or null for a kind that is not a shape or
// has no class in this library.
CLQGraphicObjectBase* LQF_CreateShapeObject(const CLQGUID& kind, CLQGraphicObjectManager* manager);
