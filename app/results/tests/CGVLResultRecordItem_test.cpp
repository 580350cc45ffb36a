// The result cells: captions over nominal types and flags, typed values going into the engine (and
// texts that are refused), the use and diagram flags, the constraint buttons of geometric nominals and
// the colours the cells are painted in.

#include "ResultCellScene.h"

#include <quendalresults/CGVLResultRecordItemDeviation.h>
#include <quendalresults/CGVLResultRecordItemDiagram.h>
#include <quendalresults/CGVLResultRecordItemLowerTolerance.h>
#include <quendalresults/CGVLResultRecordItemNominal.h>
#include <quendalresults/CGVLResultRecordItemOTOL.h>
#include <quendalresults/CGVLResultRecordItemTool.h>
#include <quendalresults/CGVLResultRecordItemUpperTolerance.h>
#include <quendalresults/CGVLResultRecordItemUse.h>
#include <quendalresults/CGVLResultUserRecord.h>
#include <quendalresults/GVLResultColumnIDs.h>

#include <testsupport/ScriptedMessageBoxes.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGENominal.h>

#include <lqui/LQUiColorRef.h>
#include <lqui/LQUiReportInplaceButton.h>
#include <lqui/LQUiReportRow.h>

#include <string>

namespace {

using lqtest::ResultElementSpec;
using lqtest::ResultModelScene;
using Row = CGVLResultUserRecord;

// The same value as gvlresults::kGrey, stated again for the tests: a change of the painted grey
// has to be made in both places.
constexpr COLORREF kGrey = RGB(217, 217, 217);

std::string Caption(LQUiReportRecordItem* item) { return item->GetCaption(nullptr).GetString(); }
std::string Caption(LQUiReportRecord* row, int index) { return Caption(row->GetItem(index)); }

// A length of 10.05 against 10 +0.1/-0.1 unless the case says otherwise.
ResultElementSpec Length(int useDecision, int setNominal)
{
    // The defaults are within tolerance: 10.05 lies between 9.9 and 10.1, with a deviation of
    // 0.05. The lower tolerance is given as a positive amount.
    ResultElementSpec s;
    s.id = ResultModelScene::NewKind();
    s.measure = 10.05;
    s.nominal = 10.0;
    s.upper = s.lower = 0.1;
    s.useDecision = useDecision;
    s.setNominal = setNominal;
    return s;
}

// Decided and with its value set, as it starts from Length(1, 1). The measured 0.01 is below the
// nominal 0.02.
ResultElementSpec Geometric(GEMaterialCondition condition)
{
    ResultElementSpec s = Length(1, 1);
    s.nominalType = GENOMINAL_GEOMETRY;
    s.condition = condition;
    s.measure = 0.01;
    s.nominal = 0.02;
    return s;
}

// A point measure counting its dimension calls.
class WatchedPoint : public CGEMeasureObjectPoint
{
public:
    // Neither override calls the base class, so the calls are counted and no dimension is made.
    void ShowDIMObject(const CLQGUID&) override { ++shown; }
    void HideDIMObject(const CLQGUID&, const CLQGUID&) override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

class ResultCells : public ResultCellScene
{
protected:
    // For cells that a test builds on their own, without a row or a report around them.
    CGEResultElement* Element(const ResultElementSpec& spec)
    {
        CGEMeasureBase* m = m_scene.AddMeasure("Measure", {{spec}});
        return ResultModelScene::Element(m, 0, 0);
    }
    // Builds the full row and shows it in the report, so that its cells can reach each other, as a
    // value cell does with the use cell.
    Row* UserRow(const ResultElementSpec& spec)
    {
        CGEMeasureBase* m = m_scene.AddMeasure("Measure", {{spec}});
        return Show(new Row(nullptr, m, ResultModelScene::Element(m, 0, 0), 0, nullptr));
    }
    // Needs a row that is already shown, as it takes the first one. The same number serves as
    // column and item index, so the row's items have to be in column order.
    LQUI_REPORTRECORDITEM_ARGS Args(int column)
    {
        LQUI_REPORTRECORDITEM_ARGS args;
        args.pControl = m_report.get();
        args.pRow = m_report->GetRows()->GetAt(0);
        args.pColumn = m_report->GetColumns()->GetAt(column);
        args.pItem = args.pRow->GetRecord()->GetItem(column);
        args.rcItem = m_report->GetItemRect(args.pRow, args.pColumn);
        return args;
    }
};

// Builds the five value cells on their own for each kind of nominal and compares their captions
// with the engine's strings. A size nominal shows everything or nothing, depending on the decision
// and the set value. A geometric one leaves lower tolerance and deviation blank.
TEST_F(ResultCells, CaptionsFollowTheNominal)
{
    // Which value cells show the engine's text: nominal, upper, lower, deviation, OTOL.
    const struct
    {
        const char* what;
        ResultElementSpec spec;
        bool nominal, upper, lower, deviation, otol;
    } cases[] = {
        {"size, decided", Length(1, 1), true, true, true, true, true},
        {"size, decided, no value", Length(1, 0), false, false, false, false, false},
        {"size, not decided", Length(0, 1), false, false, false, false, false},
        {"geometric RFS", Geometric(GEMC_NONE), true, true, false, false, true},
        {"geometric MMC", Geometric(GEMC_MMC), true, true, false, false, true},
        {"geometric without condition", Geometric(GEMC_NOT_SET), true, false, false, false, true},
        {"no nominal",
         [] {
             ResultElementSpec s = Length(1, 1);
             s.nominalType = GENOMINAL_NONE;
             return s;
         }(),
         false, false, false, false, false},
    };
    for (const auto& c : cases) {
        CGEResultElement* e = Element(c.spec);
        // For a geometric nominal the upper tolerance cell shows the effective tolerance instead,
        // for example "RFS".
        const std::string effect = e->GetStringEffectTolerance().GetString();
        const std::string upper =
            c.spec.nominalType == GENOMINAL_SIZE ? e->GetStringUpperTolerance().GetString() : effect;
        const struct
        {
            std::unique_ptr<LQUiReportRecordItem> cell;
            bool shown;
            std::string text;
        } cells[] = {
            {std::make_unique<CGVLResultRecordItemNominal>(e), c.nominal, e->GetStringNominal().GetString()},
            {std::make_unique<CGVLResultRecordItemUpperTolerance>(e), c.upper, upper},
            {std::make_unique<CGVLResultRecordItemLowerTolerance>(e), c.lower,
             e->GetStringLowerTolerance().GetString()},
            {std::make_unique<CGVLResultRecordItemDeviation>(e), c.deviation,
             e->GetStringDeviation().GetString()},
            {std::make_unique<CGVLResultRecordItemOTOL>(e), c.otol, e->GetStringOTOL().GetString()},
        };
        for (const auto& cell : cells) {
            // The pointer difference is the cell's place in the array, 0 for the nominal to 4 for
            // OTOL, and names the cell in a failure.
            EXPECT_EQ(Caption(cell.cell.get()), cell.shown ? cell.text : "")
                << c.what << " / " << &cell - cells;
            // Without this a cell that should show text would also pass when the engine's own
            // string is empty.
            if (cell.shown)
                EXPECT_FALSE(cell.text.empty()) << c.what << " / " << &cell - cells;
        }
    }
    EXPECT_EQ(Caption(std::make_unique<CGVLResultRecordItemNominal>(nullptr).get()), "");
    EXPECT_EQ(Element(Geometric(GEMC_NONE))->GetStringEffectTolerance(), "RFS");
    // Only the start is compared, because the condition is followed by more text.
    EXPECT_EQ(Element(Geometric(GEMC_MMC))->GetStringEffectTolerance().Left(4), "MMC ");
    EXPECT_EQ(Element(Geometric(GEMC_LMC))->GetStringEffectTolerance().Left(4), "LMC ");
}

TEST_F(ResultCells, ATypedNominalGoesIntoTheEngineAndTurnsTheDecisionOn)
{
    CGEConfig::ResultProperty.SetDecimalSize(14, 3);
    Row* row = UserRow(Length(0, 1));
    // Made from an element whose decision is off, so the cell starts unchecked and red.
    auto* use = static_cast<CGVLResultRecordItemUse*>(row->GetItem(Row::kItemUse));
    EXPECT_FALSE(use->IsChecked());
    EXPECT_EQ(Caption(use), "Not Use");
    EXPECT_EQ(use->GetTextColor(), LQUiColorRef::LIGHTRED);

    // One edit does two things: it stores the value and turns the decision on, which the use cell
    // then shows.
    row->GetItem(Row::kItemNominal)->OnEditChanged(nullptr, "12.3456789");
    const CGENominal* nominal = GVLItemElement(use)->GetNominal();
    // The typed 12.3456789 passes through a float, whose nearest value is 12.34567928314209.
    // Comparing with the typed number would fail.
    EXPECT_DOUBLE_EQ(nominal->GetNominal(), 12.34567928314209) << "narrowed to single precision";
    EXPECT_TRUE(nominal->IsUseDecision());
    EXPECT_TRUE(use->IsChecked());
    EXPECT_EQ(Caption(use), "Use");
    EXPECT_EQ(use->GetTextColor(), LQUiColorRef::LIGHTBLUE);

    // Tolerances of a size nominal, one side at a time.
    row->GetItem(Row::kItemUpperTolerance)->OnEditChanged(nullptr, " 0.25 ");
    // Only the lower side is set here; the 0.25 typed before it has to survive. The blanks around
    // that text were accepted.
    row->GetItem(Row::kItemLowerTolerance)->OnEditChanged(nullptr, "0.5");
    const auto* size = dynamic_cast<const CGENominalSize*>(nominal);
    ASSERT_NE(size, nullptr);
    EXPECT_DOUBLE_EQ(size->GetUpperTolerance(), 0.25);
    EXPECT_DOUBLE_EQ(size->GetLowerTolerance(), 0.5);
}

TEST_F(ResultCells, TextsThatAreNoNumberChangeNothing)
{
    lqtest::ScriptedMessageBoxes boxes;
    Row* row = UserRow(Length(0, 1));
    const CGENominal* nominal = GVLItemElement(row->GetItem(Row::kItemNominal))->GetNominal();
    const auto* size = dynamic_cast<const CGENominalSize*>(nominal);
    // Each text fails for its own reason: letters, a trailing letter, a decimal comma, nothing at
    // all, and values that are not finite. "1e400" is too large for a double, while "1e39" fits a
    // double but exceeds the float maximum of about 3.4e38.
    for (const char* text : {"abc", "12.5x", "1,5", "", "inf", "nan", "1e400", "1e39"}) {
        for (int cell : {Row::kItemNominal, Row::kItemUpperTolerance, Row::kItemLowerTolerance}) {
            // Cleared before each edit, so the count of 1 below stands for this text and this cell
            // alone.
            boxes.ClearQuestions();
            auto* item = static_cast<LQUiReportRecordItemText*>(row->GetItem(cell));
            // A known text in the cell shows whether a refused edit overwrote it.
            item->SetValue("before");
            item->OnEditChanged(nullptr, text);
            EXPECT_EQ(boxes.Questions().size(), 1u) << text << " / " << cell;
            EXPECT_STREQ(item->GetValue().GetString(), "before") << text;
        }
        EXPECT_DOUBLE_EQ(nominal->GetNominal(), 10.0) << text;
        EXPECT_DOUBLE_EQ(size->GetUpperTolerance(), 0.1) << text;
        EXPECT_DOUBLE_EQ(size->GetLowerTolerance(), 0.1) << text;
        // A refused text must not turn the decision on either, neither in the engine nor in the
        // use cell.
        EXPECT_FALSE(nominal->IsUseDecision()) << text;
        EXPECT_FALSE(row->GetItem(Row::kItemUse)->IsChecked()) << text;
    }
    ASSERT_FALSE(boxes.Questions().empty());
    // The last text tried was "1e39", and the message has to quote it.
    EXPECT_NE(boxes.Questions().back().find("1e39"), std::string::npos);
}

TEST_F(ResultCells, AnglesAreTypedInTheirOutputForm)
{
    lqtest::ScriptedMessageBoxes boxes;
    ResultElementSpec dms = Length(1, 1);
    dms.angleOutput = GEANGLE_OUTPUT_DMS;
    dms.measure = dms.nominal = 10.0;
    Row* row = UserRow(dms);
    const CGENominal* nominal = GVLItemElement(row->GetItem(Row::kItemNominal))->GetNominal();
    row->GetItem(Row::kItemNominal)->OnEditChanged(nullptr, "12.30.15");
    // Total counts seconds: 12 degrees 30 minutes 15 seconds are 12 * 3600 + 30 * 60 + 15 = 45015.
    EXPECT_EQ(nominal->GetDMSNominal().Total(), (12 * 60 + 30) * 60 + 15);
    // Refused in turn for a fourth part, an empty part, a trailing letter, a sign without digits
    // and an exponent within the minutes.
    for (const char* refused : {"12.30.15.1", "12..5", "12.5x", "-", "12.5e1"})
        row->GetItem(Row::kItemNominal)->OnEditChanged(nullptr, refused);
    EXPECT_EQ(nominal->GetDMSNominal().Total(), (12 * 60 + 30) * 60 + 15);
    // Five messages for five refused texts, so the accepted "12.30.15" raised none.
    EXPECT_EQ(boxes.Questions().size(), 5u);
    // Minutes and seconds may be left out, and the sign applies to the whole angle: -3 degrees are
    // -10800 seconds.
    row->GetItem(Row::kItemNominal)->OnEditChanged(nullptr, "-3");
    EXPECT_EQ(nominal->GetDMSNominal().Total(), -3 * 3600);

    ResultElementSpec decimal = dms;
    decimal.angleOutput = GEANGLE_OUTPUT_DECIMAL;
    CGEResultElement* e = Element(decimal);
    CGVLResultRecordItemNominal cell(e);
    // The output form decides how the text is read. Here "12.5" is twelve and a half, where the
    // DMS form would read 12 degrees 5 minutes. The cell stands outside a row, so storing also
    // works with no use cell to check.
    cell.OnEditChanged(nullptr, "12.5");
    EXPECT_DOUBLE_EQ(e->GetNominal()->GetNominal(), 12.5);
}

TEST_F(ResultCells, TheUseFlagSeedsAMissingNominalWithTheMeasuredValue)
{
    // Decided but without a value. By the time the row is shown, the measured 10.05 has become the
    // nominal. The same spec in CaptionsFollowTheNominal keeps blank captions, as no use cell is
    // made there.
    Row* row = UserRow(Length(1, 0));
    const CGENominal* nominal = GVLItemElement(row->GetItem(Row::kItemNominal))->GetNominal();
    EXPECT_TRUE(nominal->IsSetNominal());
    EXPECT_DOUBLE_EQ(nominal->GetNominal(), 10.05);
    EXPECT_EQ(Caption(row, Row::kItemNominal), "10.0500");
    EXPECT_EQ(Caption(row, Row::kItemUse), "Use");

    auto* use = static_cast<CGVLResultRecordItemUse*>(row->GetItem(Row::kItemUse));
    // SetChecked reaches the engine: the decision goes off and the nominal's caption turns blank,
    // though its value was set.
    use->SetChecked(FALSE);
    EXPECT_FALSE(nominal->IsUseDecision());
    EXPECT_EQ(Caption(row, Row::kItemNominal), "");
    // ShowUse changes the cell's own state only, so cell and engine can differ after it.
    use->ShowUse(1);
    EXPECT_FALSE(nominal->IsUseDecision()) << "showing leaves the engine alone";
    EXPECT_EQ(Caption(use), "Use");

    // A click in the box turns the decision back on; one beside the box changes nothing.
    use->ShowUse(0);
    LQUI_REPORTRECORDITEM_CLICKARGS click;
    // Fills just the base part of the click arguments; the click point is set separately for each
    // click.
    static_cast<LQUI_REPORTRECORDITEM_ARGS&>(click) = Args(Row::kItemUse);
    // 60 pixels from the left edge lies beside the box.
    click.ptClient = CPoint(click.rcItem.left + 60, click.rcItem.top + 2);
    use->OnClick(&click);
    EXPECT_FALSE(nominal->IsUseDecision());
    // 4 pixels from the left edge at half the height lies within the box.
    click.ptClient = CPoint(click.rcItem.left + 4, (click.rcItem.top + click.rcItem.bottom) / 2);
    use->OnClick(&click);
    EXPECT_TRUE(use->IsChecked());
    EXPECT_TRUE(nominal->IsUseDecision());
    EXPECT_EQ(Caption(use), "Use");

    ResultElementSpec none = Length(1, 1);
    none.nominalType = GENOMINAL_NONE;
    CGVLResultRecordItemUse without(Element(none));
    // Without a nominal the cell is checked all the same, but has no caption to show.
    EXPECT_TRUE(without.IsChecked());
    EXPECT_EQ(Caption(&without), "");
}

TEST_F(ResultCells, AGeometricNominalOffersItsMaterialConditions)
{
    Row* row = UserRow(Geometric(GEMC_NONE));
    CGEResultElement* e = GVLItemElement(row->GetItem(Row::kItemUpperTolerance));
    EXPECT_EQ(Caption(row, Row::kItemUpperTolerance), "RFS");
    // The upper cell is editable because it offers the conditions as buttons; the lower cell has
    // nothing to offer and is painted grey.
    EXPECT_TRUE(row->GetItem(Row::kItemUpperTolerance)->IsEditable());
    EXPECT_FALSE(row->GetItem(Row::kItemLowerTolerance)->IsEditable());
    EXPECT_EQ(Caption(row, Row::kItemDeviation), "");
    const QImage image = Render();
    EXPECT_TRUE(CellHas(image, Row::kItemLowerTolerance, kGrey));
    EXPECT_TRUE(CellHas(image, Row::kItemDeviation, kGrey));
    EXPECT_FALSE(CellHas(image, Row::kItemUpperTolerance, kGrey));

    // Decision off first: picking a condition turns it on.
    e->GetNominal()->SetUseDecision(0);
    // The engine call before this does not go through the cell, so the cell's own state is set to
    // match. Otherwise the check at the end could pass without the button having done anything.
    static_cast<CGVLResultRecordItemUse*>(row->GetItem(Row::kItemUse))->ShowUse(0);
    LQUI_REPORTRECORDITEM_ARGS args = Args(Row::kItemUpperTolerance);
    // Starting the edit is what creates the buttons, so it has to come before any of them is
    // looked up.
    row->GetItem(Row::kItemUpperTolerance)->OnBeginEdit(&args);
    ASSERT_EQ(m_report->GetInplaceButtonCount(), 3);
    const char* captions[] = {"RFS", "MMC", "LMC"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_report->GetInplaceButton(i)->text().toStdString(), captions[i]);
    // Button 2 is the third caption, "LMC". Pressing it stores the condition and checks the use
    // cell as well, just as a typed value does.
    row->GetItem(Row::kItemUpperTolerance)->OnInplaceButtonDown(m_report->GetInplaceButton(2));
    EXPECT_EQ(e->GetMaterialCondition(), GEMC_LMC);
    EXPECT_TRUE(e->GetNominal()->IsUseDecision());
    EXPECT_TRUE(row->GetItem(Row::kItemUse)->IsChecked());
    EXPECT_EQ(Caption(row, Row::kItemUpperTolerance).substr(0, 4), "LMC ");
}

TEST_F(ResultCells, AGeometricNominalWithoutConditionHasNothingToEdit)
{
    Row* row = UserRow(Geometric(GEMC_NOT_SET));
    LQUiReportRecordItem* upper = row->GetItem(Row::kItemUpperTolerance);
    EXPECT_FALSE(upper->IsEditable());
    EXPECT_EQ(Caption(upper), "");
    LQUI_REPORTRECORDITEM_ARGS args = Args(Row::kItemUpperTolerance);
    upper->OnBeginEdit(&args);
    // Starting an edit on the cell is harmless: it adds no buttons, where a set condition gives
    // three.
    EXPECT_EQ(m_report->GetInplaceButtonCount(), 0);
    EXPECT_TRUE(CellHas(Render(), Row::kItemUpperTolerance, kGrey));
    // A typed tolerance does not reach a geometric nominal.
    static_cast<CGVLResultRecordItemUpperTolerance*>(upper)->SetFloatValue(1.0f);
    // The 1.0 was dropped, and the nominal still holds the 0.02 from Geometric.
    EXPECT_DOUBLE_EQ(GVLItemElement(upper)->GetNominal()->GetNominal(), 0.02);
}

TEST_F(ResultCells, PassFailIsColouredByTheDecision)
{
    // The limits are 9.9 and 10.1, so 10.05 is within and 10.5 is out. Without a decision there is
    // neither a caption nor a colour of the cell's own, even for a value within the limits.
    const struct
    {
        const char* what;
        double measure;
        int decided;
        COLORREF color;
    } cases[] = {
        {"within", 10.05, 1, LQUiColorRef::LIGHTBLUE},
        {"out", 10.5, 1, LQUiColorRef::LIGHTRED},
        {"no decision", 10.05, 0, LQUI_REPORT_COLOR_NONE},
    };
    for (const auto& c : cases) {
        ResultElementSpec s = Length(c.decided, 1);
        s.measure = c.measure;
        CGVLResultRecordItemOTOL cell(Element(s));
        const std::string caption = Caption(&cell);
        EXPECT_EQ(caption.empty(), !c.decided) << c.what;
        EXPECT_EQ(cell.GetTextColor(), c.color) << c.what;
    }
    // The colour reaches the painted text.
    ResultElementSpec out = Length(1, 1);
    out.measure = 10.5;
    UserRow(out);
    const QImage image = Render();
    LQUiReportRow* row = m_report->GetRows()->GetAt(0);
    const CRect cell = m_report->GetItemRect(row, m_report->GetColumns()->GetAt(Row::kItemOTOL));
    bool red = false;
    // Looks for a single clearly red pixel. The bounds leave room for the softened edges of the
    // glyphs, while a white background fails them with its green and blue of 255.
    for (int y = cell.top; y < cell.bottom && !red; ++y)
        for (int x = cell.left; x < cell.right && !red; ++x) {
            const QColor p = image.pixelColor(x, y);
            red = p.red() > 180 && p.green() < 120 && p.blue() < 120;
        }
    EXPECT_TRUE(red);
}

// Only the measure's own system colours the cell: an id no system has (never stamped, or of a system since
// deleted) draws nothing, neither in the active system's colour nor in that of the stand-in used while
// none is active.
TEST_F(ResultCells, TheAlignCellTakesTheColourOfTheMeasuresOwnSystemOnly)
{
    // The align manager is shared and not part of the scene, so it is initialised here before a
    // colour is given to the active system.
    CGEAlignManager& systems = GetGEAlignManager();
    systems.Initialize();
    constexpr COLORREF kOwn = RGB(20, 160, 40);
    systems.GetActiveAlign()->SetPCSColor(kOwn);
    const CLQGUID own = systems.GetActiveAlign()->GetID();
    const auto painted = [&](const CLQGUID& id, COLORREF color) {
        // A new control for each case, so the row shown is the first one and nothing painted for
        // an earlier case remains.
        m_report = std::make_unique<CLQReportControl>();
        EXPECT_TRUE(m_report->Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 900, 200}, m_parent.get(), 100));
        CGEMeasureBase* m = m_scene.AddMeasure("Measure", {{Length(1, 1)}});
        // The id is set before the row is made and painted, so the cell sees it from the start.
        m->SetAlignID(id);
        Show(new Row(nullptr, m, ResultModelScene::Element(m, 0, 0), 0, nullptr));
        return CellHas(Render(), Row::kItemAlign, color);
    };
    EXPECT_TRUE(painted(own, kOwn)) << "its own system";
    EXPECT_FALSE(painted(CLQGUID(1), kOwn)) << "an id no system has";
    EXPECT_FALSE(painted(CLQGUID(), kOwn)) << "never stamped";
    systems.RemoveAll();
    // With all systems removed GetActiveAlign still returns an object. Its colour must not appear
    // in the cell, though a lookup that fell back to the active system would paint it.
    const COLORREF standIn = systems.GetActiveAlign()->GetPCSColor();
    EXPECT_FALSE(painted(own, standIn)) << "a deleted system, none active";
    EXPECT_FALSE(painted(own, kOwn));
}

