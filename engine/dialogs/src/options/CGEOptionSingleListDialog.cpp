/*
 * Shared base for dialogs in which the user reorders points in one list and sees the effect in a
 * preview. A derived class must call SetListing before the window is created, because OnCreate,
 * the data exchange and the preview depend on the ids and counts it stores. Each list entry
 * carries the index of its point in the preview, so moving an entry changes the sequence without
 * touching the measures. Every move sends the new order and then the highlight to the preview, and
 * FillSides converts the final order into rows of measure indices.
 */
#include <gaugeengine/CGEOptionSingleListDialog.h>

#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEOptionBase.h>
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQString.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQIntArray.h>

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/CDataExchange.h>

namespace {
constexpr UINT kIndexTitle = 18810, kPointTitle = 18811;
// The two codes share no bits, which SetOption relies on to tell them apart.
constexpr unsigned long kHighlight = 0x1111, kOrder = 0x11110000;
} // namespace

CGEOptionSingleListDialog::CGEOptionSingleListDialog(UINT templateId, CGEMeasurePtrArray* measures,
                                                     CWnd* parent)
    : CGEOptionDisplayDialog(templateId, measures, parent)
{
}

CGEOptionSingleListDialog::~CGEOptionSingleListDialog() = default;

void CGEOptionSingleListDialog::SetListing(const ListIds& ids, const GUID& previewKind, int first, int count,
                                           bool lineDialog)
{
    m_ids = ids;
    m_previewKind = previewKind;
    m_first = first;
    m_count = count;
    m_lineDialog = lineDialog;
    OnCommand(ids.left, BN_CLICKED, [this] { MoveLeft(); });
    OnCommand(ids.right, BN_CLICKED, [this] { MoveRight(); });
}

void CGEOptionSingleListDialog::SetOption(unsigned long option, CLQDataCell& value)
{
    // This tests bits, not equality: any option sharing a bit with kHighlight, such as 0x10,
    // passes false, while kOrder passes true.
    PassToPreviews(option, value, (option & kHighlight) == 0);
}

void CGEOptionSingleListDialog::SelectPoint(int position)
{
    // A position of -1, as when nothing is selected, is ignored and the highlight stays where it
    // was.
    if (position < 0 || position >= m_list.GetItemCount())
        return;
    // With a line, preview points 0 and 1 belong to the line itself, so list position 0 is preview
    // point 2.
    CLQDataCell value(m_lineDialog ? position + 2 : position);
    SetOption(kHighlight, value);
}

void CGEOptionSingleListDialog::EntryData(CLQIntArray& data) const
{
    data.RemoveAll();
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        if (const CLQSingleListItem* item = m_list.GetItem(i))
            data.Add(static_cast<int>(item->m_data));
}

void CGEOptionSingleListDialog::UpdatePointOrder()
{
    CLQIntArray order;
    if (m_lineDialog) {
        // The line's two points always stay in front. With entries 3, 2, 4 the order sent is 0, 1,
        // 3, 2, 4.
        order.Add(0);
        order.Add(1);
    }
    CLQIntArray data;
    EntryData(data);
    for (INT_PTR i = 0; i < data.GetSize(); ++i)
        order.Add(data[i]);
    CLQDataCell value(order);
    SetOption(kOrder, value);
    // The highlight goes by position, so it is sent again once the order behind the positions has
    // changed.
    SelectPoint(m_list.GetSelectedItemIndex());
}

int CGEOptionSingleListDialog::OnCreate(CREATESTRUCT* createStruct)
{
    if (CGEOptionDisplayDialog::OnCreate(createStruct) == -1)
        return -1;
    // Returning -1 makes window creation fail, so the dialog never runs without its list.
    if (!m_list.Create(this, m_ids.list))
        return -1;
    m_list.SetHeaderTitle(GELoadString(kIndexTitle));
    m_list.SetItemTitle(GELoadString(kPointTitle));
    return 0;
}

void CGEOptionSingleListDialog::DoDataExchange(CDataExchange* dx)
{
    CGEOptionDisplayDialog::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(m_ids.left), m_left);
    DDX_Control(dx, static_cast<int>(m_ids.right), m_right);
}

