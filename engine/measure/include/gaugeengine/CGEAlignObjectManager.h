#pragma once
// The graphic object manager of the coordinate-system objects.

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

    // The align part of a new object of the kind; null for a kind the engine does not make.
    virtual CGEAlignBase* CreateAlign(const CLQGUID& kind);
    // The align part of a shape (an object whose class derives from both); null when it is none.
    CGEAlignBase* GetAlign(CLQGraphicObjectBase* shape) const;
};

// The process-wide align object manager; callers never free it.
GAUGEENGINE_EXPORT CGEAlignObjectManager& GetGEAlignObjectManager();
