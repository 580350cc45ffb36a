#pragma once
// The kit's records: items addressed by the columns' item index, and child records shown under an
// expanded parent. A record collection owns its records, a record its items and children.

#include <lqui/LQUiReportDefs.h>
#include <lqui/lquilayer_export.h>

#include <mfc/CObject.h>

#include <memory>
#include <unordered_set>
#include <vector>

class LQUiReportRecordItem;
class LQUiReportRecords;

class LQUILAYER_EXPORT LQUiReportRecord : public CObject
{
    DECLARE_DYNAMIC(LQUiReportRecord)

public:
    LQUiReportRecord() = default;
    ~LQUiReportRecord() override;
    LQUiReportRecord(const LQUiReportRecord&) = delete;
    LQUiReportRecord& operator=(const LQUiReportRecord&) = delete;

    // Appends an item, which the record then owns; returns it (null stays null).
    LQUiReportRecordItem* AddItem(LQUiReportRecordItem* item);
    // The item at an item index, null outside the range.
    LQUiReportRecordItem* GetItem(int index) const;
    int GetItemCount() const { return static_cast<int>(m_items.size()); }

    // The children, made on first use.
    LQUiReportRecords* GetChilds();
    BOOL HasChildren() const;
    BOOL IsExpanded() const { return m_bExpanded; }
    void SetExpanded(BOOL expanded) { m_bExpanded = expanded ? TRUE : FALSE; }
    BOOL IsSelected() const { return m_bSelected; }
    void SetSelected(BOOL selected) { m_bSelected = selected ? TRUE : FALSE; }
    LQUiReportRecords* GetRecords() const { return m_pRecords; }

    // Font, colours and background of an item; the kit fills the paint manager's text font and colour
    // and leaves the background unset.
    virtual void GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args, LQUI_REPORTRECORDITEM_METRICS* metrics);

protected:
    friend class LQUiReportRecords;
    std::vector<LQUiReportRecordItem*> m_items;
    std::unique_ptr<LQUiReportRecords> m_pChildren;
    LQUiReportRecords* m_pRecords = nullptr;
    BOOL m_bExpanded = TRUE;
    BOOL m_bSelected = FALSE;
};

class LQUILAYER_EXPORT LQUiReportRecords : public CObject
{
public:
    explicit LQUiReportRecords(LQUiReportRecord* owner = nullptr) : m_pOwner(owner) {}
    ~LQUiReportRecords() override;
    LQUiReportRecords(const LQUiReportRecords&) = delete;
    LQUiReportRecords& operator=(const LQUiReportRecords&) = delete;

    // Appends a record, which the collection then owns; returns it.
    LQUiReportRecord* Add(LQUiReportRecord* record);
    // Deletes the record at the index; nothing outside the range.
    void RemoveAt(int index);
    void RemoveAll();
    // Deletes every record of the set in one pass; the number deleted.
    int RemoveRecords(const std::unordered_set<const LQUiReportRecord*>& records);
    int GetCount() const { return static_cast<int>(m_records.size()); }
    // Null outside the range.
    LQUiReportRecord* GetAt(int index) const;
    void Reserve(int count) { m_records.reserve(count > 0 ? static_cast<std::size_t>(count) : 0); }
    // The record whose children these are, null for the control's own records.
    LQUiReportRecord* GetOwnerRecord() const { return m_pOwner; }

private:
    std::vector<LQUiReportRecord*> m_records;
    LQUiReportRecord* m_pOwner;
};
