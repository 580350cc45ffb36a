#pragma once
// The base of the four result windows: a docking-pane frame whose whole client area is one report
// control (id 100) with the result images (bitmap 236). It routes the Edit commands Delete (1220),
// Delete All (1221) and Rename (1222) and supplies what the windows share: the row and header menus
// (menu 152), renaming, mirroring a selection into the image and the other window, and the control's
// layout in the registry under <root>\RESULT_WINDOW.

#include <quendalresults/IGVLResultManager.h>

#include <lquiex/CLQDockingFrame.h>

#include <lqui/LQUiReportDefs.h>

#include <mfc/CImageList.h>
#include <mfc/CString.h>

#include <functional>
#include <initializer_list>
#include <vector>

class CGEAngleProperty;
class CGEMeasureBase;
class CGEResultElement;
class CGVLResultRecord;
class CLQReportColumn;
class CLQReportControl;
class LQUiReportRow;

class CGVLResultWnd : public CLQDockingFrame
{
    DECLARE_DYNAMIC(CGVLResultWnd)

public:
    static constexpr UINT kReportId = 100;
    static constexpr UINT kImagesBitmap = 236;
    static constexpr UINT kMenu = 152;
    static constexpr UINT kAccelerators = 110;
    static constexpr UINT ID_EDIT_DELETE = 1220;
    static constexpr UINT ID_EDIT_DELETE_ALL = 1221;
    static constexpr UINT ID_EDIT_RENAME = 1222;
    static constexpr UINT ID_COLUMNS_PLACEHOLDER = 1445;
    static constexpr UINT ID_SHOW_ALL_COLUMNS = 1446;
    static constexpr UINT ID_HIDE_COLUMN = 1447;
    static constexpr UINT ID_HIDE_ALL_COLUMNS = 1448;
    static constexpr UINT ID_RESULT_PROPERTY = 1449;
    static constexpr UINT ID_ALIGN_LEFT = 1450;
    static constexpr UINT ID_ALIGN_CENTER = 1451;
    static constexpr UINT ID_ALIGN_RIGHT = 1452;
    static constexpr UINT ID_DETAIL_RESULT = 1453;
    static constexpr UINT ID_STATISTIC_RESULT = 1454;
    static constexpr UINT ID_ANGLE_PROPERTY = 1455;
    // "Columns" items: 9000 + the column's position.
    static constexpr UINT ID_COLUMN_FIRST = 9000;
    static constexpr UINT ID_COLUMN_LAST = 9499;
    // The docking pane of the statistic window.
    static constexpr UINT kStatisticPane = 139;

    // A column of a fixed layout (the user and rescan windows): made sortable, visible, movable and
    // removable, then changed as the fields say.
    struct FixedColumn
    {
        UINT caption;
        const GUID* id;
        int width;
        bool autoSize;
        UINT icon;
        int alignment;
        bool editable;
        bool fixed; // cannot be moved or removed
        bool visible;
        bool checkBox;
        bool tree;
    };
    static constexpr UINT kNoIcon = static_cast<UINT>(-1);
    // The thirteen element columns of the user window, in item-index order; the rescan window shows
    // those from Icon to PASS/FAIL.
    static std::vector<FixedColumn> GetElementColumns();

    CGVLResultWnd();
    ~CGVLResultWnd() override;
    using CLQDockingFrame::Create;

    // Null before the window is created.
    CLQReportControl* GetReportControl() const { return m_pReport; }
    CImageList* GetImageList() { return &m_images; }
    // HKEY_CURRENT_USER\<product root>\RESULT_WINDOW.
    const CString& GetRegistryKey() const { return m_strRegistryKey; }

    virtual void DeleteSelected();
    virtual void DeleteAll();
    // Renames the row's cell of the column with that item index (the one selected row without a row).
    virtual void EditItem(int column, LQUiReportRow* row = nullptr);
    virtual BOOL CanDelete();
    virtual BOOL CanDeleteAll();
    // One selected row, and a top-level one.
    virtual BOOL CanRename();
    // The engine's detail dialog for the row's measure, or its whole program when that records steps.
    virtual void ShowDetailResult(CGVLResultRecord* row);
    // The statistic window over the selected measures, brought to the front.
    virtual void ShowStatisticResult();

    // The value-changed notification: a confirmed edit in that column renames the row's program.
    void OnRenameDone(const LQUI_REPORTRECORDITEM_NOTIFY* notify, int column);
    // The selected rows' measures become selected in `other` (when given) and on the image.
    void SyncSelection(CGVLResultWnd* other);
    // Unselects every object of the diagram.
    void ClearDiagramSelection();
    // The row menu at the notification's point; nothing off the rows. Any pointer may be null.
    void ShowItemMenu(const LQUI_REPORTRECORDITEM_NOTIFY* notify, int renameColumn, CGEAngleProperty* angle,
                      CGEResultElement* element, CGEMeasureBase* measure);

    // Which columns each part of the header menu is about, per window.
    struct HeaderMenuSets
    {
        // Listed in "Columns".
        std::function<bool(const CLQReportColumn*)> listed;
        // The clicked column gets no alignment items.
        std::function<bool(const CLQReportColumn*)> noAlignment;
        // The clicked column cannot be hidden ("Hide Column" removed).
        std::function<bool(const CLQReportColumn*)> fixed;
        // The columns "Show All Columns" and "Hide All Columns" act on.
        std::function<std::vector<CLQReportColumn*>()> optional;
        // Told after "Columns" switched a column.
        std::function<void(CLQReportColumn*)> switched;
    };
    void ShowHeaderMenu(const LQUI_REPORTRECORDITEM_NOTIFY* notify, const HeaderMenuSets& sets);
    // Whether the column's item index is one of these (the menu sets of the fixed layouts).
    static bool IsItemIndexIn(const CLQReportColumn* column, std::initializer_list<int> indexes);

    // The control's layout as a REG_BINARY value under the registry key; a key that cannot be made
    // stores nothing, a missing or damaged value leaves the layout as it is.
    void SaveState(const CString& name);
    void LoadState(const CString& name);

protected:
    // Creates the report control, the accelerators and the images; -1 when the control cannot be made.
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A notification of the report control; the base handles none.
    virtual void OnReportNotify(UINT /*code*/, const LQUI_REPORTRECORDITEM_NOTIFY* /*notify*/) {}
    // Registers the window with the manager in that slot (the derived constructors).
    void Register(IGVLResultManager::Slot slot);
    // The header and grid settings every window makes at creation.
    void SetupReport(BOOL allowEdit);
    // Locks (TRUE) or unlocks painting of the control; an unlock redraws it.
    void LockPainting(BOOL lock);

    // The columns in item-index order, without user removal or reordering; the column at item index
    // `comboColumn` gets an edit box with a combo button.
    void AddFixedColumns(const FixedColumn* columns, int count, int comboColumn);

private:
    CLQReportControl* m_pReport = nullptr;
    CImageList m_images;
    CString m_strRegistryKey;
};
