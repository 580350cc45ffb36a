/*
 * Spreads measured points over several horizontal lists, one for each side of a figure, and keeps
 * a preview in step while the user moves points between positions. A derived dialog calls
 * SetListing before its window exists, because OnCreate builds the rows from those ids.
 * OnInitDialog then deals out the points and creates the preview. Moves and selection changes go
 * from the rows through PreviewSides or SelectPoints to the preview, while GetSides delivers the
 * final distribution as measure indices.
 */
#include <gaugeengine/CGEOptionMultiListDialog.h>

#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/GEResources.h>

#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQIntArray.h>

#include <lquiex/LQUIExMessages.h>

#include <mfc/CArray.h>
#include <mfcwnd/CDataExchange.h>

namespace {
// The union of the four kSideSelections bits; SetOption uses it to tell a selection from other
// options.
constexpr unsigned long kHighlight = 0x1111;
constexpr unsigned long kSideOrders[4] = {0x10000, 0x100000, 0x1000000, 0x10000000};
// These go to SetInfo, whereas kSideOrders goes to SetOption, so the value 0x10000 found in both
// tables has two separate uses.
constexpr unsigned long kSideColours[4] = {0x10, 0x100, 0x1000, 0x10000};
constexpr unsigned long kSideSelections[4] = {0x1, 0x10, 0x100, 0x1000};
// COLORREF 0x00BBGGRR of sides 1 to 4; the line dialogs draw the line (side 1) in light grey.
constexpr COLORREF kPointColours[4] = {0x583985, 0x854439, 0x397185, 0x398541};
constexpr COLORREF kLineColours[4] = {0xC0C0C0, 0x583985, 0x854439, 0x397185};
constexpr UINT kFirstTitle = 18816;
} // namespace

CGEOptionMultiListDialog::CGEOptionMultiListDialog(UINT templateId, CGEMeasurePtrArray* measures,
                                                   CWnd* parent)
    : CGEOptionDisplayDialog(templateId, measures, parent)
{
}

// m_rows holds plain pointers to lists that m_lists owns. The destructor body runs before the
// members are destroyed, so the pointers are dropped while the lists still exist.
CGEOptionMultiListDialog::~CGEOptionMultiListDialog() { m_rows.RemoveAll(); }

// The two id vectors run in parallel: row r is later moved onto placeholder r. The order of rowIds
// also fixes the row numbers that SideOfRow and OnRowChanged work with.
void CGEOptionMultiListDialog::SetListing(std::vector<UINT> rowIds, std::vector<UINT> placeholders, UINT up,
                                          UINT down, const GUID& previewKind, bool lineDialog)
{
    m_rowIds = std::move(rowIds);
    m_placeholders = std::move(placeholders);
    m_upId = up;
    m_downId = down;
    m_previewKind = previewKind;
    m_lineDialog = lineDialog;
    OnCommand(up, BN_CLICKED, [this] { MoveUp(); });
    OnCommand(down, BN_CLICKED, [this] { MoveDown(); });
}

void CGEOptionMultiListDialog::SetOption(unsigned long option, CLQDataCell& value)
{
    // The last argument is false for a selection bit such as 0x10 and true for an order bit such
    // as 0x10000, which shares no bit with 0x1111.
    PassToPreviews(option, value, (option & kHighlight) == 0);
}

void CGEOptionMultiListDialog::SelectPoints(CUIntArray& positions, int side)
{
    // Sides count from 1, so side 2 selects entry 1, which is 0x10. A side outside 1 to 4 yields
    // option 0 instead of reading past the table.
    const unsigned long option = side >= 1 && side <= 4 ? kSideSelections[side - 1] : 0;
    CLQDataCell value(positions);
    SetOption(option, value);
}

