#include <gaugeengine/CGEAlignObjectManager.h>

#include <gaugeengine/CGEAlignBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

CGEAlignBase* CGEAlignObjectManager::CreateAlign(const CLQGUID&)
{
    // The align kinds register here as they join the engine; until then no kind is known.
    return nullptr;
}

CGEAlignBase* CGEAlignObjectManager::GetAlign(CLQGraphicObjectBase* shape) const
{
    return dynamic_cast<CGEAlignBase*>(shape);
}

CGEAlignObjectManager& GetGEAlignObjectManager()
{
    static CGEAlignObjectManager manager;
    return manager;
}
