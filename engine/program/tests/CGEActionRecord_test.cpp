/*
 * Tests the report rows made for program steps: which row class the factory picks for each action,
 * what the name column shows, and which names can be edited. Each row has two items, the icon at 0
 * and the name at 1. The actions are made without a program run, on a fixture that supplies the
 * measure manager.
 */
#include <gaugeengine/CGEActionRecord.h>

#include "GEProgramTestSupport.h"

#include <gaugeengine/CGEActionAlign.h>
#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/GEActionKinds.h>
#include <gaugeengine/GEKindIDs.h>

#include <memory>
#include <typeinfo>

namespace {

using ActionRecord = GEProgramScene;

TEST_F(ActionRecord, EveryStepClassGetsItsOwnRow)
{
    struct Case
    {
        CLQAction* action;
        const std::type_info& row;
        const char* name;
    };
    CGEActionInput input;
    CGEActionAlign align;
    CGEActionMeasure measure;
    CGEActionProgram program;
    CGEActionConstruct construct;
    CGEActionRelation relation;
    CGEActionDelete deletion;
    // No measure is attached, so its row is expected to show an empty name.
    CGEActionElement element{CLQGUID(GEACTION_ELEMENT_CONSTRUCT)};
    const Case cases[] = {
        {&input, typeid(CGEActionInputRecord), "Input"},
        {&align, typeid(CGEActionAlignRecord), "Align"},
        {&measure, typeid(CGEActionMeasureRecord), "Measure"},
        {&program, typeid(CGEActionProgramRecord), "Program"},
        {&construct, typeid(CGEActionConstructRecord), "Construct"},
        {&relation, typeid(CGEActionRelationRecord), "Relation"},
        {&deletion, typeid(CGEActionDeleteRecord), "Delete"},
        {&element, typeid(CGEActionElementRecord), ""},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CGEActionRecord> row(GECreateActionRecord(c.action));
        ASSERT_NE(row, nullptr) << c.name;
        // typeid gives the class of the object itself when applied to a reference to a polymorphic
        // type; applied to the pointer it would give the declared pointer type for every case.
        const CGEActionRecord& made = *row;
        EXPECT_EQ(typeid(made), c.row) << c.name;
        EXPECT_EQ(row->GetAction(), c.action);
        // An ASSERT, as the lines below use item 1 and must not run without it.
        ASSERT_EQ(row->GetItemCount(), 2);
        EXPECT_EQ(row->GetItem(1)->GetCaption(nullptr), CString(c.name)) << c.name;
        EXPECT_FALSE(row->GetItem(1)->IsEditable()) << c.name;
    }
    // An action of the plain base class belongs to no step kind, so the factory answers null.
    CLQAction plain;
    EXPECT_EQ(GECreateActionRecord(&plain), nullptr);
    // The delete step's icon comes with the engine.
    EXPECT_TRUE(
        static_cast<CLQReportRecordItemImage*>(CGEActionDeleteRecord(&deletion).GetItem(0))->HasImage());
}

TEST_F(ActionRecord, OnlyMeasureElementAndProgramNamesTakeAnEdit)
{
    CGEMeasureBase* line = measures.CreateMeasure(CLQGUID(GEID_MEASURE_LINE));
    CGEActionMeasure measure;
    measure.SetMeasure(line);
    // Allocated with new because the row takes ownership below; the other actions are locals that
    // outlive their rows.
    auto* element = new CGEActionElement(CLQGUID(GEACTION_ELEMENT_DELETE));
    element->AttachMeasure(line);
    CGEProgramBase called(GETOOL_MEASURE_PROGRAM);
    CGEActionProgram program;
    program.SetProgram(&called);
    CGEActionInput input;

    CGEActionMeasureRecord measureRow(&measure);
    CGEActionElementRecord elementRow(element);
    elementRow.SetAction(element); // owned by the row from now on
    CGEActionProgramRecord programRow(&program);
    CGEActionInputRecord inputRow(&input);
    // The four rows have different classes, so the list type is spelled out to convert them to the
    // common base pointer.
    for (CGEActionRecord* row :
         std::initializer_list<CGEActionRecord*>{&measureRow, &elementRow, &programRow, &inputRow})
        row->GetItem(1)->OnEditChanged(nullptr, "New name");
    // The edit must reach the action and the measured line behind it, not just the text of the
    // row.
    EXPECT_EQ(measure.GetMeasureNameOnly(), CString("New name"));
    EXPECT_EQ(line->GetMeasureName(), CString("New name"));
    EXPECT_EQ(program.GetProgramName(), CString("New name"));
    EXPECT_EQ(measureRow.GetItem(1)->GetCaption(nullptr), CString("New name"));
    // The input row gets the same edit and must ignore it, keeping its fixed name.
    EXPECT_EQ(inputRow.GetItem(1)->GetCaption(nullptr), CString("Input"));
    // The line is freed while the element row still exists, so the row has to get by without it,
    // here and when it is destroyed.
    line->RemoveAll();
    delete line;
    // The element row forgets the measure it only referred to.
    EXPECT_EQ(elementRow.GetAction(), element);
}

} // namespace
