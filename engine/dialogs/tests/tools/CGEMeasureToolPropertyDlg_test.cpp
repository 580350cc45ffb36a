/*
 * Checks the two report dialogs that show a measure's results as rows and let the user edit names,
 * nominals, tolerances and judgment. Rows work on a clone of the measure or program: a cell edit
 * goes through the record to the clone's element, captions and colours are read back from it, and
 * OK hands the result to the source. The detail dialog derives from the property dialog and adds
 * measured values, deviation, a pass or fail verdict and a reset. Its extra column moves the later
 * cells by one, so an item index is valid for one of the two dialogs only.
 */
#include <gaugeengine/CGEMeasureToolPropertyDlg.h>

#include "../../src/tools/GEToolPropertyRecord.h"
#include "../options/GEOptionDialogFixture.h"

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGEDetailResultDlg.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/GERenameDialog.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportRecord.h>
#include <lquiex/CLQReportColumn.h>

#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <QTimer>

#include <vector>

namespace {

// Reaches into the report by record and item index, so the tests need no painting and no in-place
// editor.
struct ToolProperty : public OptionDialogBench
{
    ToolProperty()
    {
        GetGEResultStringManager().Initialize();
        // The measures carry copies of the built-in tools, whose names they show.
        GetGEMeasureProgramToolManager().Initialize();
    }
    // The rename stub of a test captures that test's locals by reference, so it must not stay
    // installed after the test.
    ~ToolProperty() override { GESetRenameDialog(nullptr); }

    // Flattens the report into row order: each top record, then its direct children. A record of
    // another class goes in as null, so the count stays right and callers can see it.
    static std::vector<CGEToolPropertyRecord*> records(CGEMeasureToolPropertyDlg& d)
    {
        std::vector<CGEToolPropertyRecord*> out;
        LQUiReportRecords* top = d.GetReportControl().GetRecords();
        for (int i = 0; i < top->GetCount(); ++i) {
            auto* r = dynamic_cast<CGEToolPropertyRecord*>(top->GetAt(i));
            out.push_back(r);
            for (int j = 0; r && r->HasChildren() && j < r->GetChilds()->GetCount(); ++j)
                out.push_back(dynamic_cast<CGEToolPropertyRecord*>(r->GetChilds()->GetAt(j)));
        }
        return out;
    }
    // Returns the first row with that result ID, or null, which is why callers assert on it.
    static CGEToolPropertyRecord* row(CGEMeasureToolPropertyDlg& d, const GUID& result)
    {
        for (CGEToolPropertyRecord* r : records(d))
            if (r && r->GetElement() && r->GetElement()->GetResultID() == CLQGUID(result))
                return r;
        return nullptr;
    }
    // The column is looked up by item index, not by its place on screen, so the helper still works
    // after columns have been moved.
    static CString caption(CGEMeasureToolPropertyDlg& d, CGEToolPropertyRecord* r, int item)
    {
        return r->GetItem(item)->GetCaption(d.GetReportControl().GetColumns()->Find(item));
    }
    // Hands the text to the cell as a finished edit. Whether it is accepted is up to the cell, so
    // callers check the nominal or the caption afterwards.
    static void edit(CGEToolPropertyRecord* r, int item, const char* text)
    {
        LQUI_REPORTRECORDITEM_ARGS args;
        r->GetItem(item)->OnEditChanged(&args, text);
    }
    // Colours are worked out on request from the row's current state; column and item have to be
    // filled in first, as they say which cell is meant.
    static LQUI_REPORTRECORDITEM_METRICS metrics(CGEMeasureToolPropertyDlg& d, CGEToolPropertyRecord* r,
                                                 int item)
    {
        LQUI_REPORTRECORDITEM_DRAWARGS args;
        args.pColumn = d.GetReportControl().GetColumns()->Find(item);
        args.pItem = r->GetItem(item);
        LQUI_REPORTRECORDITEM_METRICS m;
        r->GetItemMetrics(&args, &m);
        return m;
    }
    // The judgment cell is item 2 in the property dialog and item 3 in the detail dialog, so the
    // record is asked for the index.
    static CGEToolCheckCell* judgment(CGEToolPropertyRecord* r)
    {
        return dynamic_cast<CGEToolCheckCell*>(r->GetItem(r->GetJudgmentIndex()));
    }
};

TEST_F(ToolProperty, OneRecordPerSupportedElementUnderTheFirst)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    c->SetMeasureName("Bore");
    // The first result shows nothing at all.
    CGEResultBase* first = c->GetMeasureResult(0);
    ASSERT_NE(first, nullptr);
    // With every element of result 0 switched off, the top row has to come from a later result,
    // which the check for an index above 0 relies on.
    for (int j = 0; j < first->GetResultElementCount(); ++j)
        first->GetResultElement(j)->SetSupport(0);
    int supported = 0;
    for (int i = 0; i < c->GetMeasureResultCount(); ++i)
        for (int j = 0; j < c->GetMeasureResult(i)->GetResultElementCount(); ++j)
            supported += c->GetMeasureResult(i)->GetResultElement(j)->IsSupport() ? 1 : 0;
    // The test reads the second row too, so at least two elements must remain.
    ASSERT_GT(supported, 1);

    CGEMeasureToolPropertyDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
    // All rows of the measure hang under one top record, and only that one shows the measure's
    // name.
    ASSERT_EQ(d.GetReportControl().GetRecords()->GetCount(), 1);
    const std::vector<CGEToolPropertyRecord*> all = records(d);
    ASSERT_EQ(static_cast<int>(all.size()), supported);
    EXPECT_TRUE(all[0]->IsTop());
    EXPECT_GT(all[0]->GetResultIndex(), 0);
    EXPECT_EQ(caption(d, all[0], 0), "Bore");
    EXPECT_EQ(caption(d, all[1], 0), "");
    EXPECT_TRUE(d.GetDlgItem(CGEMeasureToolPropertyDlg::IDC_RESET)->isHidden());
    // Renaming on the first row renames the working copy only.
    edit(all[0], 0, "Hole");
    EXPECT_EQ(d.GetMeasureClone()->GetMeasureName(), "Hole");
    EXPECT_EQ(c->GetMeasureName(), "Bore");
}

TEST_F(ToolProperty, OnlyWholeNumbersReachTheNominalAndTolerances)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CGEMeasureToolPropertyDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
    CGEToolPropertyRecord* r = row(d, GEID_RESULT_RADIUS);
    ASSERT_NE(r, nullptr);
    auto* nominal = dynamic_cast<CGENominalSize*>(r->GetNominal());
    ASSERT_NE(nominal, nullptr);
    // Judgment starts off, so the first accepted entry can be seen to switch it on.
    judgment(r)->Apply(false);
    const int nominalItem = 3, upperItem = 4, lowerItem = 5;
    struct Case
    {
        int item;
        const char* typed;
        bool taken;
        double nominal, upper, lower;
    };
    // The cases build on each other, and the last three columns give the state after each one.
    // Spaces around a number are accepted, but "12abc", "0.1." and "1e" are refused as a whole
    // instead of being read up to the bad character, and "nan" is no number here.
    const Case cases[] = {
        {nominalItem, "12abc", false, 0, 0, 0},
        {nominalItem, "x", false, 0, 0, 0},
        {nominalItem, "", false, 0, 0, 0},
        {nominalItem, " 5.25 ", true, 5.25, 0, 0},
        {upperItem, "0.1.", false, 5.25, 0, 0},
        {upperItem, "0.125", true, 5.25, 0.125, 0},
        {lowerItem, "0.25", true, 5.25, 0.125, 0.25},
        {lowerItem, "1e", false, 5.25, 0.125, 0.25},
        {nominalItem, "nan", false, 5.25, 0.125, 0.25},
    };
    // A 0 in the table's tolerance columns means "not typed yet" and is compared with these
    // starting values.
    const double upper0 = nominal->GetUpperTolerance(), lower0 = nominal->GetLowerTolerance();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        const int useBefore = nominal->IsUseDecision();
        edit(r, k.item, k.typed);
        if (!k.taken) {
            // A refused entry must not touch the judgment either, whether it was on or off.
            EXPECT_EQ(nominal->IsUseDecision(), useBefore);
        } else {
            EXPECT_EQ(nominal->IsUseDecision(), 1);
            EXPECT_TRUE(judgment(r)->IsChecked());
        }
        // Until the first accepted nominal there may be none to compare.
        if (nominal->IsSetNominal()) {
            EXPECT_DOUBLE_EQ(nominal->GetNominal(), k.nominal);
        }
        EXPECT_DOUBLE_EQ(nominal->GetUpperTolerance(), k.upper == 0 ? upper0 : k.upper);
        EXPECT_DOUBLE_EQ(nominal->GetLowerTolerance(), k.lower == 0 ? lower0 : k.lower);
    }
    EXPECT_EQ(caption(d, r, nominalItem), r->GetElement()->GetStringNominal());
    // Cancel leaves the source alone; OK hands the rows over.
    const CGENominal* source = c->GetMeasureResultElement(CLQGUID(GEID_RESULT_RADIUS))->GetNominal();
    EXPECT_FALSE(source->IsSetNominal() && source->GetNominal() == 5.25);
    d.OnOK();
    // Fetched again after OK, because the earlier pointer may refer to an element that OK has
    // replaced.
    source = c->GetMeasureResultElement(CLQGUID(GEID_RESULT_RADIUS))->GetNominal();
    EXPECT_DOUBLE_EQ(source->GetNominal(), 5.25);
}

