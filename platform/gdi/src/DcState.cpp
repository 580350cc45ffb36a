/*
 * Pushes a DC's drawing state on a stack inside the DC object and brings it back by level. Pen,
 * brush and font are saved as plain handles that do not count as selections, so they can be
 * deleted while saved. The selected bitmap is not part of the saved state.
 */
#include <gdi/DcState.h>

#include "GdiInternal.h"

namespace {

constexpr DWORD kKept[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT};

// Moves the selection counts along with the slot, since DeleteObject refuses objects whose count
// is above zero. If the saved object is gone, the current selection stays.
void reselect(DcObject* d, DWORD type, HGDIOBJ object)
{
    HGDIOBJ& slot = d->m_selected[type];
    if (slot == object)
        return;
    GdiObject* o = object ? GdiFindObject(object) : nullptr;
    if (object && !o)
        return; // freed since the state was saved
    if (GdiObject* previous = GdiFindObject(slot))
        previous->m_selected--;
    if (o)
        o->m_selected++;
    slot = object;
}

} // namespace

int SaveDC(HDC dc)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d)
        return 0;
    DcObject::Saved s{{},           d->m_textColor,  d->m_bkColor,     d->m_bkMode,     d->m_stretchMode,
                      d->m_mapMode, d->m_currentPos, d->m_viewportOrg, d->m_viewportExt};
    for (DWORD type : kKept) {
        auto it = d->m_selected.find(type);
        s.selected[type] = it == d->m_selected.end() ? nullptr : it->second;
    }
    d->m_saved.push_back(std::move(s));
    return static_cast<int>(d->m_saved.size());
}

BOOL RestoreDC(HDC dc, int level)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d || level == 0)
        return FALSE;
    const int size = static_cast<int>(d->m_saved.size());
    // Positive levels count from the oldest state, negative ones from the newest: with three
    // saved, 1 gives index 0 and -1 gives index 2.
    const int index = level < 0 ? size + level : level - 1;
    if (index < 0 || index >= size)
        return FALSE;
    // Copied, because the resize below destroys this entry and the ones saved after it.
    const DcObject::Saved s = d->m_saved[static_cast<std::size_t>(index)];
    d->m_saved.resize(static_cast<std::size_t>(index));
    for (const auto& [type, object] : s.selected)
        reselect(d, type, object);
    d->m_textColor = s.textColor;
    d->m_bkColor = s.bkColor;
    d->m_bkMode = s.bkMode;
    d->m_stretchMode = s.stretchMode;
    d->m_mapMode = s.mapMode;
    d->m_currentPos = s.currentPos;
    d->m_viewportOrg = s.viewportOrg;
    d->m_viewportExt = s.viewportExt;
    return TRUE;
}
