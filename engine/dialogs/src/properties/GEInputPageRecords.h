#pragma once
// What the input property pages share: the edited record, the optional mirrored one that receives every
// change as well (and makes the page notify its message window), and the snapshot taken when bound,
// which the page owns.

#include <lquiex/CLQPreferencePage.h>

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <mfcwnd/CWnd.h>

#include <win32/Message.h>

#include <memory>
#include <type_traits>

template <class Record> struct GEInputPageRecords
{
    Record* edited = nullptr;
    Record* mirrored = nullptr;
    std::unique_ptr<Record> snapshot;

    void Bind(Record* e, Record* m)
    {
        edited = e;
        mirrored = e ? m : nullptr;
        snapshot.reset(e ? dynamic_cast<Record*>(e->GetClone()) : nullptr);
    }
    bool Ready() const { return edited && snapshot; }
    // Apply: the snapshot takes the edited record.
    void Commit()
    {
        if (Ready())
            Assign(*snapshot, *edited);
    }
    // Reset: both records take the snapshot.
    void Restore()
    {
        if (Ready())
            ForBoth([this](Record& p) { Assign(p, *snapshot); });
    }
    // Style records assign through their base, whose assignment is the virtual one.
    static void Assign(Record& to, Record& from)
    {
        if constexpr (std::is_base_of_v<CLQGraphicObjectBaseProperty, Record>) {
            CLQGraphicObjectBaseProperty& target = to;
            target = from;
        } else {
            to = from;
        }
    }
    template <class Change> void ForBoth(Change change)
    {
        if (edited)
            change(*edited);
        if (mirrored)
            change(*mirrored);
    }
};

// The page's notification (wParam 0, lParam 0), posted only when a mirrored record is bound.
inline void GEPostPageMessage(const CLQPreferencePage& page, bool mirrored, UINT message)
{
    CWnd* target = page.GetMessageWnd();
    if (mirrored && target && target->GetSafeHwnd())
        ::PostMessage(target->GetSafeHwnd(), message, 0, 0);
}
