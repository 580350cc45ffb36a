/*
 * Tests the manager that owns graphic objects, routes mouse and key input to them and reports
 * changes to a receiver window. A test shape with simple box hits and call counters stands in for
 * real figures, a derived manager creates it by kind, and a recording window copies each
 * notification while it is being delivered. The fixture joins these to a display window, and most
 * tests send input straight to the manager, then compare the objects, the selection and the exact
 * order of messages. Other tests cover the paint lock, rendering to images, copying, and input
 * through the real window.
 */
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectManagerPtrArray.h>
#include <lqdisplay/LQGraphicObjectKinds.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <lqdata/CLQGUIDArray.h>

#include <mfc/Exceptions.h>

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/GdiplusGraphics.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr GUID kTestKind = {0x0C0FFEE0, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};

// A figure of `needed` points; hit when the box of its points (canvas pixels) meets the rectangle.
class CTestShape : public CLQGraphicObjectBase
{
public:
    // Counts the living shapes of all managers: both constructors raise it and the destructor
    // lowers it. Tests compare it before and after a step to learn whether the manager deleted an
    // object or merely dropped it from a list.
    static inline int s_alive = 0;
    int needed = 2;
    int dragAdd = 0;
    // Returned by OnCreate. With 0 the shape refuses to be added once it is finished.
    int accept = 1;
    int prePos = 0, sized = 0, keys = 0, destroyed = 0;
    LQRect lastPos;

    explicit CTestShape(CLQGraphicObjectManager* manager, int points = 2) : CLQGraphicObjectBase(manager)
    {
        needed = points;
        SetShape(kTestKind);
        SetControlHandleCount(points);
        ++s_alive;
    }
    // A full copy, nested IDs included.
    CTestShape(CTestShape& other) : CLQGraphicObjectBase(other)
    {
        needed = other.needed;
        // The nested IDs are set here explicitly, because a clone must still name its children;
        // the copy test counts them afterwards.
        SetNestedIDs(other.GetNestedIDs());
        SetShape(kTestKind);
        SetControlHandleCount(needed);
        ++s_alive;
    }
    ~CTestShape() override { --s_alive; }

    void AddPoint(const LQPointF& p) override
    {
        // Two clicks on one pixel make no figure.
        if (GetPointCount() > 0 && GetPoint(GetPointCount() - 1) == p)
            return;
        // The shape finishes with the click that brings the count to the needed number, so a shape
        // of 10 points stays under creation however a test clicks fewer times. AddPoint_Manual on
        // its own appends without this check.
        AddPoint_Manual(p);
        if (GetPointCount() >= needed)
            SetFinished(1);
    }
    int DoDragAddPoint() override { return dragAdd; }
    int HitTest(LQRectF r) override
    {
        if (GetPointCount() == 0)
            return 0;
        // Points are stored in image coordinates and the rectangle arrives in canvas pixels, so
        // the points are scaled first.
        const float s = Scale();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int i = 0; i < GetPointCount(); ++i) {
            x0 = std::min(x0, GetPoint(i).X * s), x1 = std::max(x1, GetPoint(i).X * s);
            y0 = std::min(y0, GetPoint(i).Y * s), y1 = std::max(y1, GetPoint(i).Y * s);
        }
        // The comparisons include the edges, so a flat box still counts. The line from (10, 10) to
        // (40, 10) has no height, yet a rectangle with y from 5 to 15 meets it.
        return x1 >= r.X && x0 <= r.X + r.Width && y1 >= r.Y && y0 <= r.Y + r.Height;
    }
    // The caller owns the new shape.
    CLQGraphicObjectBase* GetClone() override { return new CTestShape(*this); }
    int OnCreate() override { return accept; }
    int OnDestroy() override
    {
        ++destroyed;
        return CLQGraphicObjectBase::OnDestroy();
    }
    // Counting here and in OnSize lets the drag test show that a move over several steps calls
    // these once and not per step.
    int OnPrePosChange() override { return ++prePos; }
    int OnPosChanged(LQRect r) override
    {
        lastPos = r;
        return 1;
    }
    int OnSize(int, int) override { return ++sized; }
    int OnKeyDown(UINT, UINT, UINT) override { return ++keys; }
    void PrepareDrawPath() override
    {
        if (!m_figurePath)
            return;
        // AddLine appends to the path, so without the reset a second call would draw the old
        // position as well. A single point gives no line and leaves the path empty.
        m_figurePath->Reset();
        const float s = Scale();
        for (int i = 0; i + 1 < GetPointCount(); ++i)
            m_figurePath->AddLine(GetPoint(i).X * s, GetPoint(i).Y * s, GetPoint(i + 1).X * s,
                                  GetPoint(i + 1).Y * s);
    }

private:
    float Scale() const
    {
        CLQGraphicObjectManager* m = GetGraphicManager();
        // A manager without a window, or no manager at all, means unscaled coordinates.
        return m && m->GetDisplayWnd() ? m->GetDisplayWnd()->GetScale() : 1.0f;
    }
};

// Creates test shapes by kind; points per shape and drag-adding are set for the next ones.
class CTestManager : public CLQGraphicObjectManager
{
public:
    // These settings are copied into a shape when it is created, so a change affects the next
    // shape and not the existing ones. Tests must set them before they start a creation.
    int points = 2;
    int dragAdd = 0;
    int accept = 1;
    bool* destroyedFlag = nullptr;
    ~CTestManager() override
    {
        if (destroyedFlag)
            *destroyedFlag = true;
    }
    CLQGraphicObjectBase* CreateObject(const CLQGUID& kind) override
    {
        // Other kinds go to the base class, so one manager can create test shapes and real lines
        // or polylines side by side.
        if (!(kind == kTestKind))
            return CLQGraphicObjectManager::CreateObject(kind);
        auto* shape = new CTestShape(this, points);
        shape->dragAdd = dragAdd;
        shape->accept = accept;
        return shape;
    }
    using CLQGraphicObjectManager::SelectObjects;
    CTestShape* Add(std::initializer_list<LQPointF> pts)
    {
        // This path skips clicks and notifications: the shape takes as many points as are given,
        // is marked finished, gets its path and is then handed to the manager, which owns it from
        // there.
        auto* shape = new CTestShape(this, static_cast<int>(pts.size()));
        for (const LQPointF& p : pts)
            shape->AddPoint_Manual(p);
        shape->SetFinished(1);
        shape->PrepareDrawPath();
        AddObject(shape);
        return shape;
    }
};

struct Note
{
    UINT message;
    // The pointers are good for comparing identity. After a deletion they must not be followed,
    // which is why IDs are recorded separately.
    std::vector<CLQGraphicObjectBase*> objects;
    std::vector<CLQGUID> ids;
    LPARAM lParam;
};

