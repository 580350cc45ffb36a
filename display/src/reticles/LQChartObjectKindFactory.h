#pragma once
// The reticle classes by kind GUID, for CLQGraphicObjectManager::CreateChartObject.

#include <lqdata/CLQGUID.h>

class CLQChartObjectBase;
class CLQGraphicObjectManager;

// A new reticle of the kind with the manager as its manager, or null for a kind that is not a reticle.
CLQChartObjectBase* LQF_CreateChartObject(const CLQGUID& kind, CLQGraphicObjectManager* manager);
// Whether the GUID is one of the nine reticle kinds.
bool LQF_IsChartKind(const CLQGUID& kind);
