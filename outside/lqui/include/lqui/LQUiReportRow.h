#pragma once
// A row of the report control: one record shown at an index. Rows are rebuilt by Populate; a row
// reached before must not be used after it.

#include <lqui/lquilayer_export.h>

#include <lqui/LQUiReportDefs.h>

#include <vector>

class LQUiReportRecord;

class LQUILAYER_EXPORT LQUiReportRow
{
public:
    LQUiReportRow(LQUiReportControl* control, LQUiReportRecord* record, int index, int depth, int parent)
        : m_pControl(control), m_pRecord(record), m_nIndex(index), m_nDepth(depth), m_nParent(parent)
    {
    }

    LQUiReportControl* GetControl() const { return m_pControl; }
    LQUiReportRecord* GetRecord() const { return m_pRecord; }
    int GetIndex() const { return m_nIndex; }
    // 0 for the control's own records, 1 for their children, ...
    int GetTreeDepth() const { return m_nDepth; }
    // Grouping is not offered: always 0.
    int GetGroupLevel() const { return 0; }
    LQUiReportRow* GetParentRow() const;
    BOOL HasChildren() const;
    BOOL IsExpanded() const;
    BOOL IsSelected() const;
    void SetSelected(BOOL selected);
    BOOL IsFocused() const;
    // The record's metrics, then the selection colours while the control has the focus.
    void GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args, LQUI_REPORTRECORDITEM_METRICS* metrics);

private:
    friend class LQUiReportControl;
    LQUiReportControl* m_pControl;
    LQUiReportRecord* m_pRecord;
    int m_nIndex;
    int m_nDepth;
    int m_nParent;
};

// The control's rows, by index.
class LQUILAYER_EXPORT LQUiReportRows
{
public:
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    // Null outside the range.
    LQUiReportRow* GetAt(int index) { return index >= 0 && index < GetCount() ? &m_rows[index] : nullptr; }

private:
    friend class LQUiReportControl;
    std::vector<LQUiReportRow> m_rows;
};
