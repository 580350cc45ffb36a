/*
 * Builds the rows and cells of the result lists and turns edits in them into changes of a
 * measure's result elements. A record finds its element by result and element index and takes each
 * cell's kind from the tool or the detail layout. Captions are composed from the element on
 * request, so text cells hold no value of their own. Typed text goes through OnEditChanged to
 * Commit, a menu entry through OnInplaceButtonDown to Choose, and a tick through Apply. Measure
 * and element are plain pointers, so the measure must outlive its records.
 */
#include "GEToolPropertyRecord.h"

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultString.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/CGEResultStringPtrArray.h>
#include <gaugeengine/GERenameDialog.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQString.h>

#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportInplaceButton.h>
#include <lquiex/CLQReportColumn.h>

#include <QCursor>
#include <QMenu>

#include <cctype>
#include <cmath>
#include <cstring>

namespace {

constexpr UINT kUse = 18860, kNotUse = 18861, kPass = 18865, kFail = 18866, kNewResult = 18894;
// Indexed by the material condition's number: GetCaption reads it that way and Choose casts the
// index back, so the order must follow GEMaterialCondition.
const char* const kConditions[3] = {"RFS", "MMC", "LMC"};

constexpr COLORREF kNameBack = RGB(254, 240, 240);
constexpr COLORREF kValueBack = RGB(238, 241, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Tool property and detail-result layouts: the cell kind at each item index.
constexpr GEToolCell kToolLayout[] = {GEToolCell::Name,    GEToolCell::ResultChoice, GEToolCell::Judgment,
                                      GEToolCell::Nominal, GEToolCell::Upper,        GEToolCell::Lower,
                                      GEToolCell::Diagram};
// GetItemMetrics colours the detail cells by fixed indexes, so a change of order here has to be
// carried over there.
constexpr GEToolCell kDetailLayout[] = {GEToolCell::Name,     GEToolCell::ResultName, GEToolCell::Measure,
                                        GEToolCell::Judgment, GEToolCell::Nominal,    GEToolCell::Upper,
                                        GEToolCell::Lower,    GEToolCell::Deviation,  GEToolCell::PassFail,
                                        GEToolCell::Diagram};

// Kinds that become check cells; the constructor makes a text cell for the others.
bool isCheck(GEToolCell kind) { return kind == GEToolCell::Judgment || kind == GEToolCell::Diagram; }

// Digits only, at least one.
bool allDigits(const char* first, const char* last)
{
    if (first == last)
        return false;
    for (const char* p = first; p < last; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
    return true;
}

bool parseDMS(const char* text, CLQDMS& angle)
{
    const char* first = text;
    const char* last = text + std::strlen(text);
    while (first < last && std::isspace(static_cast<unsigned char>(*first)))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(last[-1])))
        --last;
    const char* body = first;
    if (body < last && (*body == '-' || *body == '+'))
        ++body;
    // At most three parts of digits between full stops.
    int parts = 0;
    const char* start = body;
    // The end of the text closes a part just as a full stop does, so the loop tests for it inside
    // instead of in its header; otherwise the last part would go unchecked.
    for (const char* p = body;; ++p) {
        if (p == last || *p == '.') {
            // Nine digits at most keep each part within a 32-bit integer.
            if (!allDigits(start, p) || p - start > 9 || ++parts > 3)
                return false;
            if (p == last)
                break;
            start = p + 1;
        }
    }
    angle.SetDMS(CString(first, static_cast<int>(last - first)).GetString());
    return true;
}

} // namespace

