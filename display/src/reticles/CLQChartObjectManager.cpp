/*
 * Manages a set of chart objects and the default styles they draw on. The styles live in one
 * static property manager shared by all instances and counted by reference: the first manager to
 * register initializes them and the last to leave clears them. The other methods walk the object
 * list to find, reset or measure chart objects.
 */
#include <lqdisplay/CLQChartObjectManager.h>

#include <lqdisplay/CLQChartObjectBase.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>

int CLQChartObjectManager::m_nRefCount = 0;
CLQChartObjectPropertyManager CLQChartObjectManager::m_PropertyManager;

CLQChartObjectPropertyManager* LQF_GetChartObjectPropertyManager()
{
    return &CLQChartObjectManager::GetPropertyManager();
}

CLQChartObjectManager::CLQChartObjectManager() : m_upp(1.0f, 1.0f) { CLQChartObjectManager::Initialize(); }

CLQChartObjectManager::~CLQChartObjectManager() { CLQChartObjectManager::RemoveAll(); }

void CLQChartObjectManager::Initialize()
{
    registerWithStyles();
    CLQGraphicObjectManager::Initialize();
}

void CLQChartObjectManager::registerWithStyles()
{
    // Each manager counts once, however often it is initialized.
    if (m_registered)
        return;
    if (m_nRefCount == 0)
        m_PropertyManager.Initialize();
    ++m_nRefCount;
    m_registered = true;
}

// Gives up this manager's share of the styles. Clearing m_registered means a second call, such as
// the one from the destructor, does not count down twice; Initialize takes a new share.
void CLQChartObjectManager::RemoveAll()
{
    if (m_registered) {
        if (m_nRefCount == 1)
            m_PropertyManager.RemoveAll();
        if (m_nRefCount > 0)
            --m_nRefCount;
        m_registered = false;
    }
    CLQGraphicObjectManager::RemoveAll();
}

void CLQChartObjectManager::SetShow(int show)
{
    CLQGraphicObjectManager::SetShow(show);
    // The styles are shared, so this flag reaches beyond the objects of this manager.
    m_PropertyManager.SetShow(show);
}

CLQGraphicObjectBaseProperty* CLQChartObjectManager::GetObjectDefaultProperty(const CLQGUID& kind)
{
    return m_PropertyManager.GetDefaultProperty(kind);
}

CLQChartObjectBase* CLQChartObjectManager::FindChartObject(CLQGUID& kind)
{
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i)
        if (m_objects[i] && m_objects[i]->GetShape() == kind)
            return dynamic_cast<CLQChartObjectBase*>(m_objects[i]);
    return nullptr;
}

void CLQChartObjectManager::DeleteChartObject(CLQGUID& kind)
{
    if (CLQChartObjectBase* object = FindChartObject(kind)) {
        // The id is copied first, because DeleteObject destroys the object it came from. Only the
        // first object of the kind is deleted.
        const CLQGUID id = object->GetID();
        DeleteObject(id);
    }
}

void CLQChartObjectManager::ResetData()
{
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i)
        if (auto* object = dynamic_cast<CLQChartObjectBase*>(m_objects[i]))
            object->ResetData();
}

void CLQChartObjectManager::PrepareTextPath()
{
    const int finished = GetObjectCount(0);
    for (int i = 0; i < finished && i < m_objects.GetCount(); ++i)
        if (m_objects[i])
            m_objects[i]->PrepareTextPath();
}

// Sums the text heights of the chart objects listed before the given one. With heights 20, 0 and
// 30, the third object gets 20; an id that is not found gets the full sum, 50.
float CLQChartObjectManager::GetTextHeight(const CLQGUID& id)
{
    const int finished = GetObjectCount(0);
    float height = 0.0f;
    for (int i = 0; i < finished && i < m_objects.GetCount(); ++i) {
        CLQGraphicObjectBase* object = m_objects[i];
        if (!object)
            continue;
        if (object->GetID() == id)
            break;
        if (auto* chart = dynamic_cast<CLQChartObjectBase*>(object))
            height += chart->GetTextHeight();
    }
    return height;
}

CLQChartObjectManager& CLQChartObjectManager::operator=(CLQChartObjectManager& other)
{
    if (this == &other)
        return *this;
    // The base assignment clears this manager, which gives up its share of the styles; a copy keeps
    // its share, or the styles vanish with the source.
    CLQGraphicObjectManager::operator=(other);
    registerWithStyles();
    m_upp = other.m_upp;
    return *this;
}

void CLQChartObjectManager::FinishChartObject(CLQChartObjectBase* object)
{
    const int selectionAfterCreating = m_selectionAfterCreating;
    // The setting is forced on just for this call and then put back, so the user of the manager
    // keeps the earlier choice.
    m_selectionAfterCreating = 1;
    FinishCreatingObject(object);
    m_selectionAfterCreating = selectionAfterCreating;
}