// Records each notification and reads its array during the call, as a receiver must.
class CReceiver : public CWnd
{
public:
    std::vector<Note> notes;
    std::function<void(const Note&)> during;

    // A window has to be created, since the notifications arrive as window messages.
    CReceiver() { Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message < LQGOM_CREATING || message > LQGOM_OVERLAPPED)
            return CWnd::WindowProc(message, wParam, lParam);
        Note n{message, {}, {}, lParam};
        // For a deletion wParam points to an array of IDs, and for the other messages in the range
        // to an array of objects. The cast has to match the message, as nothing in wParam itself
        // tells them apart.
        if (message == LQGOM_DELETED) {
            const auto* ids = reinterpret_cast<const CLQGUIDArray*>(wParam);
            for (int i = 0; i < ids->GetCount(); ++i)
                n.ids.push_back((*ids)[i]);
        } else {
            const auto* objects = reinterpret_cast<const CLQGraphicObjectPtrArray*>(wParam);
            for (INT_PTR i = 0; i < objects->GetCount(); ++i)
                n.objects.push_back((*objects)[i]);
        }
        notes.push_back(n);
        // The note is stored before the callback runs. A callback that calls the manager may
        // trigger another message and so another push_back, which can move the vector's contents,
        // so it has to read its note before it calls back.
        if (during)
            during(notes.back());
        return 0;
    }
    std::vector<UINT> Messages() const
    {
        std::vector<UINT> m;
        for (const Note& n : notes)
            m.push_back(n.message);
        return m;
    }
};

struct AppFirst
{
    // As a base class this is constructed before the fixture's members, so the application exists
    // when the first window member is created.
    AppFirst() { lqtest::TestApp(); }
};

// A manager on a shown display window of 200 x 200 client pixels over a 400 x 400 canvas, with a receiver.
struct ManagerOnDisplay : public ::testing::Test, AppFirst
{
    CWnd parent;
    // The order of the members matters: they are destroyed in reverse, so the receiver and the
    // manager go before the display window.
    CLQDisplayWnd wnd;
    CTestManager m;
    CReceiver receiver;

    ManagerOnDisplay()
    {
        parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 400, 400}, nullptr, 0);
        wnd.Create(&parent);
        wnd.MoveWindow(0, 0, 200, 200, FALSE);
        wnd.SetCanvasSize(LQSize(400, 400));
        wnd.AddGraphicManager(&m);
        wnd.SetActiveGraphicManager(0);
        wnd.SetActionMode(LQDWAM_CROSS);
        m.SetDisplayWnd(&wnd);
        m.SetMSGReceiveWnd(&receiver);
    }
    ~ManagerOnDisplay() override
    {
        m.RemoveAll();
        // The window holds a pointer to the manager and lives longer than it, so the manager has
        // to be taken out here.
        wnd.RemoveGraphicManager(&m);
    }
    void Click(const LQPointF& p, UINT flags = 0)
    {
        m.OnLButtonDown(flags | MK_LBUTTON, p);
        // On release the flags no longer include the left button, just as in a real mouse message.
        m.OnLButtonUp(flags, p);
    }
    void Drag(const LQPointF& from, std::initializer_list<LQPointF> via, UINT flags = 0)
    {
        m.OnLButtonDown(flags | MK_LBUTTON, from);
        LQPointF last = from;
        for (const LQPointF& p : via) {
            m.OnMouseMove(flags | MK_LBUTTON, p);
            last = p;
        }
        // The button is released at the last position of the drag, so the release adds no further
        // movement.
        m.OnLButtonUp(flags, last);
    }
    std::vector<CLQGraphicObjectBase*> Selection()
    {
        std::vector<CLQGraphicObjectBase*> s;
        for (int i = 0; i < m.GetSelectedObjectCount(); ++i)
            s.push_back(m.GetSelectedObject(i));
        return s;
    }
};

using V = std::vector<UINT>;
using Objects = std::vector<CLQGraphicObjectBase*>;

} // namespace

TEST_F(ManagerOnDisplay, CreationRunsFromFirstClickToTheNextObjectOfTheKind)
{
    CLQGraphicObjectBase* first = m.SetCreatingGraphicObjectShape(kTestKind);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m.GetState(), LQGOM_STATE_CREATING);
    EXPECT_EQ(m.GetCreatingGraphicObjectShape(), CLQGUID(kTestKind));
    EXPECT_EQ(first->IsFinished(), 0);

    // Two clicks on one pixel leave the figure unfinished.
    Click(LQPointF(10, 10));
    // The shape ignores this repeated point, so after two clicks it still has one point and the
    // manager keeps it under creation.
    Click(LQPointF(10, 10));
    EXPECT_EQ(m.GetCreatingGraphicObject(), first);
    EXPECT_EQ(m.GetObjectCount(1), 0);
    Click(LQPointF(30, 10));
    EXPECT_EQ(m.GetObjectCount(1), 1);
    EXPECT_EQ(m.GetObject(0), first);
    EXPECT_EQ(m.IsModified(), 1);

    // Without selection-after-creating the next object of the kind starts at once.
    CLQGraphicObjectBase* next = m.GetCreatingGraphicObject();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(m.GetState(), LQGOM_STATE_CREATING);
    // Switching to selection cancels it before the state changes.
    m.SetState(LQGOM_STATE_SELECT_EDIT);
    EXPECT_EQ(m.GetState(), LQGOM_STATE_SELECT_EDIT);
    EXPECT_EQ(m.GetCreatingGraphicObject(), nullptr);

    // The third message announces the second shape, which the manager started by itself after the
    // first one was created.
    EXPECT_EQ(receiver.Messages(),
              (V{LQGOM_CREATING, LQGOM_CREATED, LQGOM_CREATING, LQGOM_CREATE_CANCELLED}));
    EXPECT_EQ(receiver.notes[0].objects, Objects{first});
    EXPECT_EQ(receiver.notes[1].objects, Objects{first});
    EXPECT_EQ(receiver.notes[3].objects, Objects{next});

    // With it, a finished creation returns to selecting; an unknown kind gives null and stays creating.
    receiver.notes.clear();
    m.SetSelectionAfterCreating(1);
    m.SetCreatingGraphicObjectShape(kTestKind);
    Click(LQPointF(50, 50));
    Click(LQPointF(60, 60));
    EXPECT_EQ(m.GetState(), LQGOM_STATE_SELECT_EDIT);
    EXPECT_EQ(receiver.Messages(), (V{LQGOM_CREATING, LQGOM_CREATED}));
    EXPECT_EQ(m.SetCreatingGraphicObjectShape(CLQGUID(1)), nullptr);
    EXPECT_EQ(m.GetState(), LQGOM_STATE_CREATING);
}

