/*
 * Owns the page's objects and keeps a selection of plain pointers to them. A pointer from Add
 * stays good while the list grows, until RemoveSelected deletes its object.
 */
#include "CPageObjectList.h"

#include <algorithm>

CPageObject* CPageObjectList::Add(std::unique_ptr<CPageObject> object)
{
    m_objects.push_back(std::move(object));
    return m_objects.back().get();
}

void CPageObjectList::RemoveSelected()
{
    for (CPageObject* gone : m_selected) {
        // OnDetach must run before the erase, which destroys the object.
        gone->OnDetach();
        std::erase_if(m_objects, [gone](const std::unique_ptr<CPageObject>& o) { return o.get() == gone; });
    }
    m_selected.clear();
}

void CPageObjectList::Select(CPageObject* object)
{
    // A duplicate would be moved twice, and on removal would be used after its deletion.
    if (object && !IsSelected(object))
        m_selected.push_back(object);
}

bool CPageObjectList::IsSelected(const CPageObject* object) const
{
    return std::find(m_selected.begin(), m_selected.end(), object) != m_selected.end();
}

CPageObject* CPageObjectList::HitTest(CPoint point, bool& onSelection) const
{
    const auto contains = [point](const CPageObject* o) {
        CRect r = o->GetOuterRect();
        // PtInRect fails for a rectangle with swapped edges.
        r.NormalizeRect();
        r.InflateRect(3, 3);
        return r.PtInRect(point) != FALSE;
    };
    onSelection = false;
    // Selected objects go first, so an overlapping unselected one cannot take the click.
    for (CPageObject* o : m_selected)
        if (contains(o)) {
            onSelection = true;
            return o;
        }
    for (const std::unique_ptr<CPageObject>& o : m_objects)
        if (contains(o.get()))
            return o.get();
    return nullptr;
}

void CPageObjectList::MoveSelected(int dx, int dy)
{
    for (CPageObject* o : m_selected)
        o->Move(dx, dy);
}
