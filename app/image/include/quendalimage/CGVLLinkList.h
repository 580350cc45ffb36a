#pragma once
// The live window's links between the copies of engine measures on its image and the measures they came
// from; a drag of a linked copy re-measures the measure. The list owns its records.

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointArray.h>

#include <memory>
#include <vector>

class CLQGraphicObjectBase;

// One linked copy. The two ids are taken when the record is made, so that a copy or a measure deleted
// since then is recognised before its pointer is used.
struct CGVLLabelLink
{
    CLQGraphicObjectBase* m_pLabel = nullptr;
    CLQGraphicObjectBase* m_pMeasure = nullptr;
    // 0 when made; 1 once the stage navigator has been told of a re-measurement.
    int m_nChanged = 0;
    LQPoint3DArray m_points3D;
    LQPointArray m_points;
    CLQGUID m_labelID;
    CLQGUID m_measureID;
};

class CGVLLinkList
{
public:
    static constexpr int kBlockSize = 10;

    CGVLLinkList() = default;
    CGVLLinkList(const CGVLLinkList&) = delete;
    CGVLLinkList& operator=(const CGVLLinkList&) = delete;
    ~CGVLLinkList();

    // A new record {label, measure, 0, empty, empty} at the end; null without label or measure.
    CGVLLabelLink* AddTail(CLQGraphicObjectBase* label, CLQGraphicObjectBase* measure);
    int GetCount() const { return static_cast<int>(m_records.size()); }
    int IsEmpty() const { return m_records.empty(); }
    // Null outside the list.
    CGVLLabelLink* GetAt(int index) const;
    // The record of the copy, or null.
    CGVLLabelLink* FindLabel(const CLQGraphicObjectBase* label) const;
    // Deletes the records for which `stale` answers true; how many went.
    template <class Stale> int RemoveIf(Stale stale)
    {
        const auto before = m_records.size();
        std::erase_if(m_records, [&](const std::unique_ptr<CGVLLabelLink>& r) { return stale(*r); });
        return static_cast<int>(before - m_records.size());
    }
    void RemoveAll() { m_records.clear(); }

private:
    std::vector<std::unique_ptr<CGVLLabelLink>> m_records;
};