TEST_F(ToolProperty, DegreeMinuteSecondTextsAreWholeAnglesOrNothing)
{
    struct Case
    {
        const char* text;
        bool dms;
        bool taken;
        double value;
        int seconds;
    };
    // Dots separate degrees, minutes and seconds: "10.30.15" is 36000 + 1800 + 15 = 37815 seconds.
    // The sign covers the whole angle, so "-1.2" is -(3600 + 120) = -3720, and missing parts count
    // as 0. A fourth part, an empty part or a stray letter refuses the text, as does a plain
    // number that overflows.
    const Case cases[] = {
        {"12", false, true, 12, 0},     {"-0.5", false, true, -0.5, 0},  {"12abc", false, false, 0, 0},
        {"", false, false, 0, 0},       {"1e400", false, false, 0, 0},   {"10.30.15", true, true, 0, 37815},
        {"-1.2", true, true, 0, -3720}, {" 45 ", true, true, 0, 162000}, {"10.30.15.1", true, false, 0, 0},
        {"10..1", true, false, 0, 0},   {"10.3x", true, false, 0, 0},    {"", true, false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // Both outputs start with values that no case produces, so a refused text that still wrote
        // to one of them would show.
        double value = 99.0;
        CLQDMS angle(7, 0, 0);
        EXPECT_EQ(GEParseCellValue(k.text, k.dms, value, angle), k.taken);
        if (k.taken && !k.dms) {
            EXPECT_DOUBLE_EQ(value, k.value);
        }
        if (k.taken && k.dms) {
            EXPECT_EQ(angle.Total(), k.seconds);
        }
        if (!k.taken) {
            EXPECT_EQ(value, 99.0);
            EXPECT_EQ(angle.Total(), 7 * 3600);
        }
    }
}

TEST_F(ToolProperty, JudgmentCaptionAndColourFollowTheUseFlag)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CGEMeasureToolPropertyDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
    CGEToolPropertyRecord* r = row(d, GEID_RESULT_RADIUS);
    ASSERT_NE(r, nullptr);
    // The order leaves the row switched off, so the header check below has something to turn on.
    for (bool on : {true, false}) {
        judgment(r)->Apply(on);
        EXPECT_EQ(r->GetNominal()->IsUseDecision(), on ? 1 : 0);
        EXPECT_EQ(caption(d, r, 2), on ? "Use" : "Not Use");
        EXPECT_EQ(metrics(d, r, 2).clrForeground, on ? GE_LIGHT_BLUE : GE_LIGHT_RED);
    }
    // The header box sets every row's judgment.
    CLQReportColumn* header = d.GetColumn(2);
    ASSERT_NE(header, nullptr);
    // The box is set first, then the handler is called directly; it reads the box and applies its
    // state to the rows.
    header->SetChecked(BST_CHECKED, FALSE);
    d.OnHeaderCheck(header);
    for (CGEToolPropertyRecord* each : records(d))
        EXPECT_EQ(each->GetNominal()->IsUseDecision(), 1);
    EXPECT_EQ(header->IsChecked(), BST_CHECKED);
}