// Writes only the output that belongs to the chosen form, and neither one when the text is
// refused. Infinities and NaN are refused as well.
bool GEParseCellValue(const char* text, bool dms, double& value, CLQDMS& angle)
{
    if (!text)
        return false;
    if (dms)
        return parseDMS(text, angle);
    double read = 0.0;
    if (!CLQString::IsOneNumber(text, &read) || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

CGEToolPropertyRecord::CGEToolPropertyRecord(bool detail, CGEMeasureBase* measure, int result, int element,
                                             bool top)
    : m_measure(measure), m_result(result), m_elementIndex(element), m_detail(detail), m_top(top)
{
    // The element must be known before SyncChecks reads it. Cells are added in layout order, so a
    // cell's position equals its column's item index.
    Bind(measure);
    const int count =
        detail ? static_cast<int>(std::size(kDetailLayout)) : static_cast<int>(std::size(kToolLayout));
    for (int i = 0; i < count; ++i) {
        const GEToolCell kind = KindOf(i);
        if (isCheck(kind))
            AddItem(new CGEToolCheckCell(kind));
        else
            AddItem(new CGEToolTextCell(kind));
    }
    SyncChecks();
    SetBKColor(0xFFFFFFFF);
}

// Finds the element from the stored indexes. A null measure gives a null element, which the cells
// have to expect. The check boxes are not touched; SyncChecks does that.
void CGEToolPropertyRecord::Bind(CGEMeasureBase* measure)
{
    m_measure = measure;
    m_element = measure ? measure->GetMeasureResultElement(m_result, m_elementIndex) : nullptr;
}

CGENominal* CGEToolPropertyRecord::GetNominal() const
{
    return m_element ? m_element->GetNominal() : nullptr;
}

// An index outside the layout yields Measure, a plain text kind that cannot be edited.
GEToolCell CGEToolPropertyRecord::KindOf(int index) const
{
    if (m_detail)
        return index >= 0 && index < static_cast<int>(std::size(kDetailLayout)) ? kDetailLayout[index]
                                                                                : GEToolCell::Measure;
    return index >= 0 && index < static_cast<int>(std::size(kToolLayout)) ? kToolLayout[index]
                                                                          : GEToolCell::Measure;
}

// True only when there is an element with a nominal that is set and used for judging. GetCaption
// relies on this and uses the element without a further test.
bool CGEToolPropertyRecord::IsNominalShown() const
{
    const CGENominal* nominal = GetNominal();
    return nominal && nominal->IsUseDecision() && nominal->IsSetNominal();
}

// Copies the element's state into the boxes directly rather than through Apply, so nothing is
// written back to the element.
void CGEToolPropertyRecord::SyncChecks()
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (auto* check = dynamic_cast<CGEToolCheckCell*>(GetItem(i))) {
            if (check->GetKind() == GEToolCell::Judgment) {
                const CGENominal* nominal = GetNominal();
                check->SetChecked(nominal && nominal->IsUseDecision());
            } else {
                check->SetChecked(m_element && m_element->IsShowDiagram());
            }
        }
}

void CGEToolPropertyRecord::GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                                           LQUI_REPORTRECORDITEM_METRICS* metrics)
{
    CLQReportRecord::GetItemMetrics(args, metrics);
    if (!args || !metrics || !args->pColumn)
        return;
    const int index = args->pColumn->GetItemIndex();
    const GEToolCell kind = KindOf(index);
    const bool geometry = m_element && m_element->GetNominalType() == GENOMINAL_GEOMETRY;
    if (m_detail) {
        // Indexes 0 to 2 are the names and the measured value; 3, 8 and 9 are judgment, pass/fail
        // and diagram. Those left, 4 to 7, depend on a nominal and stay white until one is shown.
        if (index <= 2)
            metrics->clrBackground = kNameBack;
        else if (index == 3 || index == 8 || index == 9)
            metrics->clrBackground = kValueBack;
        else
            metrics->clrBackground = IsNominalShown() ? kValueBack : kWhite;
    }
    // Stands after the detail colours so that grey wins. It marks cells that IsCellEditable
    // refuses for a geometry nominal: the lower tolerance, and the upper one while no material
    // condition is set.
    if ((kind == GEToolCell::Lower && geometry) ||
        (kind == GEToolCell::Upper && geometry && m_element->GetMaterialCondition() == GEMC_NOT_SET))
        metrics->clrBackground = GE_READONLY_GREY;
    if (kind == GEToolCell::Judgment) {
        const CGENominal* nominal = GetNominal();
        metrics->clrForeground = nominal && nominal->IsUseDecision() ? GE_LIGHT_BLUE : GE_LIGHT_RED;
    } else if (kind == GEToolCell::PassFail && m_element) {
        // Any other validity keeps the colour chosen by the base class.
        const int valid = m_element->IsValid();
        if (valid == GERV_WITHIN)
            metrics->clrForeground = GE_LIGHT_BLUE;
        else if (valid == GERV_OUT)
            metrics->clrForeground = GE_LIGHT_RED;
    }
}

