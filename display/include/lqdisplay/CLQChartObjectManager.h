#pragma once
// The reticle manager of an image window: a graphic object manager whose objects are reticles, with
// the units per pixel (UPP) of the shown image, x and y, and the reticle styles of the process
// (m_PropertyManager), which every reticle manager shares. Each manager registers with the shared
// styles once when constructed or initialized; the styles are emptied when the last registered manager
// is cleared (RemoveAll) or destroyed.

#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/LQSizeF.h>

class CLQChartObjectBase;

class LQDISPLAY_EXPORT CLQChartObjectManager : public CLQGraphicObjectManager
{
public:
    CLQChartObjectManager();
    ~CLQChartObjectManager() override;

    // Registers with the shared styles (initializing them for the first manager), then the base reset:
    // call it on a new or cleared manager only.
    void Initialize() override;
    // Releases this manager's share of the styles, then the base RemoveAll.
    void RemoveAll() override;
    // Also stored as the styles' show flag, so it is kept with the configuration.
    void SetShow(int show) override;
    // The shared style of the reticle kind, or null.
    CLQGraphicObjectBaseProperty* GetObjectDefaultProperty(const CLQGUID& kind) override;

    // The first object of the kind in list order, finished or not; null if none.
    CLQChartObjectBase* FindChartObject(CLQGUID& kind);
    // Deletes the first object of the kind (DeleteObject by its ID); nothing if none.
    void DeleteChartObject(CLQGUID& kind);
    // Every object rebuilds its points and paths from its style.
    void ResetData();
    // The label paths of the finished objects, so stacked labels follow a change.
    void PrepareTextPath();
    // Calibrated units per image pixel; unchecked (a factor that is not positive draws nothing).
    void SetUPP(LQSizeF upp) { m_upp = upp; }
    LQSizeF GetUPP() const { return m_upp; }
    // The sum of the label heights of the finished objects before the one with the object ID (all of
    // them when none has it): how far that object raises its labels.
    float GetTextHeight(const CLQGUID& id);
    CLQChartObjectManager& operator=(CLQChartObjectManager& other);
    // Lists a reticle that its OnPreCreate completed; it never starts another of its kind.
    void FinishChartObject(CLQChartObjectBase* object);

    static CLQChartObjectPropertyManager& GetPropertyManager() { return m_PropertyManager; }
    // Managers registered with the shared styles.
    static int GetRefCount() { return m_nRefCount; }

protected:
    static int m_nRefCount;
    static CLQChartObjectPropertyManager m_PropertyManager;

private:
    void registerWithStyles();

    LQSizeF m_upp;
    bool m_registered = false;
};

// The process-wide reticle styles, for the program and the UI manager.
LQDISPLAY_EXPORT CLQChartObjectPropertyManager* LQF_GetChartObjectPropertyManager();