TEST_F(ToolProperty, NewResultTakesTheTypedNameAndCancelLeavesIt)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CGEMeasureToolPropertyDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
    CGEToolPropertyRecord* r = row(d, GEID_RESULT_RADIUS);
    ASSERT_NE(r, nullptr);
    auto* cell = dynamic_cast<CGEToolTextCell*>(r->GetItem(1));
    ASSERT_NE(cell, nullptr);
    const std::vector<CGEToolTextCell::Choice> choices = cell->GetChoices();
    // There must be at least one real result besides the closing entry that creates a new one.
    ASSERT_GE(choices.size(), 2u);
    EXPECT_EQ(choices.back().caption, "New Result...");
    EXPECT_EQ(choices.back().value, -1);
    const CLQGUID id = r->GetElement()->GetResultID();
    const CString name = r->GetElement()->GetName();
    CString seenTitle, seenName;
    // The stub reads this through a reference, so assigning a new answer changes what the next
    // call returns.
    struct Answer
    {
        INT_PTR result;
        const char* typed;
    } answer{IDCANCEL, ""};
    GESetRenameDialog([&](CString& n, const CString& title, CWnd*) {
        seenTitle = title;
        seenName = n;
        n = answer.typed;
        return answer.result;
    });
    // The stub overwrites the name even when it answers Cancel, so the checks below prove that the
    // text is used only after IDOK.
    EXPECT_FALSE(cell->Choose(static_cast<int>(choices.size()) - 1));
    EXPECT_EQ(seenTitle, "New Result...");
    EXPECT_EQ(seenName, "New Result...");
    EXPECT_EQ(r->GetElement()->GetResultID(), id);
    EXPECT_EQ(r->GetElement()->GetName(), name);

    answer = {IDOK, "Pilot radius"};
    // The old size still fits here, because the list has not grown yet.
    EXPECT_TRUE(cell->Choose(static_cast<int>(choices.size()) - 1));
    EXPECT_EQ(r->GetElement()->GetName(), "Pilot radius");
    EXPECT_EQ(caption(d, r, 1), "Pilot radius");
    // The list now offers it, and choosing the first entry takes that entry's name.
    const std::vector<CGEToolTextCell::Choice> grown = cell->GetChoices();
    EXPECT_EQ(grown.size(), choices.size() + 1);
    EXPECT_TRUE(cell->Choose(0));
    EXPECT_EQ(caption(d, r, 1), grown[0].caption);
}

