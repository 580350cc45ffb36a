/*
 * Runs an editor for a grid whose cells hold plain text or named results, and stores grid and
 * model together in a .ses archive. Three lists on a tab offer the result names; a double click, a
 * drag, the upload button or typing puts one into a cell, and FindResult ties the name to its
 * result. The drag is carried between mouse events in members that eventFilter sets and reads.
 * Saving first collects the filled cells into the model, and the grid's modified flag tells OnOK
 * whether to ask about saving.
 */
#include <lquimanager/CLQReportExcelGridManagerDlg.h>

#include "common/CLQUIManageState.h"
#include <mfcwnd/DialogPlaceholder.h>
#include "common/UIResources.h"

#include <lqbase/CLQMessageBoxEx.h>
#include <lqbase/CLQWindowPos.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQExcelSheet.h>
#include <lquiex/CLQListCtrl.h>
#include <lquiex/CLQSubListCtrl.h>

#include <lqui/LQUiTabCtrl.h>

#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>
#include <win32/Resource.h>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>

constexpr UINT IDI_LQREPORT_GRID = 12150;
constexpr UINT IDB_LQREPORT_GRID_IMAGES = 12112;
constexpr UINT IDB_LQREPORT_GRID_DRAG = 12113;
constexpr UINT IDS_LQREPORT_GRID_TITLE = 12315;
constexpr UINT IDS_LQREPORT_GRID_READ_FAILED = 12317;
constexpr UINT IDS_LQREPORT_GRID_WRITE_FAILED = 12318;
constexpr UINT IDS_LQREPORT_GRID_BASIC = 12320;
constexpr UINT IDS_LQREPORT_GRID_STATISTIC = 12321;
constexpr UINT IDS_LQREPORT_GRID_IMAGE = 12322;
constexpr UINT IDS_LQREPORT_MODIFIED = 12295;
constexpr const char* kPlacementSection = "Report Excel Grid Manager Window";
// The next three names are the keys of the archive's elements: WriteFile creates them and
// ReadArchive looks them up, so changing one makes the matching part of existing files impossible
// to find.
constexpr const char* kRootName = "Excel Grid Manager";
constexpr const char* kModelName = "Report Grid Manager Property";
constexpr const char* kGridName = "Report Grid Ctrl";
constexpr const char* kSesFilter = "Report Configuration File (*.ses)|*.ses||";
// Data rows and columns only; CreateGrid adds one of each for the headings, which gives 31 by 27
// cells with the data starting at index 1.
constexpr int kRows = 30;
constexpr int kColumns = 26;
constexpr UINT DT_CENTER_FLAG = 0x0001;

namespace {

// A strip of square images with a mask colour made transparent.
void LoadStrip(CImageList& list, UINT bitmap, int size, QRgb mask)
{
    // The 32-bit format lets each scan line be read as QRgb values. The comparison leaves out the
    // alpha byte, so a mask pixel matches whatever its alpha is, and writing 0 makes it fully
    // transparent.
    QImage strip = UILoadImage(bitmap, RT_BITMAP).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (mask & 0xFFFFFF))
                line[x] = 0;
    }
    // The list is created even when the bitmap could not be loaded; it then simply has no images,
    // which is why the users of Image() check the pointer they get.
    list.Create(size, size, ILC_COLOR32 | ILC_MASK, 4, 1);
    if (!strip.isNull())
        list.Add(strip);
}

QTreeView* ViewOf(CListCtrl* list) { return list ? list->GetTreeWidget() : nullptr; }

// Taking out the items still leaves the columns and their headings, so these are removed from the
// model behind the view. Without that, each refill would add its columns to the old ones.
void RemoveColumns(CListCtrl* list)
{
    list->DeleteAllItems();
    if (QTreeView* view = ViewOf(list))
        if (QAbstractItemModel* model = view->model())
            model->removeColumns(0, model->columnCount());
}

// The table of a result array: the first `columns` entries head the columns, each later entry k is the
// cell of row k / columns - 1, column k mod columns.
void FillTable(CListCtrl* list, const CLQResultWindowArray& results, int width)
{
    RemoveColumns(list);
    const int columns = results.GetColumnCount();
    // With fewer entries than columns there is not even a full heading line, and reading
    // results[c] below would run past the end; the table is left empty.
    if (columns <= 0 || results.GetSize() < columns)
        return;
    for (int c = 0; c < columns; ++c)
        list->InsertColumn(c, results[c].GetItemName(), LVCFMT_LEFT, width);
    // With 3 columns, entry 3 gives row 3 / 3 - 1 = 0, column 0, and entry 7 gives row 1, column
    // 1. Column 0 comes first in each row, so the row is inserted before its other cells are set.
    // A last row with too few entries just stays short.
    for (INT_PTR k = columns; k < results.GetSize(); ++k) {
        const int row = static_cast<int>(k / columns) - 1;
        const int col = static_cast<int>(k % columns);
        if (col == 0)
            list->InsertItem(row, results[k].GetItemName());
        else
            list->SetItemText(row, col, results[k].GetItemName());
    }
}

int YesNoCancel(UINT text)
{
    return static_cast<int>(CLQMessageBoxEx::Show(UILoadString(text), CLQMessageBoxEx::GetCaption(),
                                                  MB_YESNOCANCEL | MB_ICONQUESTION));
}