CString CGEToolTextCell::GetCaption(LQUiReportColumn*)
{
    CGEToolPropertyRecord* record = GetToolRecord();
    CGEResultElement* element = record ? record->GetElement() : nullptr;
    if (!record)
        return CString();
    const CGENominal* nominal = record->GetNominal();
    switch (m_kind) {
    case GEToolCell::Name:
        // Only the top row names the measure, so the name appears once per tree.
        return record->IsTop() && record->GetMeasure() ? record->GetMeasure()->GetMeasureName() : CString();
    case GEToolCell::ResultChoice:
    case GEToolCell::ResultName:
        return element ? element->GetName() : CString();
    case GEToolCell::Measure:
        return element ? element->GetStringMeasure() : CString();
    case GEToolCell::Nominal:
        return record->IsNominalShown() ? element->GetStringNominal() : CString();
    case GEToolCell::Upper:
        if (!element || !nominal || !nominal->IsUseDecision())
            return CString();
        // For a geometry nominal this column shows the material condition instead of a tolerance:
        // 1 gives "MMC", and a number outside 0 to 2 gives an empty text. It needs judging
        // switched on, but no set nominal.
        if (element->GetNominalType() == GENOMINAL_GEOMETRY) {
            const int condition = element->GetMaterialCondition();
            return condition >= 0 && condition < 3 ? CString(kConditions[condition]) : CString();
        }
        return nominal->IsSetNominal() ? element->GetStringUpperTolerance() : CString();
    case GEToolCell::Lower:
        if (!element || element->GetNominalType() != GENOMINAL_SIZE || !record->IsNominalShown())
            return CString();
        return element->GetStringLowerTolerance();
    case GEToolCell::Deviation:
        return record->IsNominalShown() ? element->GetStringDeviation() : CString();
    case GEToolCell::PassFail:
        if (!element)
            return CString();
        if (element->IsValid() == GERV_WITHIN)
            return GELoadString(kPass);
        if (element->IsValid() == GERV_OUT)
            return GELoadString(kFail);
        return CString();
    default:
        return CString();
    }
}

// Goes by what the element can take, not by what is shown. An empty nominal cell is therefore
// editable, and that is how a first nominal gets typed in.
bool CGEToolTextCell::IsCellEditable() const
{
    const CGEToolPropertyRecord* record = GetToolRecord();
    const CGEResultElement* element = record ? record->GetElement() : nullptr;
    if (!record)
        return false;
    switch (m_kind) {
    case GEToolCell::Name:
        return record->IsTop() && record->GetMeasure();
    case GEToolCell::ResultChoice:
        return element != nullptr;
    case GEToolCell::Nominal:
        return element && element->GetNominal();
    case GEToolCell::Upper:
        if (!element || !element->GetNominal())
            return false;
        return element->GetNominalType() != GENOMINAL_GEOMETRY ||
               element->GetMaterialCondition() != GEMC_NOT_SET;
    case GEToolCell::Lower:
        return element && element->GetNominalType() == GENOMINAL_SIZE;
    default:
        return false;
    }
}

// Decides between menu and typing: OnBeginEdit, GetChoices and Commit all ask here. True implies
// that the element exists.
bool CGEToolTextCell::HasChoices() const
{
    const CGEToolPropertyRecord* record = GetToolRecord();
    const CGEResultElement* element = record ? record->GetElement() : nullptr;
    if (m_kind == GEToolCell::ResultChoice)
        return element != nullptr;
    return m_kind == GEToolCell::Upper && element && element->GetNominalType() == GENOMINAL_GEOMETRY &&
           element->GetMaterialCondition() != GEMC_NOT_SET;
}