TEST_F(ManagerOnDisplay, ARefusedObjectIsDroppedWithoutCreatedNotification)
{
    m.accept = 0;
    m.SetSelectionAfterCreating(1);
    // Taken before the creation starts, so an equal count afterwards means that the refused shape
    // was deleted and no successor was made.
    const int alive = CTestShape::s_alive;
    m.SetCreatingGraphicObjectShape(kTestKind);
    Click(LQPointF(10, 10));
    Click(LQPointF(20, 10));
    EXPECT_EQ(m.GetObjectCount(1), 0);
    EXPECT_EQ(CTestShape::s_alive, alive);
    EXPECT_EQ(m.GetState(), LQGOM_STATE_SELECT_EDIT);
    EXPECT_EQ(m.GetCreatingGraphicObject(), nullptr);
    EXPECT_EQ(receiver.Messages(), V{LQGOM_CREATING});
}

TEST_F(ManagerOnDisplay, RightButtonFinishesRemovesTheLastPointOrCancels)
{
    struct Case
    {
        int dragAdd;
        int clicks;
        int pointsAfter; // -1: cancelled
    };
    // A drag-adding figure loses its last point while it has two; with one, or without drag-adding, the
    // creation is cancelled.
    for (const Case c : {Case{1, 1, -1}, Case{1, 2, 1}, Case{1, 3, 2}, Case{0, 2, -1}}) {
        SCOPED_TRACE(c.clicks);
        receiver.notes.clear();
        // Ten points are more than any case clicks, so the shape can't finish by itself before the
        // right button is pressed.
        m.points = 10;
        m.dragAdd = c.dragAdd;
        CLQGraphicObjectBase* o = m.SetCreatingGraphicObjectShape(kTestKind);
        for (int i = 0; i < c.clicks; ++i)
            Click(LQPointF(10.0f + 10.0f * i, 10.0f));
        m.OnRButtonDown(MK_RBUTTON, LQPointF(50, 50));
        if (c.pointsAfter < 0) {
            EXPECT_EQ(m.GetCreatingGraphicObject(), nullptr);
            // A cancelled creation ends in the state without an action, not in selecting.
            EXPECT_EQ(m.GetState(), LQGOM_STATE_NONE);
            EXPECT_EQ(receiver.Messages(), (V{LQGOM_CREATING, LQGOM_CREATE_CANCELLED}));
        } else {
            ASSERT_EQ(m.GetCreatingGraphicObject(), o);
            EXPECT_EQ(o->GetPointCount(), c.pointsAfter);
        }
        // Cases that keep the shape would otherwise carry it, and its message, into the next pass.
        m.CancelCreatingObject();
    }
    // A figure its own right-button handler finished is added.
    struct CFinishOnRight : CTestShape
    {
        using CTestShape::CTestShape;
        int OnRButtonDown(UINT, LQPointF) override
        {
            SetFinished(1);
            return 1;
        }
    };
    struct CManager : CTestManager
    {
        CLQGraphicObjectBase* CreateObject(const CLQGUID&) override { return new CFinishOnRight(this, 10); }
    } rightManager;
    rightManager.SetCreatingGraphicObjectShape(kTestKind);
    rightManager.OnLButtonDown(MK_LBUTTON, LQPointF(1, 1));
    rightManager.OnRButtonDown(MK_RBUTTON, LQPointF(2, 2));
    // The shape has one of its ten points, so it was added because its own handler marked it
    // finished. This manager has neither window nor receiver and still works.
    EXPECT_EQ(rightManager.GetObjectCount(1), 1);
    rightManager.RemoveAll();
}

TEST_F(ManagerOnDisplay, ClickSelectsTheTopmostEmptySpaceStartsARubberBand)
{
    CTestShape* a = m.Add({LQPointF(10, 10), LQPointF(40, 10)});
    CTestShape* b = m.Add({LQPointF(10, 12), LQPointF(40, 12)}); // on top of a
    // The click at y = 11 lies within reach of both lines, at 10 and 12. The later added one wins.
    Click(LQPointF(20, 11));
    EXPECT_EQ(Selection(), Objects{b});
    EXPECT_EQ(b->IsSelected(), 1);
    EXPECT_EQ(a->IsSelected(), 0);
    EXPECT_EQ(receiver.Messages(), V{LQGOM_SELECTED});

    // A click on the selection changes nothing and, without a move, reports no end of a move.
    receiver.notes.clear();
    Click(LQPointF(25, 11));
    EXPECT_EQ(Selection(), Objects{b});
    EXPECT_TRUE(receiver.notes.empty());

    // Empty space: the selection goes, a rubber band starts; released unmoved it selects nothing.
    m.OnLButtonDown(MK_LBUTTON, LQPointF(100, 100));
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(m.IsRubberBand(), 1);
    EXPECT_EQ(m.GetTrackerStartPoint(), LQPointF(100, 100));
    m.OnLButtonUp(0, LQPointF(100, 100));
    EXPECT_EQ(m.IsRubberBand(), 0);
    EXPECT_EQ(receiver.Messages(), V{LQGOM_UNSELECTED});
    EXPECT_EQ(receiver.notes[0].objects, Objects{b});
}

TEST_F(ManagerOnDisplay, RubberBandSelectsTopLevelObjectsAndTogglesWithCtrl)
{
    CTestShape* a = m.Add({LQPointF(10, 10), LQPointF(20, 20)});
    CTestShape* b = m.Add({LQPointF(50, 50), LQPointF(60, 60)});
    CTestShape* far = m.Add({LQPointF(150, 150), LQPointF(160, 160)});
    CTestShape* child = m.Add({LQPointF(12, 12), LQPointF(14, 14)});
    // Only the child names its parent here; the parent's own list stays empty. That is why a later
    // click on the parent selects it alone, while the band picks up the child because it lies
    // inside.
    child->SetParentID(a->GetID());
    Drag(LQPointF(0, 0), {LQPointF(30, 30), LQPointF(70, 70)});
    EXPECT_EQ(m.GetTrackerEndPoint(), LQPointF(70, 70));
    // Top-level objects from the last to the first, then the nested one, which stays unmarked.
    EXPECT_EQ(Selection(), (Objects{b, a, child}));
    EXPECT_EQ(child->IsSelected(), 0);
    EXPECT_EQ(receiver.Messages(), V{LQGOM_SELECTED});
    EXPECT_EQ(far->IsSelected(), 0);

    // With Ctrl a band over part of the selection deselects what it holds there and selects the rest.
    m.UnSelectObjects();
    receiver.notes.clear();
    Click(LQPointF(20, 20));
    ASSERT_EQ(Selection(), Objects{a});
    receiver.notes.clear();
    // The band covers a, which is selected, and b and far, which are not. The deselection is
    // reported before the new selection.
    Drag(LQPointF(0, 0), {LQPointF(5, 5), LQPointF(170, 170)}, MK_CONTROL);
    EXPECT_EQ(a->IsSelected(), 0);
    EXPECT_EQ(b->IsSelected(), 1);
    EXPECT_EQ(far->IsSelected(), 1);
    EXPECT_EQ(receiver.Messages(), (V{LQGOM_UNSELECTED, LQGOM_SELECTED}));
}