TEST_F(ResultCells, TheDiagramFlagShowsTheAnnotationOnce)
{
    ResultElementSpec s = Length(1, 1);
    // Added as a WatchedPoint so that the calls the cell makes on the measure can be counted.
    auto* measure = m_scene.AddMeasureAs<WatchedPoint>("Point", {{s}});
    Row* row = Show(new Row(nullptr, measure, ResultModelScene::Element(measure, 0, 0), 0, nullptr));
    auto* diagram = static_cast<CGVLResultRecordItemDiagram*>(row->GetItem(Row::kItemDiagram));
    EXPECT_FALSE(diagram->IsChecked());
    EXPECT_EQ(measure->shown + measure->hidden, 0) << "made with the element's own flag";
    diagram->SetChecked(TRUE);
    // The second call finds the flag already set and must not show the annotation again, so the
    // count stays at 1.
    diagram->SetChecked(TRUE);
    EXPECT_EQ(measure->shown, 1);
    EXPECT_TRUE(GVLItemElement(diagram)->IsShowDiagram());
    diagram->SetChecked(FALSE);
    EXPECT_EQ(measure->hidden, 1);
    EXPECT_FALSE(GVLItemElement(diagram)->IsShowDiagram());
    // A double click leaves the flag alone: the sum stays at the one show and one hide made
    // before.
    diagram->OnDblClick(nullptr);
    EXPECT_EQ(measure->shown + measure->hidden, 2);
}

TEST_F(ResultCells, TheToolCellRenamesItsProgram)
{
    CGEProgramBase* program = m_scene.AddProgram("Old");
    CGVLResultRecordItemTool tool(program);
    // The new name goes into the program itself, and the caption follows it.
    tool.OnEditChanged(nullptr, "New");
    EXPECT_STREQ(program->GetProgramName().GetString(), "New");
    EXPECT_EQ(Caption(&tool), "New");
    CGVLResultRecordItemTool none(nullptr);
    EXPECT_FALSE(none.IsEditable());
    // With no program the edit is ignored, and the typed "x" does not stay behind as a caption.
    none.OnEditChanged(nullptr, "x");
    EXPECT_EQ(Caption(&none), "");
}

} // namespace