int CGEOptionMultiListDialog::OnCreate(CREATESTRUCT* createStruct)
{
    // The base window must exist before it can be the parent of the rows. Returning -1 from here
    // or from a failed row makes Windows abandon the creation of the dialog.
    if (CGEOptionDisplayDialog::OnCreate(createStruct) == -1)
        return -1;
    const COLORREF* colours = m_lineDialog ? kLineColours : kPointColours;
    for (std::size_t r = 0; r < m_rowIds.size(); ++r) {
        const int side = SideOfRow(static_cast<int>(r));
        auto row = std::make_unique<CLQHorizontalList>();
        // The titles are consecutive string resources, so side 1 takes 18816 and side 3 takes
        // 18818.
        if (!row->Create(this, m_rowIds[r], GELoadString(kFirstTitle + static_cast<UINT>(side - 1))))
            return -1;
        row->SetBKColor(colours[side - 1]);
        // The plain pointer is registered before ownership moves to m_lists. Moving the unique_ptr
        // does not move the list itself, so the pointer in m_rows stays valid.
        m_rows.AddList(row.get());
        m_lists.push_back(std::move(row));
    }
    return 0;
}

void CGEOptionMultiListDialog::DoDataExchange(CDataExchange* dx)
{
    CGEOptionDisplayDialog::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(m_upId), m_up);
    DDX_Control(dx, static_cast<int>(m_downId), m_down);
}

BOOL CGEOptionMultiListDialog::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    std::vector<UINT> anchored(m_placeholders);
    anchored.push_back(m_upId);
    anchored.push_back(m_downId);
    SetResizeAnchors({});
    for (UINT id : anchored)
        SetResize(id, 1, 0, 1, 0);
    // Stops at the shorter of the two vectors, so a row without a placeholder stays where it was
    // created.
    for (std::size_t r = 0; r < m_lists.size() && r < m_placeholders.size(); ++r)
        MoveOnto(*m_lists[r], m_placeholders[r]);
    m_up.SetDrawType(CLQDrawButton::LQDT_UP_MEDIUM);
    m_down.SetDrawType(CLQDrawButton::LQDT_DOWN_MEDIUM);
    RestorePlacement();
    // The rows must be filled before the preview is created, because the preview reads its sides
    // from them.
    FillRows();
    return CreatePreview();
}

// Deals the points out in turn, and stores with each item its index in the preview's point list.
// In a line dialog measure 0 is the line, which takes preview points 0 and 1, so measure i is
// stored as i + 1. With three rows, a line and four points, P1 to P4 land in rows 0, 1, 2, 0 with
// data 2, 3, 4, 5.
void CGEOptionMultiListDialog::FillRows()
{
    const int rows = m_rows.GetCount();
    if (rows <= 0)
        return;
    CString name;
    if (m_lineDialog) {
        for (int i = 1; i < MeasureCount(); ++i) {
            name.Format("P%d", i);
            m_rows.AddItem((i - 1) % rows, name, "", static_cast<DWORD>(i + 1));
        }
    } else {
        for (int i = 0; i < MeasureCount(); ++i) {
            name.Format("P%d", i + 1);
            m_rows.AddItem(i % rows, name, "", static_cast<DWORD>(i));
        }
    }
    UpdateButtons();
}

void CGEOptionMultiListDialog::UpdateButtons()
{
    EnableControl(m_upId, m_rows.QueryCanMoveUp());
    EnableControl(m_downId, m_rows.QueryCanMoveDown());
}

// Gives the sides as indices into the preview's points; a line dialog puts the line's two points,
// 0 and 1, in front as side 1. Use GetSides for the records, whose indices count measures.
void CGEOptionMultiListDialog::PreviewSides(CGEInt2DArray& sides) const
{
    sides.RemoveAll();
    if (m_lineDialog) {
        CLQIntArray line;
        line.Add(0);
        line.Add(1);
        sides.Add(line);
    }
    for (int r = 0; r < m_rows.GetCount(); ++r) {
        CLQIntArray row;
        for (int i = 0; i < m_rows.GetItemCount(r); ++i)
            if (CLQListItem* item = m_rows.GetItem(r, i))
                row.Add(static_cast<int>(item->GetItemData()));
        sides.Add(row);
    }
}

void CGEOptionMultiListDialog::GetSides(CGEInt2DArray& sides) const
{
    sides.RemoveAll();
    if (m_lineDialog) {
        CLQIntArray line;
        line.Add(0);
        sides.Add(line);
    }
    for (int r = 0; r < m_rows.GetCount(); ++r) {
        CLQIntArray row;
        // Here the line counts as one measure, not two points, so the stored data drops by one: P1
        // has data 2 and becomes measure 1. In a point dialog the data already is the measure
        // index.
        for (int i = 0; i < m_rows.GetItemCount(r); ++i)
            if (CLQListItem* item = m_rows.GetItem(r, i))
                row.Add(static_cast<int>(item->GetItemData()) - (m_lineDialog ? 1 : 0));
        sides.Add(row);
    }
}