void Tell(UINT text, const CString& path = CString())
{
    CString message;
    message.Format(UILoadString(text), path.GetString());
    CLQMessageBoxEx::Show(message, nullptr, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// The dialog works on a model object of its own, filled by assignment from the one passed in; with
// a null argument it keeps the default-constructed model. The lists and the tab exist as objects
// from here on, but get their windows only in CreateLists.
CLQReportExcelGridManagerDlg::CLQReportExcelGridManagerDlg(CWnd* parent, CLQExcelGridManagerProperty* model)
    : CLQResizeDialog(IDD_LQREPORT_GRID_MANAGER, parent), m_pTab(std::make_unique<LQUiTabCtrl>()),
      m_pBasicList(std::make_unique<CLQSubListCtrl>()), m_pStatisticList(std::make_unique<CLQSubListCtrl>()),
      m_pImageList(std::make_unique<CLQListCtrl>()), m_pModel(std::make_unique<CLQExcelGridManagerProperty>())
{
    if (model)
        *m_pModel = *model;
    SetSection(kPlacementSection);
    const struct
    {
        UINT id;
        void (CLQReportExcelGridManagerDlg::*handler)();
    } buttons[] = {
        {IDC_LQREPORT_GRID_INSERT_ROW, &CLQReportExcelGridManagerDlg::OnBnClickedInsertRow},
        {IDC_LQREPORT_GRID_INSERT_COLUMN, &CLQReportExcelGridManagerDlg::OnBnClickedInsertColumn},
        {IDC_LQREPORT_GRID_DELETE_ROW, &CLQReportExcelGridManagerDlg::OnBnClickedDeleteRow},
        {IDC_LQREPORT_GRID_DELETE_COLUMN, &CLQReportExcelGridManagerDlg::OnBnClickedDeleteColumn},
        {IDC_LQREPORT_GRID_DELETE, &CLQReportExcelGridManagerDlg::OnBnClickedDelete},
        {IDC_LQREPORT_GRID_MERGE, &CLQReportExcelGridManagerDlg::OnBnClickedMerge},
        {IDC_LQREPORT_GRID_UPLOAD, &CLQReportExcelGridManagerDlg::OnBnClickedUploadColumn},
        {IDC_LQREPORT_GRID_OPEN, &CLQReportExcelGridManagerDlg::OnBnClickedOpen},
        {IDC_LQREPORT_GRID_SAVE_AS, &CLQReportExcelGridManagerDlg::OnBnClickedSaveAs},
        {IDC_LQREPORT_GRID_SAVE, &CLQReportExcelGridManagerDlg::OnBnClickedSave},
    };
    // The handler pointer is copied into the lambda, because the table is a local that is gone by
    // the time a button is clicked.
    for (const auto& b : buttons)
        OnCommand(b.id, BN_CLICKED, [this, handler = b.handler] { (this->*handler)(); });
    OnNotify(IDC_LQREPORT_GRID, GVN_ENDLABELEDIT, [this](NMHDR* header, LRESULT* result) {
        const auto* cell = reinterpret_cast<const GV_CELLNOTIFY*>(header);
        *result = 0;
        OnGridEndEdit(cell->iRow, cell->iColumn);
    });
}

// The drag label has no parent that would delete it, so it goes here. The list and grid windows
// are destroyed while their C++ objects still exist; the handle checks cover a dialog that was
// never opened and so never created them.
CLQReportExcelGridManagerDlg::~CLQReportExcelGridManagerDlg()
{
    EndDragImage();
    for (CWnd* list : {static_cast<CWnd*>(m_pBasicList.get()), static_cast<CWnd*>(m_pStatisticList.get()),
                       static_cast<CWnd*>(m_pImageList.get())})
        if (list->m_hWnd)
            list->DestroyWindow();
    if (m_grid.m_hWnd)
        m_grid.DestroyWindow();
}

INT_PTR CLQReportExcelGridManagerDlg::DoModal()
{
    CLQUIManageState state;
    return CLQResizeDialog::DoModal();
}

// The order matters: CreateGrid hands m_images to the grid, so the strip is loaded before it, and
// FillLists needs both the lists and these images for its icons.
BOOL CLQReportExcelGridManagerDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    const QPixmap icon = UILoadImage(IDI_LQREPORT_GRID, RT_ICON);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    LoadStrip(m_images, IDB_LQREPORT_GRID_IMAGES, 128, qRgb(255, 255, 255));
    CreateGrid();
    CreateLists();
    LoadStrip(m_dragImages, IDB_LQREPORT_GRID_DRAG, 32, qRgb(0, 255, 0));
    // Building the grid is not an edit: starting from an unmodified state lets OnOK close without
    // a question as long as nothing has been changed.
    m_grid.SetModified(FALSE);
    FillLists();

    SetResize(IDC_LQREPORT_GRID, 0, 0, 1, 1);
    // This runs over the numeric range of ids, so the insert, delete and merge buttons must keep
    // consecutive ids; a control given an id inside the range gets the same resize rule.
    for (UINT id = IDC_LQREPORT_GRID_INSERT_ROW; id <= IDC_LQREPORT_GRID_MERGE; ++id)
        SetResize(id, 1, 0, 1, 0);
    for (UINT id : {IDC_LQREPORT_GRID_OPEN, IDC_LQREPORT_GRID_SAVE, IDC_LQREPORT_GRID_SAVE_AS,
                    IDC_LQREPORT_GRID_UPLOAD, static_cast<UINT>(IDOK)})
        SetResize(id, 1, 1, 1, 1);
    SetResize(IDC_LQREPORT_GRID_TAB, 0, 1, 1, 1);
    m_pTab->SetActiveView(0);
    CLQWindowPos(this).LoadWindowPos(kPlacementSection);
    return TRUE;
}

void CLQReportExcelGridManagerDlg::CreateGrid()
{
    // The grid takes the placeholder's place and id.
    CRect place;
    LQTakePlaceholder(this, IDC_LQREPORT_GRID, place, LQPlaceholderUse::Remove);
    m_grid.Create(place, this, IDC_LQREPORT_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_grid.SetImageList(&m_images);
    m_grid.InsertColumn("*");
    m_grid.SetRowCount(kRows + 1);
    m_grid.SetColumnCount(kColumns + 1);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetColumnWidth(0, 30);
    for (int c = 1; c <= kColumns; ++c) {
        // Column strings are counted from 0 while grid column 0 holds the row numbers, hence c -
        // 1: grid column 1 gets string 0.
        m_grid.SetItemText(0, c, CLQExcelSheet::GetCellColumnString(c - 1));
        m_grid.SetColumnWidth(c, 70);
    }
    RenumberRows(1);
    for (int r = 0; r < kRows; ++r)
        m_grid.SetRowHeight(r, 22);
}

void CLQReportExcelGridManagerDlg::CreateLists()
{
    // The tab must be attached to its control first, since its client rectangle sizes the lists
    // and it becomes their parent window.
    m_pTab->SubclassDlgItem(IDC_LQREPORT_GRID_TAB, this);
    CRect rect;
    m_pTab->GetClientRect(&rect);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT;
    m_pBasicList->Create(style, rect, m_pTab.get(), IDC_LQREPORT_GRID_BASIC);
    m_pStatisticList->Create(style, rect, m_pTab.get(), IDC_LQREPORT_GRID_STATISTIC);
    m_pImageList->Create(style, rect, m_pTab.get(), IDC_LQREPORT_GRID_IMAGES);
    // The pages are added in the order basic, statistic, image. OnBnClickedUploadColumn takes page
    // 0 to be the basic list, so a new page may not be put before it.
    m_pTab->AddControl(UILoadString(IDS_LQREPORT_GRID_BASIC), m_pBasicList.get());
    m_pTab->AddControl(UILoadString(IDS_LQREPORT_GRID_STATISTIC), m_pStatisticList.get());
    m_pTab->AddControl(UILoadString(IDS_LQREPORT_GRID_IMAGE), m_pImageList.get());

    const struct
    {
        CListCtrl* list;
        int kind;
    } lists[] = {{m_pBasicList.get(), LQGRID_DATA_BASIC},
                 {m_pStatisticList.get(), LQGRID_DATA_STATISTIC},
                 {m_pImageList.get(), LQGRID_DATA_IMAGE}};
    for (const auto& l : lists) {
        QTreeView* view = ViewOf(l.list);
        if (!view)
            continue;
        // The kind is copied to a local that the lambdas capture by value; the array entry itself
        // does not outlive this method. Passing the dialog as context object makes Qt drop the
        // connections when the dialog is destroyed.
        const int kind = l.kind;
        QObject::connect(view, &QTreeView::doubleClicked, this, [this, kind](const QModelIndex& index) {
            OnDblClickList(kind, index.row(), index.column());
        });
        if (kind == LQGRID_DATA_BASIC)
            QObject::connect(view, &QTreeView::clicked, this, [this](const QModelIndex& index) {
                OnClickBasicList(index.row(), index.column());
            });
        // An item view gets its mouse events through its viewport, so the filter is installed
        // there and not on the view. The property tells eventFilter which list an event comes
        // from, and its absence marks a widget that does not belong to the lists.
        view->viewport()->setProperty("lqGridKind", kind);
        view->viewport()->installEventFilter(this);
    }
    if (QTreeView* view = ViewOf(m_pImageList.get()))
        view->setIconSize(QSize(32, 32));
}

// Rebuilds the three lists from the model, dropping their previous rows and columns, so it can be
// called again after a file has been read. The image rows follow the order of the result array,
// and the drag and double click code relies on it by using the row as array index.
void CLQReportExcelGridManagerDlg::FillLists()
{
    FillTable(m_pBasicList.get(), *m_pModel->GetBasicResultItemArray(), 70);
    FillTable(m_pStatisticList.get(), *m_pModel->GetStatisticResultItemArray(), 100);
    RemoveColumns(m_pImageList.get());
    m_pImageList->InsertColumn(0, UILoadString(IDS_LQREPORT_GRID_IMAGE), LVCFMT_LEFT, 200);
    const CLQResultWindowArray& images = *m_pModel->GetImageResultItemArray();
    auto* model = ViewOf(m_pImageList.get())
                      ? qobject_cast<QStandardItemModel*>(ViewOf(m_pImageList.get())->model())
                      : nullptr;
    for (INT_PTR i = 0; i < images.GetSize(); ++i) {
        const int row = m_pImageList->InsertItem(static_cast<int>(i), images[i].GetItemName());
        const int index = images[i].GetItemIndex();
        // Item indices 0 to 2 have their own picture and everything else shares picture 3, so both
        // -1 and 7 end up with 3.
        const int icon = index >= 0 && index <= 2 ? index : 3;
        if (model && row >= 0 && model->item(row, 0))
            if (const QImage* image = m_images.Image(icon))
                model->item(row, 0)->setIcon(QIcon(QPixmap::fromImage(*image)));
    }
}

// Searches the basic, then the statistic, then the image results and returns the kind of the first
// exact match, so a name present in two arrays counts as the earlier kind. When nothing matches,
// the caller's result is left untouched.
int CLQReportExcelGridManagerDlg::FindResult(const CString& name, CLQResultWindowItem* result) const
{
    // The main program names every result in brackets; anything else is plain text.
    if (name.IsEmpty() || name[0] != '[')
        return LQGRID_DATA_NONE;
    const CLQResultWindowArray* arrays[] = {m_pModel->GetBasicResultItemArray(),
                                            m_pModel->GetStatisticResultItemArray(),
                                            m_pModel->GetImageResultItemArray()};
    for (int kind = 0; kind < 3; ++kind)
        for (INT_PTR i = 0; i < arrays[kind]->GetSize(); ++i)
            if (arrays[kind]->GetAt(i).GetItemName() == name) {
                if (result)
                    *result = arrays[kind]->GetAt(i);
                // The position in the array list plus one is the kind code, so the order of arrays
                // must keep following the order of the LQGRID_DATA values.
                return kind + 1;
            }
    return LQGRID_DATA_NONE;
}

// Binds a cell according to the text it already holds, so the text must be set before the call. A
// given kind takes precedence over the one found; LQGRID_DATA_NONE means to use the found one. If
// the text names no result, the cell is unbound only when unbindMissing is set.
void CLQReportExcelGridManagerDlg::BindByName(int row, int col, int kind, bool unbindMissing)
{
    CLQResultWindowItem result;
    const int found = FindResult(m_grid.GetItemText(row, col), &result);
    if (found != LQGRID_DATA_NONE)
        m_grid.BindCell(row, col, result, kind != LQGRID_DATA_NONE ? kind : found);
    else if (unbindMissing)
        m_grid.UnbindCell(row, col);
}

// Returns the cell only when exactly one is selected. Otherwise it has already told the user and
// returns (-1, -1), so callers just test the result with IsValid and leave without a second
// message.
CLQCellID CLQReportExcelGridManagerDlg::SingleSelectedCell()
{
    const CLQGridCellRange range = m_grid.GetSelectedCellRange();
    if (m_grid.GetSelectedCount() != 1 || !m_grid.IsValid(range)) {
        CLQMessageBoxEx::Show(UILoadString(IDS_LQREPORT_GRID_NO_SELECTION), nullptr, MB_OK);
        return CLQCellID(-1, -1);
    }
    return CLQCellID(range.GetMinRow(), range.GetMinCol());
}

void CLQReportExcelGridManagerDlg::OnDblClickList(int kind, int item, int subItem)
{
    if (kind == LQGRID_DATA_IMAGE) {
        const CLQGridCellRange range = m_grid.GetSelectedCellRange();
        if (!m_grid.IsValid(range)) {
            CLQMessageBoxEx::Show(UILoadString(IDS_LQREPORT_GRID_NO_SELECTION), nullptr, MB_OK);
            return;
        }
        const CLQResultWindowArray& images = *m_pModel->GetImageResultItemArray();
        if (item < 0 || item >= images.GetSize())
            return;
        // An image may cover several cells: the selection is merged and the image goes to its top
        // left cell. With rows 2 to 3 and columns 1 to 2 selected, that is cell (2, 1). The other
        // two kinds insist on a single cell.
        if (range.Count() > 1)
            m_grid.MergeCells(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol());
        const int row = range.GetMinRow(), col = range.GetMinCol();
        // The flag is added to the present format, so the cell's other format bits survive.
        m_grid.SetItemFormat(row, col, m_grid.GetItemFormat(row, col) | DT_CENTER_FLAG);
        m_grid.SetItemText(row, col, images[item].GetItemName());
        m_grid.SetModified(TRUE, row, col);
        BindByName(row, col, LQGRID_DATA_IMAGE, true);
        m_grid.RedrawCell(row, col);
        return;
    }
    CListCtrl* list = kind == LQGRID_DATA_BASIC ? static_cast<CListCtrl*>(m_pBasicList.get())
                                                : static_cast<CListCtrl*>(m_pStatisticList.get());
    const CLQCellID cell = SingleSelectedCell();
    if (!m_grid.IsValid(cell))
        return;
    // The text goes in before BindByName, which reads it back from the grid to look up the result.
    m_grid.SetItemText(cell.row, cell.col, list->GetItemText(item, subItem));
    m_grid.SetModified(TRUE, cell.row, cell.col);
    BindByName(cell.row, cell.col, kind, true);
    m_grid.RedrawCell(cell.row, cell.col);
}

// Shows where a result is used: a click on a name selects the cell that FindCell reports for it
// and moves the focus there. If the grid does not contain the text, the selection stays as it was.
void CLQReportExcelGridManagerDlg::OnClickBasicList(int item, int subItem)
{
    const CString text = m_pBasicList->GetItemText(item, subItem);
    if (text.IsEmpty())
        return;
    const CLQCellID cell = m_grid.FindCell(text);
    if (m_grid.IsValid(cell)) {
        m_grid.SetSelectedRange(cell.row, cell.col, cell.row, cell.col, TRUE);
        m_grid.SetFocusCell(cell);
    }
}

// Takes the text, the kind and, if the name is known, the result into members, since the list is
// no longer consulted when the drop comes. It returns false when there is nothing to drag, and no
// drag state has been changed by then.
bool CLQReportExcelGridManagerDlg::BeginDrag(int kind, int item, int subItem)
{
    CString text;
    if (kind == LQGRID_DATA_BASIC) {
        // The first column of the basic list names the rows; only the results can be dragged.
        if (subItem <= 0)
            return false;
        text = m_pBasicList->GetItemText(item, subItem);
    } else if (kind == LQGRID_DATA_STATISTIC) {
        text = m_pStatisticList->GetItemText(item, subItem);
    } else if (kind == LQGRID_DATA_IMAGE) {
        const CLQResultWindowArray& images = *m_pModel->GetImageResultItemArray();
        if (item < 0 || item >= images.GetSize())
            return false;
        // The image name comes from the model and not from the list, with the row used as array
        // index. An image may also be dragged with an empty name, as the test below exempts that
        // kind.
        text = images[item].GetItemName();
    } else {
        return false;
    }
    if (text.IsEmpty() && kind != LQGRID_DATA_IMAGE)
        return false;
    m_strDragText = text;
    m_nDragKind = kind;
    m_bDragFound = FindResult(text, &m_DragItem) != LQGRID_DATA_NONE;
    m_bDragging = true;
    EndDragImage();
    // The strip holds one picture per kind, and kinds count from 1, so kind 1 uses picture 0. If
    // the picture is missing, the drag still works, only without a label following the cursor.
    if (const QImage* image = m_dragImages.Image(kind - 1)) {
        m_pDragImage = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pDragImage->setAttribute(Qt::WA_TranslucentBackground);
        m_pDragImage->setPixmap(QPixmap::fromImage(*image));
        m_pDragImage->resize(image->size());
        // Half of the 32 pixel picture is subtracted to centre it on the cursor: at (100, 100) the
        // label is placed at (84, 84). OnDragMove uses the same offset.
        m_pDragImage->move(QCursor::pos() - QPoint(16, 16));
        m_pDragImage->show();
    }
    return true;
}

void CLQReportExcelGridManagerDlg::OnDragMove(CPoint screen)
{
    if (m_bDragging && m_pDragImage)
        m_pDragImage->move(screen.x - 16, screen.y - 16);
}

void CLQReportExcelGridManagerDlg::OnDragRelease(CPoint screen)
{
    if (!m_bDragging)
        return;
    m_bDragging = false;
    // The label lies right under the cursor, so it is removed before widgetAt is asked which
    // widget is there.
    EndDragImage();
    QWidget* under = QApplication::widgetAt(QPoint(screen.x, screen.y));
    // The point may fall on a child widget of the grid, so descendants count as the grid too. A
    // release anywhere else drops nothing and ends the drag.
    if (!under || (under != &m_grid && !m_grid.isAncestorOf(under))) {
        m_nDragKind = 0;
        return;
    }
    CPoint point = screen;
    m_grid.ScreenToClient(&point);
    DropAt(m_grid.GetCellFromPt(point, FALSE));
}

// Puts the dragged text into the cell and binds it to the result found at the start of the drag.
// Heading cells and points outside the cells are refused. The drag kind is still needed for the
// binding, so it is reset last, or on the early return.
void CLQReportExcelGridManagerDlg::DropAt(CLQCellID cell)
{
    m_bDragging = false;
    if (!m_grid.IsValid(cell) || m_grid.IsCellFixed(cell.row, cell.col)) {
        m_nDragKind = 0;
        return;
    }
    if (m_nDragKind == LQGRID_DATA_IMAGE && m_grid.IsCellSelected(cell)) {
        // An image dropped into the selection fills all of it.
        const CLQGridCellRange range = m_grid.GetSelectedCellRange();
        // All cells of the selection lose their text, picture and measure id before the merge, so
        // no earlier content is left under the image. Afterwards the target becomes the top left
        // cell, whichever selected cell the image was dropped on.
        for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row)
            for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col)
                if (CLQGridCellBase* c = m_grid.GetCell(row, col)) {
                    c->SetText("");
                    c->SetImage(-1);
                    c->SetMeasureID(CLQGUID());
                    c->SetState(c->GetState() & GVIS_TRANSIENT);
                }
        if (range.Count() > 1)
            m_grid.MergeCells(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol());
        cell = CLQCellID(range.GetMinRow(), range.GetMinCol());
    }
    m_grid.SetItemText(cell.row, cell.col, m_strDragText);
    if (m_bDragFound)
        m_grid.BindCell(cell.row, cell.col, m_DragItem, m_nDragKind);
    m_grid.SetModified(TRUE, cell.row, cell.col);
    m_grid.RedrawCell(cell.row, cell.col);
    m_grid.Refresh();
    m_nDragKind = 0;
}