BOOL CGEOptionSingleListDialog::OnInitDialog()
{
    CGEOptionDisplayDialog::OnInitDialog();
    SetResizeAnchors({m_ids.placeholder, m_ids.left, m_ids.right});
    // The list is created in code, so a placeholder control in the template supplies its position.
    MoveOnto(m_list, m_ids.placeholder);
    m_left.SetDrawType(CLQDrawButton::LQDT_LEFT_SMALL);
    m_right.SetDrawType(CLQDrawButton::LQDT_RIGHT_SMALL);
    RestorePlacement();
    FillList();
    return CreatePreview();
}

void CGEOptionSingleListDialog::FillList()
{
    // Stops early if there are fewer measures than the listing asks for.
    for (int i = m_first; i < m_first + m_count && i < MeasureCount(); ++i) {
        CString name;
        if (m_lineDialog) {
            name.Format("P%d", i);
            // Measure 0 is the line, so measure 1 is shown as P1 and carries 2, its point index
            // after the line's two points.
            m_list.AddItem(new CLQSingleListItem(CLQString::IntToString(i), 0),
                           new CLQSingleListItem(name, static_cast<DWORD>(i + 1)), FALSE);
        } else {
            name.Format("P%d", i + 1);
            // Without a line, measure and point indices agree: measure 0 is shown as P1 and
            // carries 0.
            m_list.AddItem(new CLQSingleListItem(CLQString::IntToString(i + 1), 0),
                           new CLQSingleListItem(name, static_cast<DWORD>(i)), FALSE);
        }
    }
    m_list.Calculate();
    UpdateButtons();
}

void CGEOptionSingleListDialog::UpdateButtons()
{
    EnableControl(m_ids.left, m_list.GetItemCount() > 0 && m_list.QueryCanMoveLeft());
    EnableControl(m_ids.right, m_list.GetItemCount() > 0 && m_list.QueryCanMoveRight());
}

int CGEOptionSingleListDialog::CreatePreview()
{
    CGEOptionBase* preview = CreatePreviewObject(m_previewKind);
    if (!preview)
        return 0;
    // The line is one measure more than the listed points, so a count of 3 takes in measures 0 to
    // 3.
    const int last = m_lineDialog ? m_count + 1 : m_count;
    for (int i = 0; i < last; ++i)
        AddResultPoints(*preview, Measure(i));
    if (!preview->Calculate())
        return 0;
    CLQDataCell first(m_lineDialog ? 2 : 0);
    preview->SetOption(kHighlight, first);
    FitPreview();
    ArrangePreview();
    return 1;
}

void CGEOptionSingleListDialog::MoveLeft()
{
    if (!m_list.QueryCanMoveLeft())
        return;
    // The list must move first: both calls below read its new state.
    m_list.MoveLeft();
    UpdateButtons();
    UpdatePointOrder();
}

void CGEOptionSingleListDialog::MoveRight()
{
    if (!m_list.QueryCanMoveRight())
        return;
    m_list.MoveRight();
    UpdateButtons();
    UpdatePointOrder();
}

BOOL CGEOptionSingleListDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // wParam holds the newly selected position. The message is fully handled here and does not
    // reach the base class.
    if (message == LQUXM_SINGLELIST_SELCHANGE) {
        UpdateButtons();
        SelectPoint(static_cast<int>(wParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CGEOptionDisplayDialog::OnWndMsg(message, wParam, lParam, result);
}

// With too few entries the result is left empty instead of partly filled.
void CGEOptionSingleListDialog::FillSides(CGEInt2DArray& sides) const
{
    sides.RemoveAll();
    CLQIntArray data;
    EntryData(data);
    auto row = [&sides](std::initializer_list<int> values) {
        CLQIntArray r;
        for (int v : values)
            r.Add(v);
        sides.Add(r);
    };
    if (m_lineDialog) {
        if (data.GetSize() < 3)
            return;
        row({0});
        // Subtracting 1 turns a preview point index back into a measure index: entries 3, 2, 4
        // give the rows 0, 2, 1, 3, the line first.
        for (int k = 0; k < 3; ++k)
            row({data[k] - 1});
        return;
    }
    if (data.GetSize() <= 4)
        return;
    // The first two entries form one row and the next three a row each, so the order 0 to 4
    // becomes (0, 1), (2), (3), (4).
    row({data[0], data[1]});
    for (int k = 2; k < 5; ++k)
        row({data[k]});
}