void CGEOptionMultiListDialog::GiveSides(CGEOptionBase& preview) const
{
    CGEInt2DArray sides;
    PreviewSides(sides);
    // kSideOrders has four entries, so further sides are not passed on.
    for (INT_PTR s = 0; s < sides.GetSize() && s < 4; ++s) {
        CLQDataCell value(sides[s]);
        preview.SetOption(kSideOrders[s], value);
    }
}

int CGEOptionMultiListDialog::CreatePreview()
{
    CGEOptionBase* preview = CreatePreviewObject(m_previewKind);
    if (!preview)
        return 0;
    // The points go in by measure order because the item data set in FillRows indexes this very
    // list; a different order would assign points to the wrong sides.
    for (int i = 0; i < MeasureCount(); ++i)
        AddResultPoints(*preview, Measure(i));
    GiveSides(*preview);
    const COLORREF* colours = m_lineDialog ? kLineColours : kPointColours;
    for (int s = 0; s < 4; ++s) {
        CLQDataCell colour(static_cast<unsigned long>(colours[s]));
        preview->SetInfo(kSideColours[s], colour);
    }
    if (!preview->Calculate())
        return 0;
    FitPreview();
    ArrangePreview();
    return 1;
}

void CGEOptionMultiListDialog::UpdatePointOrder()
{
    CGEInt2DArray sides;
    PreviewSides(sides);
    // The preview is left as it is unless all four sides are present.
    if (sides.GetSize() <= 3)
        return;
    for (int i = 0; i < m_previewManager->GetObjectCount(1); ++i) {
        CGEOptionBase* preview = m_previewManager->GetOptionObject(m_previewManager->GetObject(i));
        if (!preview)
            continue;
        GiveSides(*preview);
        // A failed calculation keeps the previous drawing and fit.
        if (!preview->Calculate())
            continue;
        // The move has changed the positions of the selected items, so the selection of each row
        // is sent again after the new order has been calculated.
        for (int r = 0; r < m_rows.GetCount(); ++r)
            if (CLQHorizontalList* row = m_rows.GetHListWnd(r); row && row->GetListCtrl()) {
                CUIntArray positions;
                if (row->GetListCtrl()->GetSelectItemIndex(positions) && positions.GetSize() > 0)
                    SelectPoints(positions, SideOfRow(r));
            }
        FitPreview();
        ArrangePreview();
    }
}

void CGEOptionMultiListDialog::MoveUp()
{
    if (!m_rows.QueryCanMoveUp())
        return;
    m_rows.OnMoveToPrev();
    // Moving can bring the item to an end of its range, so the buttons are brought up to date
    // after each move.
    UpdateButtons();
    UpdatePointOrder();
}

void CGEOptionMultiListDialog::MoveDown()
{
    if (!m_rows.QueryCanMoveDown())
        return;
    m_rows.OnMoveToNext();
    UpdateButtons();
    UpdatePointOrder();
}

void CGEOptionMultiListDialog::OnRowChanged(int row)
{
    if (row < 0 || row >= m_rows.GetCount())
        return;
    m_rows.OnHListSelChanged(row);
    UpdateButtons();
    CLQHorizontalList* list = m_rows.GetHListWnd(row);
    CUIntArray positions;
    if (list && list->GetListCtrl() && list->GetListCtrl()->GetSelectItemIndex(positions) &&
        positions.GetSize() > 0)
        SelectPoints(positions, SideOfRow(row));
}

BOOL CGEOptionMultiListDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // lParam carries the control id of the list that changed, which is translated to its row
    // number. The message is consumed even when no row has that id, and the base class does not
    // see it.
    if (message == LQUXM_MEASURELIST_CHANGED) {
        for (std::size_t r = 0; r < m_rowIds.size(); ++r)
            if (m_rowIds[r] == static_cast<UINT>(lParam))
                OnRowChanged(static_cast<int>(r));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CGEOptionDisplayDialog::OnWndMsg(message, wParam, lParam, result);
}