TEST_F(ToolProperty, ColumnLayoutComesBackAndABadValueLeavesTheDefault)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CString key;
    {
        // The layout is saved when this dialog goes away, so the scope has to end before the next
        // one opens.
        CGEMeasureToolPropertyDlg d(c);
        ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
        key = d.GetRegistryKey();
        // The measure's ID is part of the key, which gives every measure its own column layout.
        EXPECT_EQ(key, KeyPath("MeasureToolProperty Dialog\\") + c->GetID().ToString());
        LQUiReportColumns* columns = d.GetReportControl().GetColumns();
        columns->Find(3)->SetWidth(150);
        columns->ChangeColumnOrder(0, columns->Find(6));
    }
    // Returns its results through references, because a fatal assertion needs a function that
    // returns void.
    auto layout = [&](int& width, int& firstItem) {
        CGEMeasureToolPropertyDlg d(c);
        ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
        LQUiReportColumns* columns = d.GetReportControl().GetColumns();
        width = columns->Find(3)->GetWidth();
        firstItem = columns->GetAtVisual(0)->GetItemIndex();
    };
    int width = 0, first = -1;
    layout(width, first);
    EXPECT_EQ(width, 150);
    EXPECT_EQ(first, 6);

    // None of these values may be applied, not even in part: the width must be 100 and item 0 must
    // come first.
    const std::vector<std::vector<BYTE>> bad = {
        {'j', 'u', 'n', 'k'},
        {'R', 'S', 'T', 'A', 1, 0, 7, 0},
        {'R', 'S', 'T', 'A', 1, 0, 0xFF, 0xFF, 0, 0, 0, 0},
        {'R', 'S', 'T', 'A', 2, 0, 7, 0},
    };
    for (const std::vector<BYTE>& value : bad) {
        CLQRegistry reg;
        ASSERT_TRUE(reg.CreateKey(CLQRegistry::HKeyCurrentUser, key));
        // Written anew in each round, since the dialog opened by the previous layout() stored a
        // layout of its own on closing.
        reg.SetValue(CGEMeasureToolPropertyDlg::StateValueName(), value.data(),
                     static_cast<int>(value.size()));
        layout(width, first);
        EXPECT_EQ(width, 100);
        EXPECT_EQ(first, 0);
    }
}

// Adds nothing; it only gives the detail dialog's tests a suite name while they share the helpers.
struct DetailResult : public ToolProperty
{
};

TEST_F(DetailResult, PassAndFailFollowTheJudgment)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CGEDetailResultDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
    // Item 2 holds the measured value here, so judgment is 3, nominal 4, the tolerances 5 and 6,
    // deviation 7 and the verdict 8.
    EXPECT_EQ(d.GetJudgmentColumn(), 3);
    EXPECT_FALSE(d.GetDlgItem(CGEMeasureToolPropertyDlg::IDC_RESET)->isHidden());
    CGEToolPropertyRecord* r = row(d, GEID_RESULT_RADIUS);
    ASSERT_NE(r, nullptr);
    auto* nominal = dynamic_cast<CGENominalSize*>(r->GetNominal());
    ASSERT_NE(nominal, nullptr);
    EXPECT_EQ(caption(d, r, 2), r->GetElement()->GetStringMeasure());
    // Switched on without a nominal: the measured value becomes the nominal.
    nominal->SetSetNominal(0);
    // Switched off first, so that the next call is a real change from off to on whatever the
    // starting state.
    judgment(r)->Apply(false);
    judgment(r)->Apply(true);
    EXPECT_EQ(nominal->IsSetNominal(), 1);
    EXPECT_DOUBLE_EQ(nominal->GetNominal(), nominal->GetMeasure());
    edit(r, 5, "0.5");
    edit(r, 6, "-0.5");
    struct Case
    {
        double offset;
        const char* shown;
        COLORREF colour;
    };
    // With tolerances of 0.5 and -0.5, a nominal equal to the measured value passes, and one that
    // is 10 away fails.
    const Case cases[] = {{0.0, "PASS", GE_LIGHT_BLUE}, {10.0, "FAIL", GE_LIGHT_RED}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shown);
        // The nominal is moved, not the measurement. Captions and colours must follow without a
        // refresh of the rows.
        nominal->SetNominal(nominal->GetMeasure() + k.offset);
        EXPECT_EQ(caption(d, r, 8), k.shown);
        EXPECT_EQ(metrics(d, r, 8).clrForeground, k.colour);
        EXPECT_EQ(caption(d, r, 7), r->GetElement()->GetStringDeviation());
        EXPECT_EQ(metrics(d, r, 5).clrBackground, RGB(238, 241, 255));
    }
    // Without judgment there is no verdict and no deviation, and the tolerance cells lose their
    // tint.
    judgment(r)->Apply(false);
    EXPECT_EQ(caption(d, r, 8), "");
    EXPECT_EQ(caption(d, r, 7), "");
    EXPECT_EQ(metrics(d, r, 5).clrBackground, RGB(255, 255, 255));
    EXPECT_EQ(metrics(d, r, 1).clrBackground, RGB(254, 240, 240));
}

