/*
 * Gathers measured values by result kind and shows seven statistics of them. AddMeasures finds or
 * creates the column for each element's result ID and appends the value to that column's array.
 * UpdateStatistics then rebuilds the rows and writes a formatted figure into the cells. The
 * columns are the store, so values add up over several AddMeasures calls until
 * RemoveStatisticColumns clears them. Column 0 holds the row names and takes no values.
 */
#include <quendalresults/CGVLResultStatisticWnd.h>

#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultStatisticRecord.h>

#include "GVLResultFormat.h"

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQStatisticReportColumn.h>

#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_DYNCREATE(CGVLResultStatisticWnd, CGVLResultWnd)

namespace {
// Must equal the number of kinds from kAverage to kSample, as ResetRows removes this many rows and
// then adds one per kind.
constexpr int kRowCount = 7;

CLQStatisticReportColumn* statisticColumn(CLQReportControl* report, int position)
{
    return dynamic_cast<CLQStatisticReportColumn*>(report->GetColumns()->GetAt(position));
}
} // namespace

CGVLResultStatisticWnd::CGVLResultStatisticWnd() { Register(IGVLResultManager::kStatisticSlot); }

CGVLResultStatisticWnd::~CGVLResultStatisticWnd() = default;

int CGVLResultStatisticWnd::OnCreate(CREATESTRUCT* createStruct)
{
    // A result of -1 from OnCreate tells the framework to give up creating the window.
    if (CGVLResultWnd::OnCreate(createStruct) == -1)
        return -1;
    CLQReportControl* report = GetReportControl();
    SetupReport(TRUE);
    CString caption;
    caption.LoadString(IDS_GVL_COLUMN_NAME);
    // Item index 0 pairs this column with the label cell of the statistic rows.
    auto* name = new CLQStatisticReportColumn(0, caption, 50);
    name->SetID(CLQGUID(kGVLColumnName));
    name->SetAlignment(4);
    name->SetEditable(FALSE);
    // The name column has to stay in front, because the loops over the value columns start at
    // position 1.
    name->AllowColumnReorder(FALSE);
    name->AllowColumnRemove(FALSE);
    report->AddColumn(name);
    report->Populate();
    report->SetFocus();
    return 0;
}

void CGVLResultStatisticWnd::RemoveStatisticColumns()
{
    CLQReportControl* report = GetReportControl();
    if (!report)
        return;
    LQUiReportColumns* columns = report->GetColumns();
    // Runs from the end because a removal shifts the later columns down, and stops at 1 to keep
    // the name column.
    for (int i = columns->GetCount() - 1; i >= 1; --i) {
        if (CLQStatisticReportColumn* column = statisticColumn(report, i))
            if (CLQDoubleArray* values = column->GetItemData())
                values->RemoveAll();
        columns->Remove(columns->GetAt(i));
    }
}

