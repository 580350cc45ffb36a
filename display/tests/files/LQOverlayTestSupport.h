#pragma once
// Helpers of the overlay file, clipboard and DXF tests: a receive window that records the manager's
// notifications, and managers filled with shapes and annotations.

#include <lqdisplay/CLQDIMObjectLength.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <mfcwnd/CWnd.h>

#include <testsupport/TestApp.h>

#include <vector>

namespace lqoverlaytest {

// A member declared before any window member, so the application exists when they are made.
struct AppFirst
{
    AppFirst() { lqtest::TestApp(); }
};

// The message, object count and lParam of every notification.
class Receiver : public CWnd
{
public:
    struct Note
    {
        UINT message;
        INT_PTR count;
        LPARAM lParam;
    };
    std::vector<Note> notes;

    Receiver() { Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message < LQGOM_CREATING || message > LQGOM_OVERLAPPED)
            return CWnd::WindowProc(message, wParam, lParam);
        const INT_PTR count = message == LQGOM_DELETED
                                  ? 0
                                  : reinterpret_cast<const CLQGraphicObjectPtrArray*>(wParam)->GetCount();
        notes.push_back(Note{message, count, lParam});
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

// A finished line of the manager, added to it.
inline CLQGraphicObjectLine* AddLine(CLQGraphicObjectManager& manager, LQPointF a, LQPointF b)
{
    auto* line = new CLQGraphicObjectLine(&manager);
    line->AddPoint(a);
    line->AddPoint(b);
    manager.AddObject(line);
    return line;
}

// A style-51 length annotation of stand-off 20 nested in the line.
inline CLQDIMObjectBase* AddLength(CLQGraphicObjectManager& manager, CLQGraphicObjectBase* line)
{
    CLQDIMBaseData data(LQDIM_LENGTH_ALIGNED, 20.0f, 0.0f);
    return manager.CreateDIMObject(line, LQGUID_DIM_LENGTH, data);
}

} // namespace lqoverlaytest