// The value says what an entry means: the condition's number for the upper cell, otherwise the
// index into the result strings, or -1 for entering a new name. Null strings are skipped, so value
// and menu position can differ: strings A, null, B give the values 0, 2 and -1.
std::vector<CGEToolTextCell::Choice> CGEToolTextCell::GetChoices() const
{
    std::vector<Choice> choices;
    if (!HasChoices())
        return choices;
    if (m_kind == GEToolCell::Upper) {
        for (int i = 0; i < 3; ++i)
            choices.push_back({kConditions[i], i});
        return choices;
    }
    const CGEResultElement* element = GetToolRecord()->GetElement();
    CGEResultStringManager& names = GetGEResultStringManager();
    CGEResultStringPtrArray entries;
    names.GetResultStrings(entries, names.FindResultString(element->GetResultID()));
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        if (entries[i])
            choices.push_back({entries[i]->GetName(), static_cast<int>(i)});
    choices.push_back({GELoadString(kNewResult), -1});
    return choices;
}

// Takes the position in the list from GetChoices, not the entry's value. Returns false and changes
// nothing when the position is out of range, the rename is not confirmed or the result string is
// not there.
bool CGEToolTextCell::Choose(int index)
{
    const std::vector<Choice> choices = GetChoices();
    // A cell without choices has an empty list and so refuses every index; past this point record
    // and element are not null.
    if (index < 0 || index >= static_cast<int>(choices.size()))
        return false;
    CGEToolPropertyRecord* record = GetToolRecord();
    CGEResultElement* element = record->GetElement();
    const int value = choices[static_cast<std::size_t>(index)].value;
    if (m_kind == GEToolCell::Upper) {
        element->SetMaterialCondition(static_cast<GEMaterialCondition>(value));
    } else if (value < 0) {
        const CString title = GELoadString(kNewResult);
        CString name = title;
        // Without a registered rename dialog the answer is IDCANCEL, so the name stays.
        if (GERunRenameDialog(name, title, nullptr) != 1)
            return false;
        element->SetName(name);
        return true;
    } else {
        CGEResultStringManager& names = GetGEResultStringManager();
        CGEResultStringPtrArray entries;
        // Repeats the lookup from GetChoices so that value indexes the same array; the test below
        // covers an array that has changed since.
        names.GetResultStrings(entries, names.FindResultString(element->GetResultID()));
        if (value >= entries.GetSize() || !entries[value])
            return false;
        element->SetResultID(entries[value]->GetID());
        return true;
    }
    // A material condition is a tolerance choice: it ticks the judgment.
    if (auto* judgment = dynamic_cast<CGEToolCheckCell*>(record->GetItem(record->GetJudgmentIndex())))
        judgment->Apply(true);
    return true;
}

bool CGEToolTextCell::Commit(const char* text)
{
    // Drop-down cells change only through their entries.
    if (!IsCellEditable() || HasChoices())
        return false;
    CGEToolPropertyRecord* record = GetToolRecord();
    CGEResultElement* element = record->GetElement();
    // Handled before the nominal is asked for, since a measure can be renamed without one. A null
    // text clears the name.
    if (m_kind == GEToolCell::Name) {
        record->GetMeasure()->SetMeasureName(text ? text : "");
        return true;
    }
    CGENominal* nominal = element ? element->GetNominal() : nullptr;
    if (!nominal || m_kind == GEToolCell::ResultChoice)
        return false;
    // The nominal decides how the text is read, as an angle in parts or as one number, and which
    // of the paired setters is called.
    const bool dms = nominal->IsUseDMS() != 0;
    double value = 0.0;
    CLQDMS angle;
    if (!GEParseCellValue(text, dms, value, angle))
        return false;
    // Tolerances exist only on a size nominal. For another type this is null, and the upper and
    // lower cells refuse the text; the nominal cell does not need it.
    auto* size = dynamic_cast<CGENominalSize*>(nominal);
    switch (m_kind) {
    case GEToolCell::Nominal:
        if (dms)
            nominal->SetDMSNominal(angle);
        else
            nominal->SetNominal(value);
        break;
    case GEToolCell::Upper:
        if (!size)
            return false;
        if (dms)
            size->SetDMSUpperTolerance(angle, 0);
        else
            size->SetUpperTolerance(value, 0);
        break;
    case GEToolCell::Lower:
        if (!size)
            return false;
        if (dms)
            size->SetDMSLowerTolerance(angle, 0);
        else
            size->SetLowerTolerance(value, 0);
        break;
    default:
        return false;
    }
    // Entering a value switches judging on. It has to follow the setters: for a detail row Apply
    // fills an unset nominal with the measured value, which must not get ahead of the nominal just
    // typed.
    if (auto* judgment = dynamic_cast<CGEToolCheckCell*>(record->GetItem(record->GetJudgmentIndex())))
        judgment->Apply(true);
    return true;
}