// Setting the pointer to null allows repeated calls, since deleting null does nothing; BeginDrag,
// the release and the destructor all call this without checking.
void CLQReportExcelGridManagerDlg::EndDragImage()
{
    delete m_pDragImage;
    m_pDragImage = nullptr;
}

// Turns the viewports' mouse events into a drag. A press records where it happened, a move beyond
// the start distance begins the drag, later moves carry the label and the release drops it. Qt
// keeps sending the moves to the viewport that was pressed, also when the cursor is over the grid.
// Presses are passed on, so selection and clicks in the lists go on working.
bool CLQReportExcelGridManagerDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QVariant kindValue = watched->property("lqGridKind");
    if (!kindValue.isValid())
        return CLQResizeDialog::eventFilter(watched, event);
    const int kind = kindValue.toInt();
    auto* viewport = static_cast<QWidget*>(watched);
    auto* view = qobject_cast<QTreeView*>(viewport->parentWidget());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = view ? view->indexAt(mouse->position().toPoint()) : QModelIndex();
        // Another button or a press on empty space stores 0, which matches no list, so the moves
        // that follow cannot start a drag.
        m_pressKind = mouse->button() == Qt::LeftButton && index.isValid() ? kind : 0;
        m_pressItem = index.row();
        m_pressSubItem = index.column();
        m_pressPoint = mouse->globalPosition().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (m_bDragging) {
            OnDragMove(CPoint(global.x(), global.y()));
            return true;
        }
        // Small movements during a click must not start a drag. With a start distance of 10, a
        // move of 6 across and 3 down counts as 9 and is ignored, while 6 and 4 reach it.
        if (m_pressKind == kind && (mouse->buttons() & Qt::LeftButton) &&
            (global - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the attempt, so that a refused drag, such as one from the naming
            // column, is not tried again at each further move until the next press.
            m_pressKind = 0;
            if (BeginDrag(kind, m_pressItem, m_pressSubItem))
                return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_pressKind = 0;
        if (m_bDragging) {
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            OnDragRelease(CPoint(global.x(), global.y()));
            // While dragging, moves and the release are kept from the view, which would otherwise
            // treat them as its own selection gesture.
            return true;
        }
        break;
    default:
        break;
    }
    return CLQResizeDialog::eventFilter(watched, event);
}

