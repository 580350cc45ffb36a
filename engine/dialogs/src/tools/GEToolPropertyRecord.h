#pragma once
// The records of the tool property and detail-result lists: one record per supported result element of
// a measure, every cell reading its text from the element each time it is drawn, so binding the record
// to another element (Reset) renews every cell at once. Exported for the library's tests.

#include <gaugeengine/gaugeengine_export.h>

#include <lquiex/CLQReportRecord.h>
#include <lquiex/CLQReportRecordItemCheck.h>
#include <lquiex/CLQReportRecordItemText.h>

#include <lqdata/CLQDMS.h>

#include <mfc/CString.h>

#include <vector>

class CGEMeasureBase;
class CGENominal;
class CGEResultElement;

// What a cell of the lists shows and edits.
enum class GEToolCell
{
    Name,
    ResultChoice,
    ResultName,
    Measure,
    Judgment,
    Nominal,
    Upper,
    Lower,
    Deviation,
    PassFail,
    Diagram,
};

constexpr COLORREF GE_LIGHT_BLUE = RGB(0, 128, 255);
constexpr COLORREF GE_LIGHT_RED = RGB(255, 80, 80);
constexpr COLORREF GE_READONLY_GREY = RGB(217, 217, 217);

// A typed value as the whole text: a decimal number, or with `dms` a "[-]d[.m[.s]]" angle. False for
// anything else ("12abc", "x", an empty text), and then nothing is written.
GAUGEENGINE_EXPORT bool GEParseCellValue(const char* text, bool dms, double& value, CLQDMS& angle);

class GAUGEENGINE_EXPORT CGEToolPropertyRecord : public CLQReportRecord
{
public:
    // detail: the detail-result layout (measured value, deviation, PASS/FAIL; result names read-only).
    CGEToolPropertyRecord(bool detail, CGEMeasureBase* measure, int result, int element, bool top);

    // The element at the stored indices of this measure.
    void Bind(CGEMeasureBase* measure);
    CGEMeasureBase* GetMeasure() const { return m_measure; }
    CGEResultElement* GetElement() const { return m_element; }
    CGENominal* GetNominal() const;
    int GetResultIndex() const { return m_result; }
    int GetElementIndex() const { return m_elementIndex; }
    bool IsTop() const { return m_top; }
    // The measure's place in the program, -1 for a measure of its own.
    void SetMeasureIndex(int index) { m_measureIndex = index; }
    int GetMeasureIndex() const { return m_measureIndex; }
    bool IsDetail() const { return m_detail; }
    // The column of the check cell that nominal and tolerance edits tick.
    int GetJudgmentIndex() const { return m_detail ? 3 : 2; }
    // The cell kind of an item index.
    GEToolCell KindOf(int index) const;
    // True while the element's nominal is used and set.
    bool IsNominalShown() const;
    // The check of the judgment cell from the nominal's use flag.
    void SyncChecks();

    void GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                        LQUI_REPORTRECORDITEM_METRICS* metrics) override;

private:
    CGEMeasureBase* m_measure;
    CGEResultElement* m_element = nullptr;
    int m_result;
    int m_elementIndex;
    int m_measureIndex = -1;
    bool m_detail;
    bool m_top;
};

// A text cell: name, result name, nominal, tolerances and the read-only values.
class GAUGEENGINE_EXPORT CGEToolTextCell : public CLQReportRecordItemText
{
public:
    explicit CGEToolTextCell(GEToolCell kind) : m_kind(kind) {}

    GEToolCell GetKind() const { return m_kind; }
    CGEToolPropertyRecord* GetToolRecord() const { return static_cast<CGEToolPropertyRecord*>(GetRecord()); }
    CString GetCaption(LQUiReportColumn* column) override;
    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;
    void OnInplaceButtonDown(LQUiReportInplaceButton* button) override;
    // Whether the user may change the cell now.
    bool IsCellEditable() const;

    // The drop-down of the result names ("New Result..." last, value -1) or of the material conditions.
    struct Choice
    {
        CString caption;
        int value;
    };
    std::vector<Choice> GetChoices() const;
    bool HasChoices() const;
    // Chooses the entry as the user would; false outside the list or when nothing changed.
    bool Choose(int index);
    // The typed text as the end of an in-place edit gives it; false when it was refused.
    bool Commit(const char* text);

private:
    GEToolCell m_kind;
};

// A check cell: judgment or diagram.
class GAUGEENGINE_EXPORT CGEToolCheckCell : public CLQReportRecordItemCheck
{
public:
    explicit CGEToolCheckCell(GEToolCell kind);

    GEToolCell GetKind() const { return m_kind; }
    CGEToolPropertyRecord* GetToolRecord() const { return static_cast<CGEToolPropertyRecord*>(GetRecord()); }
    CString GetCaption(LQUiReportColumn* column) override;
    void OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) override;
    // Sets the check as a click, a program or the header sets it: into the nominal or the diagram flag.
    void Apply(bool checked);

private:
    GEToolCell m_kind;
};
