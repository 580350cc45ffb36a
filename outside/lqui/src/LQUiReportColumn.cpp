/*
 * Keeps the columns of a report in step with the sections of its header. A column's m_nIndex is
 * its place in m_columns and also its logical section number; the order on screen is held by the
 * header and read through GetAtVisual and GetVisualIndex. The list owns its columns and deletes
 * them in Remove and RemoveAll. Changes to the list put the indexes right first and then call
 * SyncSections on the control, which resets the model and gives the sections their widths and
 * visibility.
 */
#include <lqui/LQUiReportColumn.h>

#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportHeader.h>
#include <lqui/LQUiReportRecordItem.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(LQUiReportColumn, CObject)

LQUiReportColumn::LQUiReportColumn(int itemIndex, const CString& caption, int width, BOOL autoSize,
                                   UINT iconID, BOOL sortable, BOOL visible)
    : m_strCaption(caption), m_nItemIndex(itemIndex), m_nWidth(std::max(width, 0)), m_nIconID(iconID),
      m_bAutoSize(autoSize), m_bSortable(sortable), m_bVisible(visible)
{
}

LQUiReportColumn::~LQUiReportColumn() = default;

void LQUiReportColumn::SetVisible(BOOL visible)
{
    m_bVisible = visible ? TRUE : FALSE;
    if (LQUiReportHeader* header = m_pColumns ? m_pColumns->GetHeader() : nullptr)
        header->setSectionHidden(m_nIndex, !m_bVisible);
}

void LQUiReportColumn::SetCaption(const CString& caption)
{
    m_strCaption = caption;
    if (LQUiReportHeader* header = m_pColumns ? m_pColumns->GetHeader() : nullptr)
        header->viewport()->update();
}

void LQUiReportColumn::SetWidth(int width)
{
    m_nWidth = std::max(width, 0);
    // Without a section for this column only the stored width changes; SyncSections applies it
    // later.
    if (LQUiReportHeader* header = m_pColumns ? m_pColumns->GetHeader() : nullptr)
        if (header->sectionSize(m_nIndex) != m_nWidth && m_nIndex < header->count())
            header->resizeSection(m_nIndex, m_nWidth);
}

BOOL LQUiReportColumn::IsSorted() const { return m_pColumns && m_pColumns->GetSortColumn() == this; }

BOOL LQUiReportColumn::IsTreeColumn() const
{
    if (!m_pColumns)
        return FALSE;
    // The first flagged column in list order wins. With none flagged the first visible column on
    // screen takes the part, so moving or hiding columns can change the answer.
    for (int i = 0; i < m_pColumns->GetCount(); ++i)
        if (m_pColumns->GetAt(i)->m_bTreeColumn)
            return m_pColumns->GetAt(i) == this;
    for (int i = 0; i < m_pColumns->GetCount(); ++i)
        if (LQUiReportColumn* c = m_pColumns->GetAtVisual(i); c && c->IsVisible())
            return c == this;
    return FALSE;
}

CRect LQUiReportColumn::GetRect() const
{
    LQUiReportHeader* header = m_pColumns ? m_pColumns->GetHeader() : nullptr;
    if (!header || !m_bVisible || m_nIndex >= header->count())
        return CRect();
    const CRect band = header->GetHeaderRect();
    // The section position is relative to the header's viewport and moves with horizontal
    // scrolling.
    const int x = band.left + header->sectionViewportPosition(m_nIndex);
    return CRect(x, band.top, x + header->sectionSize(m_nIndex), band.bottom);
}

LQUiReportControl* LQUiReportColumn::GetControl() const
{
    return m_pColumns ? m_pColumns->GetControl() : nullptr;
}

LQUiReportRecordItemEditOptions* LQUiReportColumn::GetEditOptions()
{
    if (!m_pEditOptions)
        m_pEditOptions = std::make_unique<LQUiReportRecordItemEditOptions>();
    return m_pEditOptions.get();
}

LQUiReportColumns::LQUiReportColumns(LQUiReportControl* control) : LQUiReportColumns(control, true) {}

// With makeHeader false there is no header until SetHeader is called, and visual positions equal
// list positions until then.
LQUiReportColumns::LQUiReportColumns(LQUiReportControl* control, bool makeHeader) : m_pControl(control)
{
    if (control && makeHeader)
        SetHeader(new LQUiReportHeader(control, this));
}

LQUiReportColumns::~LQUiReportColumns() { RemoveAll(); }

void LQUiReportColumns::SetHeader(LQUiReportHeader* header)
{
    m_pHeader = header;
    if (m_pControl)
        m_pControl->InstallHeader(header);
}

