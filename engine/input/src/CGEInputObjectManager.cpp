#include <gaugeengine/CGEInputObjectManager.h>

#include <gaugeengine/CGEInputBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

CGEInputBase* CGEInputObjectManager::CreateInput(const CLQGUID&)
{
    // The input kinds register here as they join the engine; until then no kind is known.
    return nullptr;
}

CGEInputBase* CGEInputObjectManager::GetInput(CLQGraphicObjectBase* shape) const
{
    return dynamic_cast<CGEInputBase*>(shape);
}

int CGEInputObjectManager::GetCrossHairPosition(LQPoint3D& position, int) const
{
    position = m_crossHair;
    return 1;
}

CLQGraphicObjectManager& CGEInputObjectManager::operator=(CLQGraphicObjectManager& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectManager::operator=(other);
    if (auto* inputs = dynamic_cast<CGEInputObjectManager*>(&other)) {
        m_receiver = inputs->m_receiver;
        m_crossHair = inputs->m_crossHair;
    }
    return *this;
}

CGEInputObjectManager& GetGEInputObjectManager()
{
    static CGEInputObjectManager manager;
    return manager;
}