// Kind 0 lets the typed name decide the kind, and a text that names no result removes the cell's
// earlier binding.
void CLQReportExcelGridManagerDlg::OnGridEndEdit(int row, int col) { BindByName(row, col, 0, true); }

// Copies the selected column of the basic list downwards from the selected cell. This works only
// with the first tab page in front and a column selected.
void CLQReportExcelGridManagerDlg::OnBnClickedUploadColumn()
{
    const CLQCellID cell = SingleSelectedCell();
    if (!m_grid.IsValid(cell) || m_pTab->GetCurSel() != 0)
        return;
    const int column = m_pBasicList->GetSelectedColIndex();
    if (column < 0)
        return;
    for (int i = 0; i < m_pBasicList->GetItemCount(); ++i) {
        const CString text = m_pBasicList->GetItemText(i, column);
        // The target row follows the list row even when entries are skipped, so gaps are kept:
        // starting at row 5 with the second entry empty, rows 5 and 7 are written and row 6 is
        // left alone. Entries that would fall below the grid are dropped.
        const int row = cell.row + i;
        if (text.IsEmpty() || !m_grid.IsValid(row, cell.col))
            continue;
        m_grid.SetItemText(row, cell.col, text);
        m_grid.SetModified(TRUE, row, cell.col);
        BindByName(row, cell.col, LQGRID_DATA_BASIC, false);
        m_grid.RedrawCell(row, cell.col);
    }
}

