#pragma once
// A row of a result window: the program and measure whose results it shows (not owned), its top-level
// row and whether the report-table builder has sent it. The row owns its cells (the kit's record).
// The engine pointers are valid only while the engine holds the objects: after a recomputation the
// windows call RebindItems, and before the engine deletes a measure or program they remove the rows or
// call UnbindMeasure / UnbindProgram, which find the rows by the measure's shape id (or the program's
// address) without reading the freed objects.

#include <lquiex/CLQReportRecord.h>

#include <lqdata/CLQGUID.h>

#include <memory>

class CGEMeasureBase;
class CGEProgramBase;
class LQUiReportRecordItem;
class LQUiReportRecords;

class CGVLResultRecord : public CLQReportRecord
{
    DECLARE_DYNAMIC(CGVLResultRecord)

public:
    CGVLResultRecord(CGEProgramBase* program, CGEMeasureBase* measure, CGVLResultRecord* parent);
    ~CGVLResultRecord() override;

    // The row's metrics, then the cell's own text and background colours.
    void GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                        LQUI_REPORTRECORDITEM_METRICS* metrics) override;
    // Binds the cells again to what the measure holds now; nothing in the base.
    virtual void RebindItems() {}

    // Inserts the cell at 0 .. GetItemCount() (the row takes it) and returns it; null, and nothing
    // inserted (the caller keeps the cell), for any other index or a null cell.
    LQUiReportRecordItem* InsertItem(int index, LQUiReportRecordItem* item);
    // Takes the cell at the index out of the row and hands it to the caller (its GetRecord then names an
    // empty row of no control); null for any other index.
    std::unique_ptr<LQUiReportRecordItem> RemoveItem(int index);

    CGEProgramBase* GetProgram() const { return m_pProgram; }
    CGEMeasureBase* GetMeasure() const { return m_pMeasure; }
    // The measure's shape id when the row was made; nil without measure.
    const CLQGUID& GetMeasureShapeID() const { return m_measureId; }
    // The top-level row of a child, null for a top-level row.
    CGVLResultRecord* GetParentRecord() const { return m_pParent; }
    int IsReported() const { return m_nReported; }
    void SetReported(int reported) { m_nReported = reported; }
    // The index of the row's use cell; -1 when it has none.
    int GetUseItemIndex() const { return m_nUseItem; }
    // Checks the use cell (SetChecked(1) of the cell at the use-cell index), which turns the nominal's
    // decision on in a user row; nothing when the cell there has no use flag.
    void CheckUseItem();

    // Clears the row's measure (its cells' measures and elements too) and keeps the program.
    virtual void UnbindMeasureObjects();
    // Clears every engine pointer of the row and its cells.
    virtual void UnbindAll();
    // Every row, children included, of the measure with that shape id loses its measure pointers
    // (UnbindMeasureObjects); the number of rows changed.
    static int UnbindMeasure(LQUiReportRecords* records, const CLQGUID& shapeId);
    // Every row of that program loses every engine pointer (UnbindAll); the number of rows changed.
    static int UnbindProgram(LQUiReportRecords* records, const CGEProgramBase* program);

protected:
    void SetUseItemIndex(int index) { m_nUseItem = index; }

    CGEProgramBase* m_pProgram = nullptr;
    CGEMeasureBase* m_pMeasure = nullptr;
    CGVLResultRecord* m_pParent = nullptr;
    int m_nReported = 0;
    CLQGUID m_measureId;
    int m_nUseItem = -1;
};
