#pragma once
// One point edit of the measure in progress in the observer pane: the device points of the current step
// before and after the edit, kept as the children "Original Item" and "Modified Item" of the step's
// archive root, one LQPoint3D attribute per point named "0", "1", ... Undo gives the list before back to
// the observer pane, Redo the list after.

#include <lqframework/CLQUndoRedoItem.h>

#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPoint3FArray.h>

#include <functional>

class CLQUndoRedoManager;

class CGVLObserverUndoItem : public CLQUndoRedoItem
{
public:
    // Where Undo and Redo hand their points: the observer pane's point replacement. Empty: nowhere.
    using PointsReceiver = std::function<void(LQPoint3FArray& points)>;
    static void SetPointsReceiver(PointsReceiver receiver);

    CGVLObserverUndoItem();
    ~CGVLObserverUndoItem() override;

    // 0 when the archive has no root element (nothing written), else 1.
    int Set(const LQPoint3DArray& before, const LQPoint3DArray& after);
    // 1.
    int Undo() override;
    // 0.
    int Redo() override;

    // The list of the child ("Original Item" or "Modified Item"); empty when it is missing.
    LQPoint3DArray GetPoints(const char* child) const;
};

// A new step from `before` to `after`, handed to the history, which owns it.
void AddObserverUndoItem(CLQUndoRedoManager& history, const LQPoint3DArray& before,
                         const LQPoint3DArray& after);
