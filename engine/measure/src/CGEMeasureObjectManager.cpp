/*
 * Finds the measure part of a display shape by dynamic_cast, null for other shapes, and copies the
 * manager's own view state along with the base part.
 */
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

CGEMeasureBase* CGEMeasureObjectManager::CreateMeasure(const CLQGUID&)
{
    // The measure kinds register here as they join the engine; until then no kind is known.
    return nullptr;
}

CGEMeasureBase* CGEMeasureObjectManager::GetMeasure(CLQGraphicObjectBase* shape) const
{
    return dynamic_cast<CGEMeasureBase*>(shape);
}

CLQGraphicObjectManager& CGEMeasureObjectManager::operator=(CLQGraphicObjectManager& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectManager::operator=(other);
    // A source that is a plain graphic manager gives only its base part; the three fields here
    // then keep their values.
    if (auto* measures = dynamic_cast<CGEMeasureObjectManager*>(&other)) {
        m_upp = measures->m_upp;
        m_measuresMBR = measures->m_measuresMBR;
        m_dxfTheta = measures->m_dxfTheta;
    }
    return *this;
}

CGEMeasureObjectManager& GetGEMeasureObjectManager()
{
    static CGEMeasureObjectManager manager;
    return manager;
}
