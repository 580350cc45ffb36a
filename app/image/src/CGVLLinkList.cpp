/*
 * Holds links between labels and the measures they belong to, found again by index or by label
 * pointer.
 */
#include <quendalimage/CGVLLinkList.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

CGVLLinkList::~CGVLLinkList() = default;

CGVLLabelLink* CGVLLinkList::AddTail(CLQGraphicObjectBase* label, CLQGraphicObjectBase* measure)
{
    if (!label || !measure)
        return nullptr;
    // Room is added a block at a time. The records are allocated singly, so pointers already
    // returned stay valid when the vector moves.
    if (m_records.capacity() == m_records.size())
        m_records.reserve(m_records.size() + kBlockSize);
    auto record = std::make_unique<CGVLLabelLink>();
    record->m_pLabel = label;
    record->m_pMeasure = measure;
    record->m_labelID = label->GetID();
    record->m_measureID = measure->GetID();
    m_records.push_back(std::move(record));
    return m_records.back().get();
}

CGVLLabelLink* CGVLLinkList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_records[static_cast<std::size_t>(index)].get();
}

// Compares addresses, not IDs, and returns the first match or null.
CGVLLabelLink* CGVLLinkList::FindLabel(const CLQGraphicObjectBase* label) const
{
    for (const auto& record : m_records)
        if (record->m_pLabel == label)
            return record.get();
    return nullptr;
}
