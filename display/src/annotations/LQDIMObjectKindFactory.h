#pragma once
// The dimension annotation classes by kind GUID, for CLQGraphicObjectManager::CreateDIMObject.

#include <lqdata/CLQGUID.h>

class CLQDIMObjectBase;
class CLQGraphicObjectManager;

// A new annotation of the kind with the manager as its manager, or null for any other kind.
CLQDIMObjectBase* LQF_CreateDIMObject(const CLQGUID& kind, CLQGraphicObjectManager* manager);
// Whether the kind is one of the eight annotation kinds.
bool LQF_IsDIMKind(const CLQGUID& kind);