TEST_F(DetailResult, ResetRestoresEveryCellAndTheHeader)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CGEDetailResultDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
    // All ten cells of every row are kept as text, so the comparison after the reset also covers
    // cells the test never touched.
    std::vector<CString> before;
    const std::vector<CGEToolPropertyRecord*> all = records(d);
    for (CGEToolPropertyRecord* r : all)
        for (int item = 0; item < 10; ++item)
            before.push_back(caption(d, r, item));
    const int header = d.GetColumn(3)->IsChecked();
    CGEToolPropertyRecord* r = row(d, GEID_RESULT_RADIUS);
    ASSERT_NE(r, nullptr);
    edit(r, 4, "9.5");
    edit(r, 5, "0.25");
    d.GetColumn(3)->SetChecked(BST_CHECKED, FALSE);
    // The header switches on the judgment of every row, so the reset has to undo more than the one
    // edited row.
    d.OnHeaderCheck(d.GetColumn(3));
    d.OnReset();
    std::vector<CString> after;
    // The rows are fetched again, so the check does not depend on the old record pointers
    // surviving the reset.
    for (CGEToolPropertyRecord* each : records(d))
        for (int item = 0; item < 10; ++item)
            after.push_back(caption(d, each, item));
    EXPECT_EQ(after, before);
    EXPECT_EQ(d.GetColumn(3)->IsChecked(), header);
    // The box in the cell and the flag in the nominal are separate states, and a reset must bring
    // both back together.
    for (CGEToolPropertyRecord* each : records(d))
        EXPECT_EQ(judgment(each)->IsChecked() != 0, each->GetNominal()->IsUseDecision() != 0);
}

} // namespace

namespace {

TEST_F(ToolProperty, AProgramShowsTheRowsOfEachMeasureAndOkHandsThemBack)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CGEProgramBase program(GETOOL_MEASURE_PROGRAM);
    program.SetProgramName("Flange");
    program.GetActionManager().AddMeasureAction(c);
    // The program's measures are looked at through an assigned copy, here to confirm that the
    // action was added.
    CGEProgramBase copy(GETOOL_MEASURE_PROGRAM);
    copy = program;
    ASSERT_EQ(copy.GetMeasureCount(), 1);
    CGEMeasureToolPropertyDlg d(&program);
    ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
    EXPECT_EQ(GetWindowTextString(d.GetSafeHwnd()), "Flange Tool Property");
    EXPECT_EQ(d.GetRegistryKey(), KeyPath("MeasureToolProperty Dialog\\") + program.GetID().ToString());
    CGEToolPropertyRecord* r = row(d, GEID_RESULT_RADIUS);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMeasureIndex(), 0);
    // In the property dialog item 3 is the nominal.
    edit(r, 3, "4.75");
    d.OnOK();
    // Assigned again after OK; the copy made above still holds the state from before the edit.
    copy = program;
    ASSERT_EQ(copy.GetMeasureCount(), 1);
    const CGENominal* nominal =
        copy.GetMeasure(0)->GetMeasureResultElement(CLQGUID(GEID_RESULT_RADIUS))->GetNominal();
    ASSERT_NE(nominal, nullptr);
    EXPECT_DOUBLE_EQ(nominal->GetNominal(), 4.75);
}

} // namespace