// Writes the numbers into heading column 0 from the given row on. Starting no lower than 1 leaves
// the corner cell alone; RenumberColumns keeps the same rule.
void CLQReportExcelGridManagerDlg::RenumberRows(int from)
{
    for (int r = std::max(1, from); r < m_grid.GetRowCount(); ++r)
        m_grid.SetItemTextFmt(r, 0, "%d", r);
}

void CLQReportExcelGridManagerDlg::RenumberColumns(int from)
{
    for (int c = std::max(1, from); c < m_grid.GetColumnCount(); ++c)
        m_grid.SetItemText(0, c, CLQExcelSheet::GetColumnString(c - 1));
}

void CLQReportExcelGridManagerDlg::InsertLine(bool rows)
{
    const CLQGridCellRange range = m_grid.GetSelectedCellRange();
    if (!m_grid.IsValid(range)) {
        CLQMessageBoxEx::Show(UILoadString(IDS_LQREPORT_GRID_NO_SELECTION), nullptr, MB_OK);
        return;
    }
    const int at = rows ? range.GetMinRow() : range.GetMinCol();
    if (at <= 0)
        return;
    // The new line takes the heading of the line it goes before; a new column is centred both ways on a
    // single line.
    const CString heading = rows ? m_grid.GetItemText(at, 0) : m_grid.GetItemText(0, at);
    if ((rows ? m_grid.InsertRow(heading, at) : m_grid.InsertColumn(heading, 37, at)) < 0)
        return;
    if (rows) {
        // Every row from the insertion point on has moved down by one and needs a new number. The
        // selection moves along by one as well, so it still covers the same contents as before.
        RenumberRows(at);
        m_grid.SetSelectedRange(range.GetMinRow() + 1, range.GetMinCol(), range.GetMaxRow() + 1,
                                range.GetMaxCol());
    } else {
        m_grid.SetColumnWidth(at, 60);
        // The new column already carries the right heading, copied from the one it pushed away, so
        // renumbering begins behind it. Inserting at 3 gives column 3 the old heading of 3, and
        // the columns from 4 on get new ones.
        RenumberColumns(at + 1);
        m_grid.SetSelectedRange(range.GetMinRow(), range.GetMinCol() + 1, range.GetMaxRow(),
                                range.GetMaxCol() + 1);
    }
    m_grid.SetModified(TRUE);
    m_grid.Refresh();
}