// Works in two passes. The first collects the supported elements and puts them in column order;
// the second gives each one a column and adds its measured value. Values from earlier calls stay,
// so adding the same measures twice counts them twice.
void CGVLResultStatisticWnd::AddMeasures(const CGEMeasurePtrArray& measures)
{
    CLQReportControl* report = GetReportControl();
    if (!report)
        return;
    // Kinds without a record get one in this copy only; the manager's records stay as they are.
    CGVLResultColumnManager::ColumnList records;
    CGVLResultColumnManager::CopyFrom(records, GetGVLResultColumnManager().GetColumns());
    // The pointer returned belongs to records. It stays valid when the vector grows, since the
    // vector moves the owning pointers and not the column objects.
    const auto find = [&records](const CLQGUID& id) -> CGVLResultColumn* {
        for (const auto& record : records)
            if (record->ID == id)
                return record.get();
        return nullptr;
    };
    std::vector<std::pair<float, CGEResultElement*>> known;
    std::vector<CGEResultElement*> unknown;
    for (INT_PTR m = 0; m < measures.GetSize(); ++m) {
        CGEMeasureBase* measure = measures[m];
        // The null tests sit in the loop conditions, so a null measure or result is passed over
        // without ending the outer loop.
        for (int r = 0; measure && r < measure->GetMeasureResultCount(); ++r) {
            CGEResultBase* result = measure->GetMeasureResult(r);
            for (int e = 0; result && e < result->GetResultElementCount(); ++e) {
                CGEResultElement* element = result->GetResultElement(e);
                if (!element || !element->IsSupport())
                    continue;
                if (const CGVLResultColumn* record = find(element->GetResultID()))
                    known.emplace_back(static_cast<float>(record->Index), element);
                else
                    unknown.push_back(element);
            }
        }
    }
    // A stable sort keeps elements of one kind in the order they were found: indexes 2, 0, 2
    // become 0, 2, 2 with the first 2 still ahead of the second.
    std::stable_sort(known.begin(), known.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CGEResultElement*> order;
    for (const auto& entry : known)
        order.push_back(entry.second);
    // Kinds the manager does not know come after the known ones, in the order found.
    order.insert(order.end(), unknown.begin(), unknown.end());

    LQUiReportColumns* columns = report->GetColumns();
    for (CGEResultElement* element : order) {
        // Searched again because an earlier element in this loop may have created the record. Two
        // elements with the same new ID therefore share one column.
        CGVLResultColumn* record = find(element->GetResultID());
        if (!record) {
            auto made = std::make_unique<CGVLResultColumn>();
            made->ID = element->GetResultID();
            // Continues after the copied records: with five present the new index is 5, and the
            // next new kind gets 6.
            made->Index = static_cast<int>(records.size());
            made->Name = element->GetName();
            records.push_back(std::move(made));
            // Taken from the vector because made is empty after the move.
            record = records.back().get();
        }
        CLQStatisticReportColumn* column = nullptr;
        for (int i = 1; i < columns->GetCount() && !column; ++i)
            if (CLQStatisticReportColumn* c = statisticColumn(report, i); c && c->GetID() == record->ID)
                column = c;
        if (!column) {
            // The current count becomes the item index. With just the name column present, the
            // first value column gets 1, the cell right after the label.
            column = new CLQStatisticReportColumn(columns->GetCount(), record->Name, record->Width);
            column->SetAlignment(record->Alignment);
            column->SetEditable(FALSE);
            column->SetID(record->ID);
            report->AddColumn(column);
            // A hidden column is still created and still collects values.
            column->SetVisible(record->Show != 0);
        }
        // An element without a nominal can bring in a column but adds no value, so it does not
        // count in the sample.
        if (column->GetItemData() && element->GetNominal())
            column->GetItemData()->Add(element->GetNominal()->GetMeasure());
    }
}

void CGVLResultStatisticWnd::ResetRows()
{
    CLQReportControl* report = GetReportControl();
    if (!report)
        return;
    LQUiReportRecords* records = report->GetRecords();
    // Removes from the bottom up so that the remaining indexes stay valid.
    for (int i = kRowCount - 1; i >= 0; --i)
        records->RemoveAt(i);
    for (int kind = CGVLResultStatisticRecord::kAverage; kind <= CGVLResultStatisticRecord::kSample; ++kind)
        report->AddRecord(new CGVLResultStatisticRecord(kind));
    report->Populate();
    report->SetFocus();
}

// Computes one statistic and returns it as text, empty for no values or an unknown kind. For 2, 4,
// 4, 6 the sum is 16, the mean 4, the range 4 and the sample 4; the squared deviations add up to
// 8, so the standard deviation is the root of 8 / 4, about 1.414.
CString CGVLResultStatisticWnd::FormatStatistic(int kind, const CArray<double, double>& values,
                                                const CString& format)
{
    const INT_PTR n = values.GetSize();
    CString text;
    if (n == 0)
        return text;
    double sum = 0.0;
    // Starting from the first value rather than 0 keeps the maximum right when all values are
    // negative. The return for an empty array above makes this access valid.
    double low = values[0];
    double high = values[0];
    for (INT_PTR i = 0; i < n; ++i) {
        sum += values[i];
        low = std::min(low, values[i]);
        high = std::max(high, values[i]);
    }
    const double mean = sum / static_cast<double>(n);
    double value = 0.0;
    switch (kind) {
    case CGVLResultStatisticRecord::kAverage:
        value = mean;
        break;
    case CGVLResultStatisticRecord::kStdDev: {
        // Around the mean, so a large common offset keeps the deviations' precision.
        double squares = 0.0;
        for (INT_PTR i = 0; i < n; ++i)
            squares += (values[i] - mean) * (values[i] - mean);
        // Divides by n, not n - 1, so a single value gives 0 instead of a division by zero.
        value = std::sqrt(squares / static_cast<double>(n));
        break;
    }
    case CGVLResultStatisticRecord::kMax:
        value = high;
        break;
    case CGVLResultStatisticRecord::kMin:
        value = low;
        break;
    case CGVLResultStatisticRecord::kRange:
        value = high - low;
        break;
    case CGVLResultStatisticRecord::kSum:
        value = sum;
        break;
    case CGVLResultStatisticRecord::kSample:
        // The count is a whole number and so bypasses the decimal format.
        text.Format("%d", static_cast<int>(n));
        return text;
    default:
        return text;
    }
    // The format has to take exactly one double.
    text.Format(format.GetString(), value);
    return text;
}

// Returns 1 after a refresh and 0 when there is no report or it has fewer than seven rows.
// ResetRows must therefore have filled the table once before this has an effect.
int CGVLResultStatisticWnd::UpdateStatistics()
{
    CLQReportControl* report = GetReportControl();
    if (!report || report->GetRows()->GetCount() < kRowCount)
        return 0;
    // New rows clear the old figures and get their cell count from the manager's present columns.
    ResetRows();
    const CString format = gvlresults::ResultDecimalFormat();
    LQUiReportRecords* records = report->GetRecords();
    LQUiReportColumns* columns = report->GetColumns();
    for (int row = 0; row < records->GetCount(); ++row) {
        auto* record = dynamic_cast<CGVLResultStatisticRecord*>(records->GetAt(row));
        if (!record)
            continue;
        // One number picks both column and cell, so a column's place must match its item index, as
        // it does when AddMeasures appends it.
        for (int position = 1; position < columns->GetCount(); ++position) {
            CLQStatisticReportColumn* column = statisticColumn(report, position);
            auto* cell = dynamic_cast<LQUiReportRecordItemText*>(record->GetItem(position));
            if (!column || !cell || !column->GetItemData())
                continue;
            // A column without values shows nothing and the row goes on with the next column.
            cell->SetValue(FormatStatistic(record->GetKind(), *column->GetItemData(), format));
        }
    }
    report->RedrawControl();
    return 1;
}

CGVLResultWnd::HeaderMenuSets CGVLResultStatisticWnd::GetHeaderMenuSets()
{
    HeaderMenuSets sets;
    // Everything but the name column is offered in the menu, here and in the optional set below.
    sets.listed = [](const CLQReportColumn* c) { return c->GetItemIndex() != 0; };
    sets.noAlignment = [](const CLQReportColumn*) { return false; };
    sets.fixed = [](const CLQReportColumn*) { return true; };
    sets.optional = [this] {
        std::vector<CLQReportColumn*> out;
        LQUiReportColumns* columns = GetReportControl()->GetColumns();
        for (int i = 0; i < columns->GetCount(); ++i)
            if (auto* c = dynamic_cast<CLQReportColumn*>(columns->GetAt(i)); c && c->GetItemIndex() != 0)
                out.push_back(c);
        return out;
    };
    return sets;
}

void CGVLResultStatisticWnd::OnReportNotify(UINT code, const LQUI_REPORTRECORDITEM_NOTIFY* notify)
{
    if (code == LQUI_NM_REPORT_HEADER_RCLICK)
        ShowHeaderMenu(notify, GetHeaderMenuSets());
}
