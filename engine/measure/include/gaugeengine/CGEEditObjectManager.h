#pragma once
// The graphic object manager of the edit objects. The edit dialogs make one for their window; the
// process-wide one is the factory for reading stored edit objects.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQGUID.h>

class CGEEditBase;
class CLQGraphicObjectBase;

class GAUGEENGINE_EXPORT CGEEditObjectManager : public CLQGraphicObjectManager
{
public:
    CGEEditObjectManager() = default;
    CGEEditObjectManager(const CGEEditObjectManager&) = delete;

    // A new edit object of the kind (line, circle or arc zone, input point) made with this manager, not
    // added to the list; null for any other kind.
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override;

    // The edit part of a new object of the kind (made through CreateObject, not added to the list); null
    // for a kind the engine does not make.
    virtual CGEEditBase* CreateEdit(const CLQGUID& kind);
    // The edit part of a shape (an object whose class derives from both); null when it is none.
    CGEEditBase* GetEdit(CLQGraphicObjectBase* shape) const;
};

// The process-wide edit object manager; callers never free it.
GAUGEENGINE_EXPORT CGEEditObjectManager& GetGEEditObjectManager();