void CLQReportExcelGridManagerDlg::DeleteLines(bool rows)
{
    const CLQGridCellRange range = m_grid.GetSelectedCellRange();
    if (!m_grid.IsValid(range)) {
        CLQMessageBoxEx::Show(UILoadString(IDS_LQREPORT_GRID_NO_SELECTION), nullptr, MB_OK);
        return;
    }
    const int first = rows ? range.GetMinRow() : range.GetMinCol();
    const int last = rows ? range.GetMaxRow() : range.GetMaxCol();
    const int fixed = rows ? m_grid.GetFixedRowCount() : m_grid.GetFixedColumnCount();
    const int count = rows ? m_grid.GetRowCount() : m_grid.GetColumnCount();
    // A selection that reaches from the first data line to the last is refused, so at least one
    // data line remains. With one fixed row and 31 rows, selecting 1 to 30 is refused, while 2 to
    // 30 is allowed.
    if (first <= fixed && last >= count - 1) {
        CLQMessageBoxEx::Show(UILoadString(IDS_LQREPORT_GRID_DELETE_ALL), nullptr, MB_OK);
        return;
    }
    // The selection is dropped before its lines disappear, so that it does not refer to indices
    // that no longer exist.
    m_grid.SetSelectedRange(-1, -1, -1, -1);
    // Going from the last line to the first keeps the indices still to be deleted valid; in the
    // other direction each deletion would shift the following lines by one.
    for (int line = last; line >= first; --line) {
        if (rows)
            m_grid.DeleteRow(line);
        else
            m_grid.DeleteColumn(line);
    }
    if (rows)
        RenumberRows(first);
    else
        RenumberColumns(first);
    m_grid.SetModified(TRUE);
    m_grid.Refresh();
}