LQUiReportColumn* LQUiReportColumns::Add(LQUiReportColumn* column)
{
    if (!column)
        return nullptr;
    // The list takes ownership here. A column must not be added twice, as RemoveAll would delete
    // it twice.
    column->m_pColumns = this;
    column->m_nIndex = GetCount();
    m_columns.push_back(column);
    if (m_pControl)
        m_pControl->SyncSections();
    return column;
}

LQUiReportColumn* LQUiReportColumns::Insert(int position, LQUiReportColumn* column)
{
    if (!column)
        return nullptr;
    // Positions out of range are clamped: -1 inserts in front, one past the end appends.
    position = std::clamp(position, 0, GetCount());
    column->m_pColumns = this;
    m_columns.insert(m_columns.begin() + position, column);
    for (int i = position; i < GetCount(); ++i)
        m_columns[static_cast<std::size_t>(i)]->m_nIndex = i;
    if (m_pSortColumn && m_pControl)
        m_pControl->Populate();
    if (m_pControl)
        m_pControl->SyncSections();
    return column;
}

void LQUiReportColumns::Remove(LQUiReportColumn* column)
{
    const auto at = std::find(m_columns.begin(), m_columns.end(), column);
    if (at == m_columns.end())
        return;
    if (m_pSortColumn == column)
        m_pSortColumn = nullptr;
    m_columns.erase(at);
    for (int i = 0; i < GetCount(); ++i)
        m_columns[static_cast<std::size_t>(i)]->m_nIndex = i;
    if (m_pControl && m_pControl->GetColumns() == this)
        m_pControl->SyncSections();
    // Deleted after the model was reset, when the list no longer contains it.
    delete column;
}

void LQUiReportColumns::ApplyVisualOrder()
{
    if (!m_pHeader || m_pHeader->count() != GetCount())
        return;
    // Collected in a second vector, because GetAtVisual still reads m_columns. If A, B, C are
    // shown as C, A, B, the list becomes C, A, B.
    std::vector<LQUiReportColumn*> shown(m_columns.size());
    for (int i = 0; i < GetCount(); ++i)
        shown[static_cast<std::size_t>(i)] = GetAtVisual(i);
    m_columns = std::move(shown);
    for (int i = 0; i < GetCount(); ++i) {
        m_columns[static_cast<std::size_t>(i)]->m_nIndex = i;
        // Brings section i to visual place i, so the picture stays the same while logical and
        // visual numbers agree again.
        m_pHeader->moveSection(m_pHeader->visualIndex(i), i);
    }
    // The sections still have the widths that belonged to their numbers before the reordering.
    if (m_pControl)
        m_pControl->SyncSections();
}

void LQUiReportColumns::RemoveAll()
{
    m_pSortColumn = nullptr;
    std::vector<LQUiReportColumn*> columns;
    // Emptied before the sync, so that the model reports no columns while the old ones are being
    // deleted.
    columns.swap(m_columns);
    // When SetColumns replaces this list, the control already refers to the new one as this
    // destructor runs, and its sections are left alone.
    if (m_pControl && m_pControl->GetColumns() == this)
        m_pControl->SyncSections();
    for (LQUiReportColumn* column : columns)
        delete column;
}

LQUiReportColumn* LQUiReportColumns::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_columns[static_cast<std::size_t>(index)] : nullptr;
}

LQUiReportColumn* LQUiReportColumns::Find(int itemIndex) const
{
    for (LQUiReportColumn* column : m_columns)
        if (column->GetItemIndex() == itemIndex)
            return column;
    return nullptr;
}

LQUiReportColumn* LQUiReportColumns::GetAtVisual(int position) const
{
    if (!m_pHeader || position < 0 || position >= m_pHeader->count())
        return GetAt(position);
    return GetAt(m_pHeader->logicalIndex(position));
}

int LQUiReportColumns::GetVisualIndex(const LQUiReportColumn* column) const
{
    if (!column || column->m_pColumns != this)
        return -1;
    return m_pHeader && column->m_nIndex < m_pHeader->count() ? m_pHeader->visualIndex(column->m_nIndex)
                                                              : column->m_nIndex;
}

void LQUiReportColumns::ChangeColumnOrder(int newPosition, LQUiReportColumn* column)
{
    const int from = GetVisualIndex(column);
    if (from < 0 || !m_pHeader)
        return;
    // Positions here are places on screen; m_columns and the indexes do not change.
    newPosition = std::clamp(newPosition, 0, GetCount() - 1);
    if (newPosition != from)
        m_pHeader->moveSection(from, newPosition);
}

void LQUiReportColumns::SetSortColumn(LQUiReportColumn* column, BOOL increasing)
{
    // Only recorded here: the rows take the new order at the next Populate. Null turns sorting
    // off.
    m_pSortColumn = column;
    if (column)
        column->SetSortIncreasing(increasing);
}
