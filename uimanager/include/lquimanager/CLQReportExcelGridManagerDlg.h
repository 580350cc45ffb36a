#pragma once
// "Excel Grid Manager" (dialog 12700): the editor of Excel grid scripts (".ses"). A grid of worksheet cells
// (columns "A" to "Z", rows 1 to 30) over a tab control listing the basic results, the statistic results
// and the images of the dialog's own copy of the grid model. Cells are bound to results by double-click,
// drag and drop, Upload Column or typing a bracketed result name. A file is read into a new model and grid
// that replace the dialog's only when all of it was read; writing replaces the old file only when complete.

#include <lquimanager/CLQExcelGridCtrl.h>
#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQResizeDialog.h>

#include <lqreportmanager/CLQResultWindowItem.h>

#include <mfc/CImageList.h>
#include <mfc/CString.h>

#include <memory>

class CLQArchiveManager;
class CLQExcelGridManagerProperty;
class CLQListCtrl;
class CLQSubListCtrl;
class LQUiTabCtrl;
class QLabel;

constexpr UINT IDD_LQREPORT_GRID_MANAGER = 12700;
constexpr UINT IDC_LQREPORT_GRID_INSERT_ROW = 12701;
constexpr UINT IDC_LQREPORT_GRID_INSERT_COLUMN = 12702;
constexpr UINT IDC_LQREPORT_GRID_DELETE_ROW = 12703;
constexpr UINT IDC_LQREPORT_GRID_DELETE_COLUMN = 12704;
constexpr UINT IDC_LQREPORT_GRID_DELETE = 12705;
constexpr UINT IDC_LQREPORT_GRID_MERGE = 12706;
constexpr UINT IDC_LQREPORT_GRID_OPEN = 12707;
constexpr UINT IDC_LQREPORT_GRID_SAVE = 12708;
constexpr UINT IDC_LQREPORT_GRID_SAVE_AS = 12709;
constexpr UINT IDC_LQREPORT_GRID = 12710;
constexpr UINT IDC_LQREPORT_GRID_TAB = 12711;
constexpr UINT IDC_LQREPORT_GRID_BASIC = 12712;
constexpr UINT IDC_LQREPORT_GRID_STATISTIC = 12713;
constexpr UINT IDC_LQREPORT_GRID_IMAGES = 12714;
constexpr UINT IDC_LQREPORT_GRID_UPLOAD = 12738;
constexpr UINT IDS_LQREPORT_GRID_NO_SELECTION = 12310;
constexpr UINT IDS_LQREPORT_GRID_DELETE_ALL = 12311;

class LQUIMANAGER_EXPORT CLQReportExcelGridManagerDlg : public CLQResizeDialog
{
public:
    // Works on a copy of the model; the caller's model is never changed.
    CLQReportExcelGridManagerDlg(CWnd* parent, CLQExcelGridManagerProperty* model);
    ~CLQReportExcelGridManagerDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnBnClickedInsertRow();
    void OnBnClickedInsertColumn();
    void OnBnClickedDeleteRow();
    void OnBnClickedDeleteColumn();
    void OnBnClickedDelete();
    void OnBnClickedMerge();
    void OnBnClickedUploadColumn();
    void OnBnClickedOpen();
    void OnBnClickedSaveAs();
    void OnBnClickedSave();
    // A double-click on a cell of a result list (kind LQGRID_DATA_BASIC, _STATISTIC or _IMAGE).
    void OnDblClickList(int kind, int item, int subItem);
    // A click on a cell of the basic-result list selects the first grid cell of that text.
    void OnClickBasicList(int item, int subItem);
    // Drag and drop from a result list: false when nothing may be dragged from that cell. Points are
    // screen coordinates; the release drops on the grid cell under the point.
    bool BeginDrag(int kind, int item, int subItem);
    void OnDragMove(CPoint screen);
    void OnDragRelease(CPoint screen);
    // The drop of the dragged result on a grid cell.
    void DropAt(CLQCellID cell);
    // The end of a cell edit: the cell is bound to the result its new text names, or unbound.
    void OnGridEndEdit(int row, int col);

    // The result of that name (a name starting with "["): basic results first, then statistic, then
    // images; its kind, 0 when none matches.
    int FindResult(const CString& name, CLQResultWindowItem* result) const;
    // The filled cells of the grid as the model's grid items.
    void CollectGridItems();
    // 1 written (the old file replaced only then), 0 failed.
    int WriteFile(const CString& path);
    // 1 read; 0 for a file that cannot be read, is damaged or has no "Excel Grid Manager" root, the
    // dialog's model and grid then unchanged.
    int ReadFile(const CString& path);
    // The reader itself: model and grid take what the archive holds only when all of it was read.
    static int ReadArchive(const CLQArchiveManager& archive, CLQExcelGridManagerProperty& model,
                           CLQGridCtrl& grid);

    CLQExcelGridCtrl* GetGrid() { return &m_grid; }
    CLQExcelGridManagerProperty* GetModel() const { return m_pModel.get(); }
    CLQSubListCtrl* GetBasicList() const { return m_pBasicList.get(); }
    CLQSubListCtrl* GetStatisticList() const { return m_pStatisticList.get(); }
    CLQListCtrl* GetImageList() const { return m_pImageList.get(); }
    LQUiTabCtrl* GetTab() const { return m_pTab.get(); }
    CString GetPath() const { return m_strPath; }
    int GetDragKind() const { return m_nDragKind; }

protected:
    // The lists as the model now holds them.
    virtual void FillLists();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateGrid();
    void CreateLists();
    void SetCaption();
    // Binds the cell when its name is found (with `kind`, or the kind where it was found when 0); unbinds
    // it when nothing is found and `unbindMissing` is set.
    void BindByName(int row, int col, int kind, bool unbindMissing);
    // The single selected cell, or an invalid one after telling the user.
    CLQCellID SingleSelectedCell();
    void RenumberRows(int from);
    void RenumberColumns(int from);
    // Insert Row and Insert Column; Delete Row and Delete Column.
    void InsertLine(bool rows);
    void DeleteLines(bool rows);
    void EndDragImage();

    CLQExcelGridCtrl m_grid;
    std::unique_ptr<LQUiTabCtrl> m_pTab;
    std::unique_ptr<CLQSubListCtrl> m_pBasicList;
    std::unique_ptr<CLQSubListCtrl> m_pStatisticList;
    std::unique_ptr<CLQListCtrl> m_pImageList;
    CImageList m_images;
    CImageList m_dragImages;
    CString m_strPath;
    std::unique_ptr<CLQExcelGridManagerProperty> m_pModel;
    bool m_bDragging = false;
    int m_nDragKind = 0;
    CString m_strDragText;
    CLQResultWindowItem m_DragItem;
    bool m_bDragFound = false;
    QLabel* m_pDragImage = nullptr;
    // The press a drag may start from, per list.
    QPoint m_pressPoint;
    int m_pressKind = 0;
    int m_pressItem = -1;
    int m_pressSubItem = -1;
};