TEST_F(ManagerOnDisplay, CtrlAndControlKeyOffToggleOneObjectAndOfferOverlappingOnes)
{
    CTestShape* a = m.Add({LQPointF(10, 10), LQPointF(40, 10)});
    CTestShape* b = m.Add({LQPointF(10, 12), LQPointF(40, 12)});
    CTestShape* lone = m.Add({LQPointF(100, 100), LQPointF(120, 100)});
    struct Case
    {
        int useControlKey;
        UINT flags;
    };
    // Both cases must toggle: Ctrl held while the manager uses the key, and no key at all once the
    // manager is told not to use it.
    for (const Case c : {Case{1, MK_CONTROL}, Case{0, 0}}) {
        SCOPED_TRACE(c.useControlKey);
        m.SetUseControlKey(c.useControlKey);
        receiver.notes.clear();
        Click(LQPointF(110, 100), c.flags);
        EXPECT_EQ(Selection(), Objects{lone});
        Click(LQPointF(110, 100), c.flags);
        EXPECT_TRUE(Selection().empty());
        EXPECT_EQ(receiver.Messages(), (V{LQGOM_SELECTED, LQGOM_UNSELECTED}));

        // Overlapping objects: 0x609 only with both menu flags.
        receiver.notes.clear();
        for (const auto& flags : {std::pair{1, 0}, std::pair{0, 1}}) {
            m.SetUseOverlappedMenu(flags.first, flags.second);
            Click(LQPointF(20, 11), c.flags);
        }
        // With just one of the two flags, a click on overlapping objects neither asks the receiver
        // nor changes the selection.
        EXPECT_TRUE(receiver.notes.empty());
        m.SetUseOverlappedMenu(1, 1);
        Click(LQPointF(20, 11), c.flags);
        ASSERT_EQ(receiver.Messages(), V{LQGOM_OVERLAPPED});
        EXPECT_EQ(receiver.notes[0].objects, (Objects{b, a}));
        // The receiver's choice toggles that object and empties the list.
        m.ToggleOverlappedObjectSelectState(1);
        EXPECT_EQ(Selection(), Objects{a});
        EXPECT_EQ(m.GetOverlappedObjectList().GetCount(), 0);
        // The list is empty by now, so index 5 matches nothing and must be ignored. The pointer
        // overload on the next line needs no list and takes a out of the selection again.
        m.ToggleOverlappedObjectSelectState(5);
        m.ToggleOverlappedObjectSelectState(a);
        EXPECT_TRUE(Selection().empty());
        m.SetUseOverlappedMenu(0, 0);
    }
}

TEST_F(ManagerOnDisplay, DraggingMovesTheFreeSelectionAndReportsOnceAtStartAndOnceAtEnd)
{
    CTestShape* a = m.Add({LQPointF(10, 10), LQPointF(20, 10)});
    CTestShape* fixed = m.Add({LQPointF(10, 50), LQPointF(20, 50)});
    CLQGraphicObjectLineProperty property;
    property.SetFixed(1);
    fixed->SetObjectProperty(&property);
    CLQGUIDArray ids;
    ids.Add(a->GetID());
    ids.Add(fixed->GetID());
    m.SelectObjects(ids);
    EXPECT_TRUE(receiver.notes.empty());
    // Adding the shapes has already set this flag, so it is cleared to show that the drag sets it
    // again.
    m.SetModified(0);

    // The steps are (2, 1), (3, 2) and (5, 2), together (10, 5), which takes the first point from
    // (10, 10) to (20, 15). Three moves still give a single start and a single end message.
    Drag(LQPointF(15, 10), {LQPointF(17, 11), LQPointF(20, 13), LQPointF(25, 15)});
    EXPECT_EQ(a->GetPoint(0), LQPointF(20, 15));
    EXPECT_EQ(fixed->GetPoint(0), LQPointF(10, 50));
    EXPECT_EQ(receiver.Messages(), (V{LQGOM_MOVING, LQGOM_MOVED}));
    // The message lists the whole selection, including the fixed shape that does not move.
    EXPECT_EQ(receiver.notes[0].objects, (Objects{a, fixed}));
    EXPECT_EQ(a->prePos, 1);
    EXPECT_EQ(a->sized, 1);
    EXPECT_EQ(a->lastPos, LQRect(20, 15, 10, 0));
    EXPECT_EQ(m.IsModified(), 1);

    // MoveObjects moves every selected object and says nothing.
    receiver.notes.clear();
    m.MoveObjects(LQPointF(1, 1));
    EXPECT_EQ(a->GetPoint(0), LQPointF(21, 16));
    EXPECT_TRUE(receiver.notes.empty());
}

TEST_F(ManagerOnDisplay, AGrabbedHandleReshapesOneObjectUnlessItIsFixed)
{
    CTestShape* a = m.Add({LQPointF(10, 10), LQPointF(40, 10)});
    // Handles can be grabbed on a selected object, so this click in the middle of the line has to
    // come before the drag from its end.
    Click(LQPointF(25, 10));
    ASSERT_EQ(Selection(), Objects{a});
    receiver.notes.clear();
    // The press on handle 1 grabs it; moves drag that point alone.
    Drag(LQPointF(40, 10), {LQPointF(45, 12), LQPointF(50, 20)});
    EXPECT_EQ(a->GetPoint(0), LQPointF(10, 10));
    EXPECT_EQ(a->GetPoint(1), LQPointF(50, 20));
    EXPECT_EQ(receiver.Messages(), (V{LQGOM_MOVING, LQGOM_MOVED}));

    // Fixed: the handle stays and the last point is not updated, so the next free move counts from the press.
    CLQGraphicObjectLineProperty property;
    property.SetFixed(1);
    a->SetObjectProperty(&property);
    m.OnLButtonDown(MK_LBUTTON, LQPointF(50, 20));
    m.OnMouseMove(MK_LBUTTON, LQPointF(55, 20));
    EXPECT_EQ(a->GetPoint(1), LQPointF(50, 20));
    a->GetObjectProperty()->SetFixed(0);
    m.OnMouseMove(MK_LBUTTON, LQPointF(56, 20));
    // If the refused move had updated the last position, this step would count 1 from x = 55 and
    // end at 51. Counted from the press at 50 it is 6, which gives 56.
    EXPECT_EQ(a->GetPoint(1), LQPointF(56, 20));
    m.OnLButtonUp(0, LQPointF(56, 20));
}

