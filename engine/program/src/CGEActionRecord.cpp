/*
 * Builds the report rows that show a program's actions, two cells to a row: an icon and a name.
 * GECreateActionRecord picks a row class by the dynamic type of the action, and the row's
 * constructor attaches the action and fills both cells through that kind's LoadIcon and LoadName.
 * The items keep the same plain action pointer as their row, so they must not be used once the
 * action is freed. A rename travels from OnEditChanged through Rename into the measure or program
 * behind the action, then back into the cell and out to the parent window.
 */
#include <gaugeengine/CGEActionRecord.h>

#include <gaugeengine/CGEActionAlign.h>
#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/CGEProgramBase.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqui/LQUiReportControl.h>

#include <gdi/GdiObject.h>

namespace {

// The toolkit's light green, the transparent colour of the tool pictures and of the delete icon.
constexpr COLORREF kTransparent = RGB(0, 255, 0);

// The action is emptied while it is still a whole object and deleted after that. It must come from
// new, and no item may use its pointer afterwards.
void freeAction(CLQAction* action)
{
    action->RemoveAll();
    delete action;
}

// The two items every row has, in column order.
void addItems(CGEActionRecord& row, CGEActionRecordItemIcon* icon, CGEActionRecordItemName* name)
{
    // Both Init calls reach overrides of the derived items, so they run here, on finished objects.
    // Called from the base item constructors they would not reach those overrides, and m_action
    // would not be set yet.
    icon->InitIcon();
    icon->SetEditable(FALSE);
    name->InitName();
    name->SetEditable(FALSE);
    row.AddItem(icon);
    row.AddItem(name);
}

// Shared by the measure and element rows. A result of 0 tells OnEditChanged that nothing was
// renamed, so the cell keeps its text.
int renameMeasure(CGEActionMeasure* action, const CString& name)
{
    CGEMeasureBase* measure = action->GetMeasure();
    if (!measure)
        return 0;
    measure->SetMeasureName(name);
    return 1;
}

} // namespace

// Hands m_action the function that frees the action; the derived constructors supply the action
// itself through AttachAction.
CGEActionRecord::CGEActionRecord() : m_action(&freeAction) {}

CGEActionRecord::~CGEActionRecord() = default;

// Starts without a picture, because LoadIcon can only be asked once the derived item holds its
// action; InitIcon fills it in.
CGEActionRecordItemIcon::CGEActionRecordItemIcon() : CLQReportRecordItemImage(nullptr, kTransparent) {}

void CGEActionRecordItemIcon::InitIcon()
{
    // The handle belongs to this method once LoadIcon returns it and is deleted after use, so an
    // override must return a fresh bitmap and not a shared one. On null the cell keeps the image
    // it had.
    if (HBITMAP bitmap = LoadIcon()) {
        SetImage(bitmap, kTransparent);
        ::DeleteObject(bitmap);
    }
}

CGEActionRecordItemName::CGEActionRecordItemName() = default;

void CGEActionRecordItemName::InitName() { SetValue(LoadName()); }

void CGEActionRecordItemName::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    // The edit starts on the bare name; the cell keeps its caption under it.
    const CString shown = GetValue();
    // The swap has to enclose the base call: put back earlier, the edit would open on the full
    // caption, and left out, a cancelled edit would leave the bare name in the cell.
    SetValue(LoadEditName());
    CLQReportRecordItemText::OnBeginEdit(args);
    SetValue(shown);
}

void CGEActionRecordItemName::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text)
{
    // A null text or a 0 from Rename ends the edit here, with neither the cell changed nor the
    // parent told.
    if (!text || !Rename(CString(text)))
        return;
    // The caption is read back from the action, since it can differ from the typed text: a measure
    // row is edited by its bare name but shows GetMeasureName.
    InitName();
    // Without args or a control the rename still stands; just the notification is dropped.
    if (args && args->pControl)
        args->pControl->SendMessageToParent(args->pRow, this, args->pColumn, GE_NM_ACTIONRECORD_RENAMED,
                                            nullptr);
}

