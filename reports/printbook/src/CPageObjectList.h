#pragma once
// The objects on the page in drawing order (the list owns them) and the selected ones among them.

#include "CPageObject.h"

#include <memory>
#include <vector>

class QWidget;

class CPageObjectList
{
public:
    CPageObject* Add(std::unique_ptr<CPageObject> object);
    // Removes and deletes the selected objects.
    void RemoveSelected();
    void Select(CPageObject* object);
    void ClearSelection() { m_selected.clear(); }
    bool IsSelected(const CPageObject* object) const;
    // The selected object whose outer rectangle grown by 3 contains `point` (onSelection true), else the
    // first such object, else null.
    CPageObject* HitTest(CPoint point, bool& onSelection) const;
    void MoveSelected(int dx, int dy);

    int GetCount() const { return static_cast<int>(m_objects.size()); }
    CPageObject* GetAt(int index) const { return m_objects[static_cast<std::size_t>(index)].get(); }
    const std::vector<CPageObject*>& Selected() const { return m_selected; }

    float m_scale = 1;
    QWidget* m_window = nullptr;

private:
    std::vector<std::unique_ptr<CPageObject>> m_objects;
    std::vector<CPageObject*> m_selected;
};
