#pragma once
// The graphic object manager of the coordinate-system objects: it makes the nine align kinds and holds
// the display shapes of the registered systems.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQGUID.h>

class CGEAlignBase;
class CLQGraphicObjectBase;

class GAUGEENGINE_EXPORT CGEAlignObjectManager : public CLQGraphicObjectManager
{
public:
    CGEAlignObjectManager() = default;
    CGEAlignObjectManager(const CGEAlignObjectManager&) = delete;

    // A new object of an align kind with a fresh id, not added to the list; null for any other kind.
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override;
    // The align part of a new object of the kind; null for a kind the engine does not make.
    virtual CGEAlignBase* CreateAlign(const CLQGUID& kind);
    // The align part of a shape of an align kind; null otherwise.
    CGEAlignBase* GetAlign(CLQGraphicObjectBase* shape) const;
};

// The process-wide align object manager; callers never free it.
GAUGEENGINE_EXPORT CGEAlignObjectManager& GetGEAlignObjectManager();
