#pragma once
// The rows that show recorded steps in a record list, one row class per step class, each with an icon
// item (the step's small picture) and a name item (the step's name). Rows refer to their step unless
// given it with SetAction. Names are read-only except those of measure, element and program rows: an
// edit renames the measure or program, then the row tells the list's parent with
// GE_NM_ACTIONRECORD_RENAMED (an LQUI_REPORTRECORDITEM_NOTIFY naming the row and the item).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAttachedPtr.h>

#include <lquiex/CLQReportRecord.h>
#include <lquiex/CLQReportRecordItemImage.h>
#include <lquiex/CLQReportRecordItemText.h>

#include <lqframework/CLQAction.h>

constexpr UINT GE_NM_ACTIONRECORD_RENAMED = static_cast<UINT>(-57);

class CGEActionAlign;
class CGEActionConstruct;
class CGEActionDelete;
class CGEActionElement;
class CGEActionInput;
class CGEActionMeasure;
class CGEActionProgram;
class CGEActionRelation;

class GAUGEENGINE_EXPORT CGEActionRecord : public CLQReportRecord
{
public:
    CGEActionRecord();
    ~CGEActionRecord() override;

    // Owns the step from now on (RemoveAll and delete with the row).
    void SetAction(CLQAction* action) { m_action.Own(action); }
    void AttachAction(CLQAction* action) { m_action.Attach(action); }
    CLQAction* DetachAction() { return m_action.Detach(); }
    CLQAction* GetAction() const { return m_action.Get(); }

private:
    CGEAttachedPtr<CLQAction> m_action;
};

// The icon item: the step's small picture, light green transparent.
class GAUGEENGINE_EXPORT CGEActionRecordItemIcon : public CLQReportRecordItemImage
{
public:
    CGEActionRecordItemIcon();
    // The picture again, after the step's tool changed.
    void InitIcon();

protected:
    // A new small bitmap of the step (the item frees it); null for none.
    virtual HBITMAP LoadIcon() const = 0;
};

// The name item: the caption is the step's name. Editing begins on the name the edit shows and ends
// in Rename; a step that cannot be renamed keeps its name.
class GAUGEENGINE_EXPORT CGEActionRecordItemName : public CLQReportRecordItemText
{
public:
    CGEActionRecordItemName();
    // The caption again from the step.
    void InitName();
    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;
    void OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text) override;

protected:
    virtual CString LoadName() const = 0;
    // The text an edit starts with.
    virtual CString LoadEditName() const { return LoadName(); }
    // Nonzero when the step's object took the name.
    virtual int Rename(const CString&) { return 0; }
};

// Items and row of one step class; the trailing arguments declare the name item's editing.
#define GE_ACTION_RECORD_CLASSES(Kind, Action, ...)                                                          \
    class GAUGEENGINE_EXPORT CGEAction##Kind##RecordItemIcon : public CGEActionRecordItemIcon                \
    {                                                                                                        \
    public:                                                                                                  \
        explicit CGEAction##Kind##RecordItemIcon(Action* action);                                            \
                                                                                                             \
    protected:                                                                                               \
        HBITMAP LoadIcon() const override;                                                                   \
        Action* m_action;                                                                                    \
    };                                                                                                       \
    class GAUGEENGINE_EXPORT CGEAction##Kind##RecordItemName : public CGEActionRecordItemName                \
    {                                                                                                        \
    public:                                                                                                  \
        explicit CGEAction##Kind##RecordItemName(Action* action);                                            \
                                                                                                             \
    protected:                                                                                               \
        CString LoadName() const override;                                                                   \
        __VA_ARGS__                                                                                          \
        Action* m_action;                                                                                    \
    };                                                                                                       \
    class GAUGEENGINE_EXPORT CGEAction##Kind##Record : public CGEActionRecord                                \
    {                                                                                                        \
    public:                                                                                                  \
        explicit CGEAction##Kind##Record(Action* action);                                                    \
    };

#define GE_ACTION_RECORD_RENAMES                                                                             \
    CString LoadEditName() const override;                                                                   \
    int Rename(const CString& name) override;

GE_ACTION_RECORD_CLASSES(Input, CGEActionInput)
GE_ACTION_RECORD_CLASSES(Align, CGEActionAlign)
GE_ACTION_RECORD_CLASSES(Measure, CGEActionMeasure, GE_ACTION_RECORD_RENAMES)
GE_ACTION_RECORD_CLASSES(Program, CGEActionProgram, GE_ACTION_RECORD_RENAMES)
GE_ACTION_RECORD_CLASSES(Construct, CGEActionConstruct)
GE_ACTION_RECORD_CLASSES(Relation, CGEActionRelation)
GE_ACTION_RECORD_CLASSES(Delete, CGEActionDelete)
GE_ACTION_RECORD_CLASSES(Element, CGEActionElement, GE_ACTION_RECORD_RENAMES)

#undef GE_ACTION_RECORD_RENAMES
#undef GE_ACTION_RECORD_CLASSES

// The row of the step's class; null for a step of none of the eight classes.
GAUGEENGINE_EXPORT CGEActionRecord* GECreateActionRecord(CLQAction* action);