void CGEToolTextCell::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    if (!IsCellEditable())
        return;
    LQUiReportRecordItemEditOptions* options = GetEditOptions(args ? args->pColumn : nullptr);
    // Cleared at each start, or the combo buttons of earlier edits would pile up.
    options->m_buttons.clear();
    // Drop-down cells take no typing: only their entries mean anything.
    options->m_bAllowEdit = !HasChoices();
    if (HasChoices())
        options->AddComboButton();
    SetEditable(TRUE);
    CLQReportRecordItemText::OnBeginEdit(args);
}

void CGEToolTextCell::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text)
{
    // The caption always comes from the element: a refused text simply shows the old value again.
    Commit(text);
    if (args && args->pControl)
        args->pControl->RedrawControl();
}

void CGEToolTextCell::OnInplaceButtonDown(LQUiReportInplaceButton* button)
{
    const std::vector<Choice> choices = GetChoices();
    if (choices.empty())
        return;
    QMenu menu;
    // Each action carries its position in choices, which is what Choose expects.
    for (std::size_t i = 0; i < choices.size(); ++i)
        menu.addAction(QString::fromUtf8(choices[i].caption.GetString()))->setData(static_cast<int>(i));
    QAction* chosen = menu.exec(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
    // Fetched before the edit is ended, because the button belongs to that edit and is not used
    // afterwards. Closing the menu without a pick gives a null action: the edit still ends, but
    // nothing changes.
    LQUiReportControl* control = button ? button->GetItemArgs().pControl : nullptr;
    if (control)
        control->EditItem(nullptr);
    if (chosen)
        Choose(chosen->data().toInt());
    if (control) {
        control->RedrawControl();
        control->setFocus();
    }
}

CGEToolCheckCell::CGEToolCheckCell(GEToolCell kind)
    : CLQReportRecordItemCheck(CString(), FALSE, FALSE), m_kind(kind)
{
    // The box is drawn, but the cell opens no editor; it changes through Apply and SyncChecks.
    HasCheckbox(TRUE);
    SetEditable(FALSE);
}

// The judgment text follows the box, while a diagram cell shows the box alone.
CString CGEToolCheckCell::GetCaption(LQUiReportColumn*)
{
    if (m_kind != GEToolCell::Judgment)
        return CString();
    return GELoadString(IsChecked() ? kUse : kNotUse);
}

// Writes the state to the element and sets the box to match. A judgment without a nominal stays
// off whatever was asked, so callers cannot assume that the box took their value.
void CGEToolCheckCell::Apply(bool checked)
{
    CGEToolPropertyRecord* record = GetToolRecord();
    CGEResultElement* element = record ? record->GetElement() : nullptr;
    if (m_kind == GEToolCell::Diagram) {
        if (element)
            element->SetShowDiagram(checked ? 1 : 0);
        SetChecked(checked);
        return;
    }
    CGENominal* nominal = element ? element->GetNominal() : nullptr;
    if (!nominal) {
        SetChecked(FALSE);
        return;
    }
    // Judging against nothing: the detail result takes the measured value as nominal first.
    if (checked && record->IsDetail() && !nominal->IsSetNominal())
        nominal->SetNominalOnly(nominal->GetMeasure());
    // In a detail row measured at 10.02 with no nominal, ticking has just made 10.02 the nominal.
    // Unticking only stops the judging and keeps that nominal for the next tick.
    nominal->SetUseDecision(checked ? 1 : 0);
    SetChecked(checked);
}

void CGEToolCheckCell::OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args)
{
    // Only a hit on the box itself toggles; a click elsewhere in the cell does nothing.
    if (!args || !args->pControl || !GetCheckRect(args->rcItem).PtInRect(args->ptClient))
        return;
    Apply(!IsChecked());
    // One row can change what the header box should show, so it is refreshed here as OnHeaderCheck
    // does for a whole column.
    if (auto* column = dynamic_cast<CLQReportColumn*>(args->pColumn))
        column->SetHeaderChecked();
    args->pControl->RedrawControl();
}