void CLQReportExcelGridManagerDlg::OnBnClickedInsertRow() { InsertLine(true); }

void CLQReportExcelGridManagerDlg::OnBnClickedInsertColumn() { InsertLine(false); }

void CLQReportExcelGridManagerDlg::OnBnClickedDeleteRow() { DeleteLines(true); }

void CLQReportExcelGridManagerDlg::OnBnClickedDeleteColumn() { DeleteLines(false); }

// Empties the selected cells but keeps the lines. A merged area is first split up as a whole, even
// if the selection touches just part of it.
void CLQReportExcelGridManagerDlg::OnBnClickedDelete()
{
    const CLQGridCellRange range = m_grid.GetSelectedCellRange();
    if (!m_grid.IsValid(range))
        return;
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row)
        for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col) {
            CLQGridCellBase* cell = m_grid.GetCell(row, col);
            if (!cell)
                continue;
            if (cell->IsMerged() || cell->IsMergeWithOthers()) {
                const CLQGridCellRange merged =
                    m_grid.GetMergedCellRange(CLQCellID(row, col), CLQCellID(row, col));
                m_grid.UnMergeCells(merged.GetMinRow(), merged.GetMinCol(), merged.GetMaxRow(),
                                    merged.GetMaxCol());
                // The cell is fetched again after the split, so the code below does not depend on
                // a pointer obtained before the grid changed.
                cell = m_grid.GetCell(row, col);
                if (!cell)
                    continue;
            }
            // Selection and focus stay with the cell: the grid still holds it selected.
            cell->SetState(cell->GetState() & GVIS_TRANSIENT);
            cell->SetText("");
            cell->SetImage(-1);
            cell->SetMeasureID(CLQGUID());
            cell->SetMeasureOrder(-1);
            cell->SetMeasureType(LQGRID_DATA_NONE);
        }
    m_grid.SetModified(TRUE);
    m_grid.Refresh();
}

void CLQReportExcelGridManagerDlg::OnBnClickedMerge()
{
    const CLQGridCellRange range = m_grid.GetSelectedCellRange();
    if (!m_grid.IsValid(range) || !m_grid.GetCell(range.GetMinRow(), range.GetMinCol()))
        return;
    m_grid.MergeSelectedCells();
    m_grid.SetModified(TRUE);
    m_grid.Refresh();
}

// Rebuilds the model's item array from the grid, which holds the current state during editing. The
// old items are deleted first, otherwise each save would add the same cells again. Headings and
// cells without text are left out.
void CLQReportExcelGridManagerDlg::CollectGridItems()
{
    CLQExcelGridItemArray* items = m_pModel->GetGridItemArray();
    items->DeleteAll();
    for (int row = 1; row < m_grid.GetRowCount(); ++row)
        for (int col = 1; col < m_grid.GetColumnCount(); ++col) {
            CLQGridCellBase* cell = m_grid.GetCell(row, col);
            if (!cell || CString(cell->GetText()).IsEmpty())
                continue;
            auto* item = new CLQExcelGridItemData;
            item->SetName(cell->GetText());
            item->SetCellID(cell->GetMeasureID());
            item->SetCellIndex(cell->GetMeasureOrder());
            item->SetDataType(cell->GetMeasureType());
            // A merged cell is stored with both corners of its area, joined by a colon, and a
            // single cell with its own position alone.
            if (cell->IsMerged()) {
                const CLQGridCellRange merged = cell->GetMergeRange();
                CString range;
                range.Format("%s:%s",
                             m_grid.GetCellPosition(merged.GetMinRow(), merged.GetMinCol()).GetString(),
                             m_grid.GetCellPosition(merged.GetMaxRow(), merged.GetMaxCol()).GetString());
                item->SetCellPos(range);
            } else {
                item->SetCellPos(m_grid.GetCellPosition(row, col));
            }
            items->Add(item);
        }
}

