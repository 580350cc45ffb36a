#pragma once
// The graphic-object manager of a construction dialog's preview window: it creates the previews by their
// kind ids and hands out their option parts.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

class CGEOptionBase;
class CLQGraphicObjectBase;

class GAUGEENGINE_EXPORT CGEOptionObjectManager : public CLQGraphicObjectManager
{
public:
    CGEOptionObjectManager() = default;
    CGEOptionObjectManager(const CGEOptionObjectManager&) = delete;
    CGEOptionObjectManager& operator=(const CGEOptionObjectManager&) = delete;

    // A new preview of the kind owned by this manager but not yet added; null for a kind that is no
    // preview or whose class is not built.
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override;
    // CreateObject, then added to the manager; the new preview's option part, or null.
    virtual CGEOptionBase* CreateOption(const CLQGUID& kind);

    // The option part of a preview; null for a null object or any other shape.
    CGEOptionBase* GetOptionObject(CLQGraphicObjectBase* object);
    // 1 when the kind is one of the previews' kinds.
    static int IsOptionKind(const CLQGUID& kind);
};