// Kind only forms the class names, while Action is the type both items store. The row and its two
// items are given the same pointer.
#define GE_ACTION_RECORD_DEFINE(Kind, Action)                                                                \
    CGEAction##Kind##RecordItemIcon::CGEAction##Kind##RecordItemIcon(Action* action) : m_action(action) {}   \
    CGEAction##Kind##RecordItemName::CGEAction##Kind##RecordItemName(Action* action) : m_action(action) {}   \
    CGEAction##Kind##Record::CGEAction##Kind##Record(Action* action)                                         \
    {                                                                                                        \
        AttachAction(action);                                                                                \
        addItems(*this, new CGEAction##Kind##RecordItemIcon(action),                                         \
                 new CGEAction##Kind##RecordItemName(action));                                               \
    }

// A new kind needs a line here, its own LoadIcon and LoadName below, and a branch in
// GECreateActionRecord.
GE_ACTION_RECORD_DEFINE(Input, CGEActionInput)
GE_ACTION_RECORD_DEFINE(Align, CGEActionAlign)
GE_ACTION_RECORD_DEFINE(Measure, CGEActionMeasure)
GE_ACTION_RECORD_DEFINE(Program, CGEActionProgram)
GE_ACTION_RECORD_DEFINE(Construct, CGEActionConstruct)
GE_ACTION_RECORD_DEFINE(Relation, CGEActionRelation)
GE_ACTION_RECORD_DEFINE(Delete, CGEActionDelete)
GE_ACTION_RECORD_DEFINE(Element, CGEActionElement)

#undef GE_ACTION_RECORD_DEFINE

HBITMAP CGEActionInputRecordItemIcon::LoadIcon() const { return m_action->GetInputBitmap(0); }
HBITMAP CGEActionAlignRecordItemIcon::LoadIcon() const { return m_action->GetAlignBitmap(0); }
HBITMAP CGEActionMeasureRecordItemIcon::LoadIcon() const { return m_action->GetMeasureBitmap(0); }
HBITMAP CGEActionProgramRecordItemIcon::LoadIcon() const { return m_action->GetProgramBitmap(0); }
HBITMAP CGEActionConstructRecordItemIcon::LoadIcon() const { return m_action->GetConstructBitmap(0); }
HBITMAP CGEActionRelationRecordItemIcon::LoadIcon() const { return m_action->GetRelationBitmap(0); }
HBITMAP CGEActionDeleteRecordItemIcon::LoadIcon() const { return m_action->GetDeleteBitmap(); }
HBITMAP CGEActionElementRecordItemIcon::LoadIcon() const { return m_action->GetElementBitmap(0); }

CString CGEActionInputRecordItemName::LoadName() const { return m_action->GetInputName(); }
CString CGEActionAlignRecordItemName::LoadName() const { return m_action->GetAlignName(); }
CString CGEActionMeasureRecordItemName::LoadName() const { return m_action->GetMeasureName(); }
CString CGEActionProgramRecordItemName::LoadName() const { return m_action->GetProgramName(); }
CString CGEActionConstructRecordItemName::LoadName() const { return m_action->GetConstructName(); }
CString CGEActionRelationRecordItemName::LoadName() const { return m_action->GetRelationName(); }
CString CGEActionDeleteRecordItemName::LoadName() const { return m_action->GetDeleteName(); }
CString CGEActionElementRecordItemName::LoadName() const { return m_action->GetElementName(); }

CString CGEActionMeasureRecordItemName::LoadEditName() const { return m_action->GetMeasureNameOnly(); }
CString CGEActionElementRecordItemName::LoadEditName() const { return m_action->GetMeasureNameOnly(); }
// The program row is edited on the same text it shows, unlike the measure and element rows above.
CString CGEActionProgramRecordItemName::LoadEditName() const { return m_action->GetProgramName(); }

int CGEActionMeasureRecordItemName::Rename(const CString& name) { return renameMeasure(m_action, name); }
int CGEActionElementRecordItemName::Rename(const CString& name) { return renameMeasure(m_action, name); }

// The new name goes to the program that the action calls, not to the action; without a program the
// edit is refused.
int CGEActionProgramRecordItemName::Rename(const CString& name)
{
    CGEProgramBase* program = m_action->GetProgram();
    if (!program)
        return 0;
    program->SetProgramName(name);
    return 1;
}

// Returns a new row that the caller owns, or null for a null action or a kind that has no row,
// since each cast then fails.
CGEActionRecord* GECreateActionRecord(CLQAction* action)
{
    // Derived classes before their bases.
    if (auto* element = dynamic_cast<CGEActionElement*>(action))
        return new CGEActionElementRecord(element);
    // An element action also passes this cast, so testing it earlier would give it a plain measure
    // row. Relation and construct below stand in the same order for the same reason.
    if (auto* measure = dynamic_cast<CGEActionMeasure*>(action))
        return new CGEActionMeasureRecord(measure);
    if (auto* relation = dynamic_cast<CGEActionRelation*>(action))
        return new CGEActionRelationRecord(relation);
    if (auto* construct = dynamic_cast<CGEActionConstruct*>(action))
        return new CGEActionConstructRecord(construct);
    if (auto* input = dynamic_cast<CGEActionInput*>(action))
        return new CGEActionInputRecord(input);
    if (auto* align = dynamic_cast<CGEActionAlign*>(action))
        return new CGEActionAlignRecord(align);
    if (auto* program = dynamic_cast<CGEActionProgram*>(action))
        return new CGEActionProgramRecord(program);
    if (auto* deletion = dynamic_cast<CGEActionDelete*>(action))
        return new CGEActionDeleteRecord(deletion);
    return nullptr;
}
