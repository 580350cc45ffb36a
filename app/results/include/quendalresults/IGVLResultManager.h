#pragma once
// What the result windows ask of the result manager. The manager registers itself once (before any
// window exists); each window registers in its constructor and leaves in its destructor. Without a
// manager the windows still show their rows and skip what needs one.

#include <win32/Types.h>

class CGEMeasurePtrArray;
class CGVLResultWnd;
class CLQGUIDArray;

class IGVLResultManager
{
public:
    // The window slots; the pane ids are the windows' ids.
    enum Slot
    {
        kUserSlot = 137,
        kBasicSlot = 138,
        kStatisticSlot = 139,
        kRescanSlot = 145,
    };

    virtual ~IGVLResultManager() = default;
    virtual void RegisterResultWnd(Slot slot, CGVLResultWnd* window) = 0;
    // A window that goes is forgotten in every slot that holds it.
    virtual void UnregisterResultWnd(CGVLResultWnd* window) = 0;
    virtual CGVLResultWnd* GetResultWndOf(Slot slot) const = 0;

    virtual void DeleteSelectedResults(BOOL keepLinkedObjects) = 0;
    virtual LRESULT ClearResults() = 0;
    // Top-level rows of the user window, else of the basic window.
    virtual int GetResultCount() const = 0;
    virtual int GetSelectedCount(CGVLResultWnd* window) const = 0;
    // The shape ids (measures) of a window's selected rows; 0 while the manager itself selects.
    virtual int CollectSelectedIds(CGVLResultWnd* window, CLQGUIDArray& ids) = 0;
    virtual int CollectSelectedMeasures(CGVLResultWnd* window, CGEMeasurePtrArray& measures) = 0;
    // Selects in that window the rows of the measures with these shape ids.
    virtual void SelectMeasuresIn(CGVLResultWnd* window, const CLQGUIDArray& ids) = 0;
    virtual void ShowSelectionInStatistic() = 0;
    // Redraws the user and basic windows after their measures changed.
    virtual void RedrawResults() = 0;
    // Brings the main frame's docking pane of that id to the front.
    virtual void SelectPane(UINT paneId) = 0;
};

// Null until the manager registers.
IGVLResultManager* GetGVLResultManager();
void SetGVLResultManager(IGVLResultManager* manager);