TEST_F(ManagerOnDisplay, DeletionNotifiesWithTheIdsAndReleasesExternalObjects)
{
    CTestShape* a = m.Add({LQPointF(10, 10), LQPointF(20, 10)});
    CTestShape* b = m.Add({LQPointF(50, 50), LQPointF(60, 50)});
    const CLQGUID aId = a->GetID(), bId = b->GetID();

    m.SetModified(0);
    m.DeleteObject(CLQGUID(1));
    // An ID that matches no object still marks the manager as modified, although nothing is
    // removed and no message is sent.
    EXPECT_EQ(m.IsModified(), 1);
    EXPECT_EQ(m.GetObjectCount(1), 2);
    EXPECT_TRUE(receiver.notes.empty());

    // The selection: 0x602 with it first, then 0x603 for each, read during the call.
    CLQGUIDArray ids;
    ids.Add(aId);
    ids.Add(bId);
    m.SelectObjects(ids);
    std::vector<int> countDuring;
    receiver.during = [&](const Note&) { countDuring.push_back(m.GetObjectCount(1)); };
    m.DeleteSelectedObjects();
    ASSERT_EQ(receiver.Messages(), (V{LQGOM_DELETED_SELECTED, LQGOM_DELETED, LQGOM_DELETED}));
    EXPECT_EQ(receiver.notes[0].objects.size(), 2u);
    EXPECT_EQ(receiver.notes[1].ids, std::vector<CLQGUID>{bId});
    EXPECT_EQ(receiver.notes[2].ids, std::vector<CLQGUID>{aId});
    // The selection message comes while both objects are still in the list. Each single deletion
    // is reported after its object has left, so the receiver then sees 1 and 0.
    EXPECT_EQ(countDuring, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(m.GetSelectedObjectCount(), 0);
    // The callback is removed so that the deletions below don't add to the counts.
    receiver.during = nullptr;

    // An external-delete parent leaves the list with its nested objects deleted and stays the owner's.
    CTestShape external(&m);
    external.AddPoint_Manual(LQPointF(1, 1));
    // This shape lives on the stack, so the flag has to be set before the manager could delete it.
    // Deleting it with the heap would end the program.
    external.SetExternalDelete(1);
    m.AddObject(&external);
    CTestShape* nested = m.Add({LQPointF(2, 2), LQPointF(3, 3)});
    nested->SetParentID(external.GetID());
    const CLQGUID nestedId = nested->GetID();
    external.AddNestedID(nestedId);
    receiver.notes.clear();
    m.DeleteObject(external.GetID());
    EXPECT_EQ(m.GetObjectCount(1), 0);
    // Reading a point after the deletion shows that the shape itself is still alive.
    EXPECT_EQ(external.GetPoint(0), LQPointF(1, 1));
    EXPECT_EQ(receiver.Messages(), (V{LQGOM_DELETED, LQGOM_DELETED}));
    EXPECT_EQ(receiver.notes[0].ids, std::vector<CLQGUID>{nestedId});
}

TEST_F(ManagerOnDisplay, DeleteAllObjectsTakesNestedOnesWithTheirParents)
{
    CTestShape* parentShape = m.Add({LQPointF(10, 10), LQPointF(20, 10)});
    CTestShape* nested = m.Add({LQPointF(12, 12), LQPointF(14, 12)});
    nested->SetParentID(parentShape->GetID());
    // The link has two sides, the parent's ID in the child and the child's ID in the parent. Both
    // have to be set for the child to follow its parent here.
    parentShape->AddNestedID(nested->GetID());
    CTestShape* orphan = m.Add({LQPointF(30, 30), LQPointF(40, 30)});
    orphan->SetParentID(CLQGUID(1)); // names no object here
    Click(LQPointF(15, 10));
    const int alive = CTestShape::s_alive;
    receiver.notes.clear();
    m.DeleteAllObjects();
    EXPECT_EQ(m.GetObjectCount(1), 0);
    // Three shapes and three messages: the nested one goes exactly once, although it is reachable
    // both through its parent and through the manager's list, and the orphan is not left behind.
    EXPECT_EQ(CTestShape::s_alive, alive - 3);
    EXPECT_EQ(receiver.Messages(), (V{LQGOM_UNSELECTED, LQGOM_DELETED, LQGOM_DELETED, LQGOM_DELETED}));
}

TEST_F(ManagerOnDisplay, RemoveAllKeepsExternalObjectsClearsTheListsAndStaysUsable)
{
    auto* external = new CTestShape(&m, 1);
    external->AddPoint_Manual(LQPointF(1, 1));
    external->SetFinished(1);
    external->SetExternalDelete(1);
    m.AddObject(external);
    CTestShape* owned = m.Add({LQPointF(10, 10), LQPointF(20, 10)});
    CTestShape* nested = m.Add({LQPointF(12, 12), LQPointF(14, 12)});
    nested->SetParentID(owned->GetID());
    owned->AddNestedID(nested->GetID());
    Click(LQPointF(15, 10));
    m.SetCreatingGraphicObjectShape(kTestKind);
    m.SetState(LQGOM_STATE_SELECT_EDIT);
    // The Ctrl click fills the list of overlapped objects, even with a single candidate, so that
    // RemoveAll has something to clear there.
    Click(LQPointF(1, 1), MK_CONTROL);
    ASSERT_EQ(m.GetOverlappedObjectList().GetCount(), 1);
    m.SetCreatingGraphicObjectShape(kTestKind);
    // Four shapes of this test are alive: the external one, the owned one, its nested one and the
    // one under creation. RemoveAll deletes three of them, and RemoveExternalAll takes the last.
    const int alive = CTestShape::s_alive;
    receiver.notes.clear();

    m.RemoveAll();
    EXPECT_EQ(m.GetDisplayWnd(), nullptr);
    EXPECT_EQ(m.GetObjectCount(1), 1);
    EXPECT_EQ(m.GetObject(0), external);
    EXPECT_EQ(m.GetSelectedObjectCount(), 0);
    EXPECT_EQ(m.GetOverlappedObjectList().GetCount(), 0);
    EXPECT_EQ(m.GetCreatingGraphicObject(), nullptr);
    EXPECT_EQ(CTestShape::s_alive, alive - 3);
    EXPECT_TRUE(receiver.notes.empty());

    // Still usable: a rubber band is drawn with the tracker pen.
    m.SetDisplayWnd(&wnd);
    m.SetState(LQGOM_STATE_SELECT_EDIT);
    // High quality would smooth the line and mix its colour with the white background, and the
    // exact comparison below would fail.
    m.SetDisplayQualityHigh(0);
    m.OnLButtonDown(MK_LBUTTON, LQPointF(100, 100));
    m.OnMouseMove(MK_LBUTTON, LQPointF(120, 120));
    ASSERT_EQ(m.IsRubberBand(), 1);
    MemoryDc buffer(200, 200);
    const RECT all{0, 0, 200, 200};
    FillSolidRect(buffer.dc, &all, RGB(255, 255, 255));
    {
        Gdiplus::Graphics g(buffer.dc);
        m.Draw(g, -1);
    }
    EXPECT_EQ(buffer.At(101, 100), 0x646464u); // the dashed top edge
    EXPECT_EQ(buffer.At(110, 110), 0xFFFFFFu);
    m.OnLButtonUp(0, LQPointF(120, 120));
    m.RemoveExternalAll();
    EXPECT_EQ(m.GetObjectCount(1), 0);
    EXPECT_EQ(CTestShape::s_alive, alive - 4);
}

TEST_F(ManagerOnDisplay, NotificationsRunUnderThePaintLockAndMayCallBack)
{
    std::atomic<bool> acquired{false};
    std::thread other;
    bool lockedDuring = false;
    receiver.during = [&](const Note& n) {
        // The deletion at the end of this callback sends a message that enters it again. Without
        // this test the nested call would assign to a thread that is still joinable, which
        // terminates the program.
        if (n.message != LQGOM_CREATED)
            return;
        // The lock can be taken again by the thread that holds it, so the check needs a second
        // thread. If that thread is still waiting after 50 milliseconds, the notification runs
        // under the lock.
        other = std::thread([&] {
            wnd.GetPaintCriticalSection().Lock();
            acquired = true;
            wnd.GetPaintCriticalSection().Unlock();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lockedDuring = !acquired;
        // Back into the manager from inside the call: the lock is re-entrant.
        m.DeleteObject(n.objects[0]->GetID());
    };
    // Without this the manager would start another shape right after the first, and one more
    // message would follow.
    m.SetSelectionAfterCreating(1);
    m.SetCreatingGraphicObjectShape(kTestKind);
    Click(LQPointF(10, 10));
    Click(LQPointF(20, 10));
    // The second thread gets the lock once the click has returned and released it, so the join
    // also proves that the lock was not kept.
    other.join();
    EXPECT_TRUE(lockedDuring);
    EXPECT_TRUE(acquired);
    EXPECT_EQ(m.GetObjectCount(1), 0);
    EXPECT_EQ(receiver.Messages(), (V{LQGOM_CREATING, LQGOM_CREATED, LQGOM_DELETED}));
}

TEST_F(ManagerOnDisplay, LookupsKeysAndDoubleClicksReachTheSelection)
{
    CTestShape* a = m.Add({LQPointF(10, 10), LQPointF(20, 10)});
    CTestShape* b = m.Add({LQPointF(50, 50), LQPointF(60, 50)});
    EXPECT_THROW(m.GetObject(2), CInvalidArgException);
    EXPECT_THROW(m.GetObject(-1), CInvalidArgException);
    // Outside the range this returns null, whereas GetObject throws for both a negative index and
    // one past the end.
    EXPECT_EQ(m.GetSelectedObject(0), nullptr);
    EXPECT_EQ(m.FindObject(b->GetID()), b);
    EXPECT_EQ(m.FindObject(CLQGUID(1)), nullptr);
    CLQGraphicObjectPtrArray all;
    EXPECT_EQ(m.GetObjectsInArea(LQRectF(0, 0, 400, 400), all, 0), 2);
    EXPECT_EQ(all[0], b); // topmost first

    CLQGUIDArray ids;
    ids.Add(a->GetID());
    m.SelectObjects(ids);
    m.OnKeyDown(VK_DELETE, 1, 0);
    EXPECT_EQ(a->keys, 1);
    // Keys go to the selected shape and not to the other one.
    EXPECT_EQ(b->keys, 0);
}

TEST_F(ManagerOnDisplay, CanvasImageFramesTheObjectsOnWhite)
{
    CTestShape* a = m.Add({LQPointF(100, 100), LQPointF(200, 100), LQPointF(200, 150)});
    CLQGraphicObjectLineProperty property;
    property.SetLineColor(Gdiplus::Color(255, 255, 0, 0));
    property.SetLineWeight(1.0f);
    a->SetObjectProperty(&property);
    // The zoom differs from the scale that the image needs, so the later comparison shows that
    // rendering puts the window's scale back.
    wnd.Zoom(3.0f);
    a->PrepareDrawPath();
    const float scale = wnd.GetScale();

    CLQImage image;
    // Bounds 100 x 50 at c = 200 / 100: 210 x 110 with a 5-pixel margin.
    ASSERT_EQ(m.GetCanvasImage(image, LQSizeF(200, 400)), 1);
    EXPECT_EQ(image.Width(), 210);
    EXPECT_EQ(image.Height(), 110);
    EXPECT_EQ(image.GetColorModel(), 155);
    EXPECT_EQ(wnd.GetScale(), scale);
    auto at = [&](int x, int y) {
        // A pixel takes four bytes in the order blue, green, red, so the bytes are swapped into
        // the usual 0xRRGGBB form.
        const BYTE* p = image.GetLine(y) + x * 4;
        return (DWORD(p[2]) << 16) | (DWORD(p[1]) << 8) | p[0];
    };
    EXPECT_EQ(at(2, 2), 0xFFFFFFu);
    EXPECT_EQ(at(100, 55), 0xFFFFFFu);
    EXPECT_EQ(at(100, 5) & 0xFF0000, 0xFF0000u); // the top edge, red
    // White has full red too, so the previous check alone would also pass on an empty background.
    EXPECT_NE(at(100, 5), 0xFFFFFFu);

    HBITMAP bitmap = nullptr;
    ASSERT_EQ(m.GetCanvasHBITMAP(bitmap, LQSizeF(0, 0)), 1);
    BITMAP bm{};
    GetObjectA(bitmap, sizeof(bm), &bm);
    // A size of zero sets no limit, and the result corresponds to a factor of 10: 100 * 10 + 10
    // and 50 * 10 + 10.
    EXPECT_EQ(bm.bmWidth, 1010);
    EXPECT_EQ(std::abs(bm.bmHeight), 510);
    // The bitmap handle belongs to the caller, who has to free it.
    DeleteObject(bitmap);

    // A size past the bitmap limit fails instead of allocating.
    EXPECT_EQ(m.GetCanvasImage(image, LQSizeF(1e6f, 1e6f)), 0);

    // Hidden: success without an image; no window, or bounds of no extent: failure.
    CLQImage none;
    m.SetShow(0);
    EXPECT_EQ(m.GetCanvasImage(none, LQSizeF(0, 0)), 1);
    EXPECT_EQ(none.Width(), 0);
    // While hidden this variant reports failure, because it has no bitmap to return, whereas the
    // image variant reports success and leaves the image empty.
    EXPECT_EQ(m.GetCanvasHBITMAP(bitmap, LQSizeF(0, 0)), 0);
    m.SetShow(1);
    CTestManager empty;
    EXPECT_EQ(empty.GetCanvasImage(none, LQSizeF(0, 0)), 0);
    CTestManager dot;
    dot.SetDisplayWnd(&wnd);
    // A single point has bounds without width or height, from which no scale can be derived.
    dot.Add({LQPointF(5, 5)});
    EXPECT_EQ(dot.GetCanvasImage(none, LQSizeF(0, 0)), 0);
    dot.RemoveAll();
}

TEST_F(ManagerOnDisplay, CopiesCloneFinishedObjectsSelectionAndNesting)
{
    CTestShape* a = m.Add({LQPointF(10, 10), LQPointF(20, 10)});
    CTestShape* nested = m.Add({LQPointF(12, 12), LQPointF(14, 12)});
    nested->SetParentID(a->GetID());
    a->AddNestedID(nested->GetID());
    Click(LQPointF(15, 10));

    CTestManager copy;
    // The cast selects the assignment of the base class, so the objects and the selection are
    // copied and the settings of the test manager stay as they are.
    static_cast<CLQGraphicObjectManager&>(copy) = m;
    ASSERT_EQ(copy.GetObjectCount(1), 2);
    // The clone keeps the ID of its original, so IDs are unique within a manager but not across
    // copies. The manager pointer, in contrast, is changed to the new owner.
    EXPECT_EQ(copy.GetObject(0)->GetID(), a->GetID());
    EXPECT_EQ(copy.GetObject(0)->GetGraphicManager(), &copy);
    // The nested object was selected with its parent, so its clone is too.
    ASSERT_EQ(copy.GetSelectedObjectCount(), 2);
    EXPECT_EQ(copy.GetSelectedObject(0), copy.GetObject(0));
    EXPECT_EQ(copy.GetObject(0)->GetNestedObjects().GetCount(), 1);

    CTestManager target;
    EXPECT_EQ(m.CloneObjects(nullptr), 0);
    EXPECT_EQ(m.CloneObjects(&target), 1);
    ASSERT_EQ(target.GetObjectCount(1), 2);
    // Parent and child refer to each other by ID, so the relation has to hold again among the
    // clones in the target.
    EXPECT_EQ(target.GetObject(1)->GetParentID(), target.GetObject(0)->GetID());
    EXPECT_EQ(target.GetObject(0)->GetNestedIDs().GetCount(), 1);
    EXPECT_EQ(target.GetObject(1)->GetGraphicManager(), &target);
    copy.RemoveAll();
    target.RemoveAll();
}

TEST_F(ManagerOnDisplay, ThroughTheWindowAtZoomTwoPointsAreTheImagePixelsUnderTheMouse)
{
    wnd.Zoom(2.0f);
    wnd.ScrollToPosition(POINT{0, 0});
    m.SetSelectionAfterCreating(1);
    m.SetCreatingGraphicObjectShape(LQGUID_GRAPHIC_LINE);
    // Odd window pixels don't divide evenly by the zoom of 2, so the expected points are taken
    // from the window's own mapping and not computed here.
    const QPoint p1(21, 31), p2(81, 61);
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::NoModifier, p1);
    // A second click on the same pixel leaves the line unfinished.
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::NoModifier, p1);
    EXPECT_EQ(m.GetObjectCount(1), 0);
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::NoModifier, p2);
    ASSERT_EQ(m.GetObjectCount(1), 1);
    CLQGraphicObjectBase* line = m.GetObject(0);
    const LQPoint i1 = wnd.MapToBuffer(LQPoint(p1.x(), p1.y()), 0),
                  i2 = wnd.MapToBuffer(LQPoint(p2.x(), p2.y()), 0);
    EXPECT_EQ(line->GetPoint(0), LQPointF(float(i1.X), float(i1.Y)));
    EXPECT_EQ(line->GetPoint(1), LQPointF(float(i2.X), float(i2.Y)));

    // Select it, then drag it by 20 window pixels: 10 image pixels.
    const LQPoint mid = wnd.MapToWindow(LQPoint((i1.X + i2.X) / 2, (i1.Y + i2.Y) / 2));
    // The press lies one window pixel beside the line, within reach of the hit test and far from
    // the handles at both ends, so the drag moves the whole line.
    const QPoint grab(mid.X, mid.Y + 1);
    QTest::mouseClick(&wnd, Qt::LeftButton, Qt::NoModifier, grab);
    ASSERT_EQ(m.GetSelectedObjectCount(), 1);
    receiver.notes.clear();
    QTest::mousePress(&wnd, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(&wnd, grab + QPoint(10, 0));
    QTest::mouseMove(&wnd, grab + QPoint(20, 0));
    QTest::mouseRelease(&wnd, Qt::LeftButton, Qt::NoModifier, grab + QPoint(20, 0));
    // Twenty window pixels at zoom 2 are 10 image pixels. The two moves of 10 must add up without
    // loss.
    EXPECT_EQ(line->GetPoint(0), LQPointF(float(i1.X + 10), float(i1.Y)));
    EXPECT_EQ(receiver.Messages(), (V{LQGOM_MOVING, LQGOM_MOVED}));
}

TEST_F(ManagerOnDisplay, APolylineEndsWithTheRightButtonOrLosesItsLastPoint)
{
    struct Case
    {
        int clicks;
        int points; // after one right click
        bool finished;
    };
    // With two clicks the right button adds its own position as the third point and finishes. With
    // three clicks the count stays at 3, and with one the polyline can't be finished and keeps its
    // first point.
    for (const Case c : {Case{2, 3, true}, Case{3, 3, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(c.clicks);
        m.SetSelectionAfterCreating(1);
        CLQGraphicObjectBase* o = m.SetCreatingGraphicObjectShape(LQGUID_GRAPHIC_POLYLINE);
        ASSERT_NE(o, nullptr);
        for (int i = 0; i < c.clicks; ++i)
            Click(LQPointF(10.0f + 20.0f * i, 10.0f + 5.0f * i));
        receiver.notes.clear();
        m.OnRButtonDown(MK_RBUTTON, LQPointF(90, 40));
        EXPECT_EQ(o->GetPointCount(), c.points);
        if (c.finished) {
            EXPECT_EQ(m.GetObject(m.GetObjectCount(1) - 1), o);
            // The third click lies at 10 + 20 * 2 = 50 and 10 + 5 * 2 = 20, so with three clicks
            // the position of the right button is not taken over.
            EXPECT_EQ(o->GetPoint(2), c.clicks == 2 ? LQPointF(90, 40) : LQPointF(50, 20));
            EXPECT_EQ(receiver.Messages(), V{LQGOM_CREATED});
        } else {
            // One point left: the next right click cancels.
            EXPECT_EQ(m.GetCreatingGraphicObject(), o);
            m.OnRButtonDown(MK_RBUTTON, LQPointF(90, 40));
            EXPECT_EQ(m.GetCreatingGraphicObject(), nullptr);
            EXPECT_EQ(receiver.Messages(), V{LQGOM_CREATE_CANCELLED});
        }
    }
}

TEST(CLQGraphicObjectManager, KindsCreateTheirShapesAndDerivedManagersDieThroughTheBase)
{
    lqtest::TestApp();
    CLQGraphicObjectManager m;
    for (const GUID& kind :
         {LQGUID_GRAPHIC_POINT, LQGUID_GRAPHIC_LINE, LQGUID_GRAPHIC_POLYLINE, LQGUID_GRAPHIC_POLYGON,
          LQGUID_DIM_LINE, LQGUID_DIM_LENGTH, LQGUID_DIM_RADIUS, LQGUID_DIM_DIAMETER, LQGUID_DIM_ANGLE,
          LQGUID_DIM_TEXT, LQGUID_DIM_CIRCULARITY, LQGUID_DIM_STRAIGHTNESS}) {
        CLQGraphicObjectBase* o = m.CreateObject(kind);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetShape(), CLQGUID(kind));
        EXPECT_EQ(o->GetGraphicManager(), &m);
        // CreateObject doesn't add the object to the manager, so the caller has to delete it.
        delete o;
    }
    EXPECT_EQ(m.GetState(), LQGOM_STATE_SELECT_EDIT);
    EXPECT_EQ(m.IsShow(), 1);
    EXPECT_EQ(m.IsUseControlKey(), 1);
    EXPECT_EQ(m.IsDisplayQualityHigh(), 1);
    EXPECT_FALSE(m.GetID() == CLQGUID());
    // No class answers an unknown kind; reticle kinds get their class.
    EXPECT_EQ(m.CreateObject(GUID{1, 2, 3, {4}}), nullptr);
    std::unique_ptr<CLQGraphicObjectBase> grid(m.CreateObject(LQGUID_CHART_GRID));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetShape(), CLQGUID(LQGUID_CHART_GRID));
    EXPECT_EQ(grid->GetGraphicManager(), &m);
    EXPECT_EQ(m.GetChartObject(grid.get()), static_cast<void*>(grid.get()));

    bool destroyed = false;
    CLQGraphicObjectManager* derived = new CTestManager;
    static_cast<CTestManager*>(derived)->destroyedFlag = &destroyed;
    // Deleting through the base pointer reaches the derived destructor, and so sets the flag,
    // because the base destructor is virtual.
    delete derived;
    EXPECT_TRUE(destroyed);

    CLQGraphicObjectManagerPtrArray managers;
    EXPECT_EQ(managers.Add(&m), 0);
    EXPECT_EQ(managers[0], &m);
}

TEST_F(ManagerOnDisplay, TheCursorFollowsTheStateAndFocusLossEndsTheCapture)
{
    CTestShape* a = m.Add({LQPointF(10, 10), LQPointF(40, 10)});
    EXPECT_EQ(m.OnSetCursor(&wnd, HTCLIENT, WM_MOUSEMOVE), 0); // nothing selected
    Click(LQPointF(25, 10));
    ASSERT_EQ(Selection(), Objects{a});
    EXPECT_EQ(m.OnSetCursor(&wnd, HTCLIENT, WM_MOUSEMOVE), 1);
    m.SetUseControlHandle(0);
    // With handles switched off the manager leaves the cursor alone, even though an object is
    // still selected.
    EXPECT_EQ(m.OnSetCursor(&wnd, HTCLIENT, WM_MOUSEMOVE), 0);
    m.SetUseControlHandle(1);

    // Creating: the object under creation answers.
    m.SetCreatingGraphicObjectShape(kTestKind);
    m.OnLButtonDown(MK_LBUTTON, LQPointF(100, 100));
    EXPECT_EQ(m.OnSetCursor(&wnd, HTCLIENT, WM_MOUSEMOVE), 1);
    // The press captures the mouse for the display window. Losing the focus has to release it, as
    // the matching button release may never arrive.
    EXPECT_EQ(CWnd::GetCapture(), &wnd);
    m.OnKillFocus(nullptr);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(ManagerOnDisplay, DrawingShowsHandlesOnlyWhileSelectingAndSkipsHiddenObjects)
{
    CLQGraphicObjectBase* line = m.CreateObject(LQGUID_GRAPHIC_LINE);
    CLQGraphicObjectLineProperty property;
    property.SetLineColor(Gdiplus::Color(255, 0, 0, 255));
    line->SetObjectProperty(&property);
    line->AddPoint_Manual(LQPointF(20, 50));
    line->AddPoint_Manual(LQPointF(120, 50));
    // The line is built by hand, so the number of handles, the finished mark and the path are set
    // before the manager gets it.
    line->SetControlHandleCount(2);
    line->SetFinished(1);
    line->PrepareDrawPath();
    m.AddObject(line);
    CLQGUIDArray ids;
    ids.Add(line->GetID());
    m.SelectObjects(ids);

    struct Case
    {
        LQGraphicObjectManagerState state;
        int useHandles, show, quality;
        bool lineDrawn, handleDrawn;
    };
    // The second and third cases keep the line and lose the handles for different reasons: handles
    // switched off, or a state other than selecting. The last hides the object, yet the handles of
    // the selection stay visible.
    for (const Case c :
         {Case{LQGOM_STATE_SELECT_EDIT, 1, 1, 1, true, true},
          Case{LQGOM_STATE_SELECT_EDIT, 0, 1, 0, true, false}, Case{LQGOM_STATE_NONE, 1, 1, 1, true, false},
          Case{LQGOM_STATE_SELECT_EDIT, 1, 0, 1, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state) * 100 + c.useHandles * 10 + c.show);
        m.SetState(c.state);
        m.SetUseControlHandle(c.useHandles);
        m.SetDisplayQualityHigh(c.quality);
        line->GetObjectProperty()->SetShow(c.show);
        MemoryDc buffer(200, 200);
        const RECT all{0, 0, 200, 200};
        FillSolidRect(buffer.dc, &all, RGB(255, 255, 255));
        Gdiplus::Graphics g(buffer.dc);
        m.Draw(g, -1);
        // The manager leaves its smoothing mode on the graphics object, so the mode after drawing
        // shows which quality was used.
        EXPECT_EQ(g.GetSmoothingMode(),
                  c.quality ? Gdiplus::SmoothingModeHighQuality : Gdiplus::SmoothingModeNone);
        // The middle of the line at x = 70 is far from the handles at 20 and 120, so a coloured
        // pixel there comes from the line alone.
        EXPECT_EQ(buffer.At(70, 50) != 0xFFFFFFu, c.lineDrawn);
        // The handle circle at the end point reaches 3 pixels beyond the line.
        EXPECT_EQ(buffer.At(120, 53) != 0xFFFFFFu, c.handleDrawn);
    }
}
