/*
 * Implements an undo step that keeps a point list from before and after a change in the item's
 * archive tree. Set writes both lists, and Undo and Redo read one of them back through GetPoints
 * and pass it to a receiver shared by all items. Without a receiver the points go nowhere.
 */
#include <quendalsettings/CGVLObserverUndoItem.h>

#include <lqframework/CLQUndoRedoManager.h>

#include <lqbase/CLQString.h>

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

namespace {

constexpr const char* kOriginal = "Original Item";
constexpr const char* kModified = "Modified Item";

// A function-local static is built on first use, so the receiver can be set or asked for at any
// point of program start.
CGVLObserverUndoItem::PointsReceiver& receiver()
{
    static CGVLObserverUndoItem::PointsReceiver r;
    return r;
}

void writePoints(CLQArchiveElement* root, const char* name, const LQPoint3DArray& points)
{
    CLQArchiveElement* child = root->AddChild(name);
    if (!child)
        return;
    // Each point is stored under its index as the name, "0", "1" and so on. GetPoints looks the
    // points up by these names, so both sides must keep the same naming.
    for (int i = 0; i < static_cast<int>(points.GetSize()); ++i)
        child->AddAttribute(CLQDataCell(points[i]), CLQString::IntToString(i).GetString());
}

} // namespace

void CGVLObserverUndoItem::SetPointsReceiver(PointsReceiver r) { receiver() = std::move(r); }

CGVLObserverUndoItem::CGVLObserverUndoItem() = default;

CGVLObserverUndoItem::~CGVLObserverUndoItem() = default;

int CGVLObserverUndoItem::Set(const LQPoint3DArray& before, const LQPoint3DArray& after)
{
    CLQArchiveElement* root = GetRootElement();
    if (!root)
        return 0;
    writePoints(root, kOriginal, before);
    writePoints(root, kModified, after);
    return 1;
}

LQPoint3DArray CGVLObserverUndoItem::GetPoints(const char* name) const
{
    LQPoint3DArray points;
    const CLQArchiveElement* root = GetRootElement();
    const CLQArchiveElement* child = root ? root->GetChild(name) : nullptr;
    if (!child)
        return points;
    const int count = child->GetAttributeCount();
    // The attribute count fixes the length; an index without an attribute leaves a
    // default-constructed point in its slot.
    points.SetSize(count);
    for (int i = 0; i < count; ++i) {
        LQPoint3D p;
        if (const CLQArchiveAttribute* a = child->GetAttribute(CLQString::IntToString(i).GetString()))
            a->GetData().GetData(p);
        points[i] = p;
    }
    return points;
}

int CGVLObserverUndoItem::Undo()
{
    LQPoint3FArray points(GetPoints(kOriginal));
    if (receiver())
        receiver()(points);
    return 1;
}

int CGVLObserverUndoItem::Redo()
{
    LQPoint3FArray points(GetPoints(kModified));
    if (receiver())
        receiver()(points);
    return 0;
}

void AddObserverUndoItem(CLQUndoRedoManager& history, const LQPoint3DArray& before,
                         const LQPoint3DArray& after)
{
    auto* item = new CGVLObserverUndoItem;
    // Filled before it is added, so the history is not handed an item whose points are still to be
    // written.
    item->Set(before, after);
    history.AddItem(item);
}