int CLQReportExcelGridManagerDlg::WriteFile(const CString& path)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRootName);
    if (!root)
        return 0;
    // The items must be collected before the model is written, as the model would otherwise store
    // the cells of the previous save. The modified flag is not touched here; callers clear it once
    // they see a result of 1.
    CollectGridItems();
    m_pModel->Write(archive.AddChild(root, kModelName));
    m_grid.Write(archive.AddChild(root, kGridName));
    // The archive replaces the old file only when the new one is complete.
    return archive.Write(path) ? 1 : 0;
}

int CLQReportExcelGridManagerDlg::ReadArchive(const CLQArchiveManager& archive,
                                              CLQExcelGridManagerProperty& model, CLQGridCtrl& grid)
{
    if (archive.IsDamaged())
        return 0;
    const CLQArchiveElement* root = archive.GetRootElement(kRootName);
    if (!root)
        return 0;
    // Both parts are read into new objects first, so a damaged part changes neither.
    CLQExcelGridManagerProperty newModel;
    // Starting from the current model means that a file without a model element keeps the present
    // values.
    newModel = model;
    if (const CLQArchiveElement* child = root->GetChild(kModelName))
        newModel.Read(child);
    CLQArchiveElement* gridElement = root->GetChild(kGridName);
    if (gridElement) {
        // The grid part is read twice: first into a temporary grid, whose failure ends the call
        // before anything is replaced, and then into the real one. A file without a grid element
        // leaves the grid as it is.
        CLQExcelGridCtrl probe;
        if (!probe.Read(gridElement))
            return 0;
    }
    model.DeleteAll();
    model = newModel;
    if (gridElement)
        grid.Read(gridElement);
    return 1;
}

int CLQReportExcelGridManagerDlg::ReadFile(const CString& path)
{
    CLQArchiveManager archive;
    if (!archive.Read(path))
        return 0;
    return ReadArchive(archive, *m_pModel, m_grid);
}

void CLQReportExcelGridManagerDlg::SetCaption()
{
    // Only the part after the last slash is shown: "/data/a.ses" appears as "a.ses", and a path
    // without a slash appears whole. Format takes variable arguments, so the strings are passed as
    // character pointers.
    const int slash = m_strPath.ReverseFind('/');
    CString caption;
    caption.Format("%s - [%s]", UILoadString(IDS_LQREPORT_GRID_TITLE).GetString(),
                   (slash >= 0 ? m_strPath.Mid(slash + 1) : m_strPath).GetString());
    SetWindowTextA(m_hWnd, caption);
}

void CLQReportExcelGridManagerDlg::OnBnClickedOpen()
{
    CFileDialog dialog(TRUE, "ses", nullptr, OFN_HIDEREADONLY, kSesFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int read = ReadFile(path);
    // The normal cursor is back before the failure message opens, so the user does not face a wait
    // cursor over a message box.
    QApplication::restoreOverrideCursor();
    if (!read) {
        Tell(IDS_LQREPORT_GRID_READ_FAILED, path);
        return;
    }
    // The path is taken over only after a successful read, so after a failure Save still goes to
    // the earlier file. The lists are refilled because the file may have brought other results
    // into the model.
    m_strPath = path;
    m_grid.SetModified(FALSE);
    FillLists();
    m_grid.Refresh();
    SetCaption();
}

void CLQReportExcelGridManagerDlg::OnBnClickedSaveAs()
{
    CFileDialog dialog(FALSE, "ses", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kSesFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int written = WriteFile(path);
    QApplication::restoreOverrideCursor();
    if (!written) {
        Tell(IDS_LQREPORT_GRID_WRITE_FAILED, path);
        return;
    }
    // A cancelled or failed save has returned by now, so the earlier path and the modified flag
    // survive it; OnOK depends on that flag to notice.
    m_strPath = path;
    m_grid.SetModified(FALSE);
    SetCaption();
}

void CLQReportExcelGridManagerDlg::OnBnClickedSave()
{
    // Without a path there is no file to write to yet, so the user is asked for one, and
    // OnBnClickedSaveAs then handles errors, flag and caption.
    if (m_strPath.IsEmpty()) {
        OnBnClickedSaveAs();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int written = WriteFile(m_strPath);
    QApplication::restoreOverrideCursor();
    if (!written) {
        Tell(IDS_LQREPORT_GRID_WRITE_FAILED, m_strPath);
        return;
    }
    m_grid.SetModified(FALSE);
    SetCaption();
}

// Closes at once when nothing has changed since the last load or save. Otherwise yes saves first,
// no closes without saving, and any other answer returns to the dialog.
void CLQReportExcelGridManagerDlg::OnOK()
{
    if (m_grid.GetModified()) {
        switch (YesNoCancel(IDS_LQREPORT_MODIFIED)) {
        case IDYES:
            OnBnClickedSave();
            // A save that failed or was cancelled keeps the dialog open with the edits.
            if (m_grid.GetModified())
                return;
            break;
        case IDNO:
            break;
        default:
            return;
        }
    }
    EndDialog(IDOK);
}

void CLQReportExcelGridManagerDlg::OnCancel() { EndDialog(IDCANCEL); }