namespace {

TEST_F(ToolProperty, GeometryRowsChooseAMaterialConditionAndHaveNoLowerTolerance)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CGEMeasureToolPropertyDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
    // The first row judged by geometry with a material condition (the centre's position).
    CGEToolPropertyRecord* r = nullptr;
    // The null test on r keeps the first match, and the loop runs on without effect.
    for (CGEToolPropertyRecord* each : records(d))
        if (!r && each->GetElement()->GetNominalType() == GENOMINAL_GEOMETRY &&
            each->GetElement()->GetMaterialCondition() != GEMC_NOT_SET)
            r = each;
    ASSERT_NE(r, nullptr);
    // With judgment off the cell is blank, so the choice below can be seen both to set the
    // condition and to switch judgment on.
    judgment(r)->Apply(false);
    EXPECT_EQ(caption(d, r, 4), "");
    auto* upper = dynamic_cast<CGEToolTextCell*>(r->GetItem(4));
    ASSERT_NE(upper, nullptr);
    const std::vector<CGEToolTextCell::Choice> choices = upper->GetChoices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[1].caption, "MMC");
    // Item 4 is a list on a geometry row, so it changes by choosing an entry.
    EXPECT_TRUE(upper->Choose(1));
    EXPECT_EQ(r->GetElement()->GetMaterialCondition(), GEMC_MMC);
    EXPECT_TRUE(judgment(r)->IsChecked());
    EXPECT_EQ(caption(d, r, 4), "MMC");
    // Typing goes nowhere on either tolerance of a geometry row; the lower one is greyed.
    edit(r, 4, "0.5");
    edit(r, 5, "0.5");
    EXPECT_EQ(r->GetElement()->GetMaterialCondition(), GEMC_MMC);
    EXPECT_EQ(caption(d, r, 5), "");
    EXPECT_EQ(metrics(d, r, 5).clrBackground, GE_READONLY_GREY);
}

} // namespace

namespace {

TEST_F(ToolProperty, AnglesInDegreeMinuteSecondFormTakeOnlyThatForm)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CGEMeasureToolPropertyDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureToolPropertyDlg::kTemplate));
    CGEToolPropertyRecord* r = row(d, GEID_RESULT_RADIUS);
    ASSERT_NE(r, nullptr);
    auto* nominal = dynamic_cast<CGENominalSize*>(r->GetNominal());
    ASSERT_NE(nominal, nullptr);
    CGEAngleProperty dms;
    dms.SetAngleOutput(GEANGLE_OUTPUT_DMS);
    nominal->SetAngleProperty(&dms);
    // The cases mean nothing unless the nominal really works in this form, so the test stops here
    // if it does not.
    ASSERT_TRUE(nominal->IsUseDMS());
    struct Case
    {
        int item;
        const char* typed;
        int nominalSeconds, upperSeconds;
    };
    // "0.5" means 0 degrees 5 minutes, so 300 seconds and not half a degree. Refused texts such as
    // "10.30x" or "half" keep the value of the case before, and -1 marks rows where the upper
    // tolerance is not compared.
    const Case cases[] = {{3, "10.30.15", 37815, -1}, {3, "10.30x", 37815, -1}, {3, "10.5.5.5", 37815, -1},
                          {4, "0.0.30", 37815, 30},   {4, "0.5", 37815, 300},   {4, "half", 37815, 300}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        edit(r, k.item, k.typed);
        EXPECT_EQ(nominal->GetDMSNominal().Total(), k.nominalSeconds);
        if (k.upperSeconds >= 0) {
            EXPECT_EQ(nominal->GetDMSUpperTolerance().Total(), k.upperSeconds);
        }
    }
}

} // namespace
