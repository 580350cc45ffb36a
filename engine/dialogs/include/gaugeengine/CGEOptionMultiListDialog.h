#pragma once
// Base of the point-assignment dialogs with one row per side: the selected points of the current row move
// to the row before or after it, and the preview draws each side in its colour. The rows' items carry the
// point's preview index as data; in the line dialogs the line is side 1 (its two points are preview
// points 0 and 1) and the rows are sides 2 to 4. Nothing is kept in the registry.

#include <gaugeengine/CGEOptionDisplayDialog.h>

#include <lquiex/CLQDrawButton.h>
#include <lquiex/CLQHorizontalListManager.h>

#include <memory>
#include <vector>

class CGEInt2DArray;
class CGEOptionDataRectangle;
class CUIntArray;

class GAUGEENGINE_EXPORT CGEOptionMultiListDialog : public CGEOptionDisplayDialog
{
public:
    CGEOptionMultiListDialog(UINT templateId, CGEMeasurePtrArray* measures, CWnd* parent);
    ~CGEOptionMultiListDialog() override;

    // Every preview takes the value; a highlight (bits 0x1111) only repaints, anything else refits.
    void SetOption(unsigned long option, CLQDataCell& value) override;
    // Highlights the items at the positions of the side's row (option 0x1, 0x10, 0x100, 0x1000).
    virtual void SelectPoints(CUIntArray& positions, int side);
    // The rows to the preview, recalculated, highlights renewed.
    virtual void UpdatePointOrder();

    int OnCreate(CREATESTRUCT* createStruct) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CLQHorizontalListManager& GetRows() { return m_rows; }
    void MoveUp();
    void MoveDown();
    // The selection of a row changed (as its list tells).
    void OnRowChanged(int row);
    // The rows as the record takes them: from points the items' data, from a line {0} then data - 1.
    void GetSides(CGEInt2DArray& sides) const;

protected:
    // rowIds and placeholders: one per row (four, or three for the line dialogs).
    void SetListing(std::vector<UINT> rowIds, std::vector<UINT> placeholders, UINT up, UINT down,
                    const GUID& previewKind, bool lineDialog);
    int CreatePreview();
    void FillRows();
    void UpdateButtons();
    // The preview's matrix: preview indices, the line dialogs' {0, 1} first.
    void PreviewSides(CGEInt2DArray& sides) const;
    void GiveSides(CGEOptionBase& preview) const;
    int SideOfRow(int row) const { return m_lineDialog ? row + 2 : row + 1; }

    CLQHorizontalListManager m_rows;
    std::vector<std::unique_ptr<CLQHorizontalList>> m_lists;
    CLQDrawButton m_up;
    CLQDrawButton m_down;
    std::vector<UINT> m_rowIds;
    std::vector<UINT> m_placeholders;
    UINT m_upId = 0;
    UINT m_downId = 0;
    GUID m_previewKind{};
    bool m_lineDialog = false;
};
