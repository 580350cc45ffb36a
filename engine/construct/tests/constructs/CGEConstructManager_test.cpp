/*
 * Runs the shared construct manager on small selections and checks what it builds, which dialog it
 * opens and when it reports failure. A test selects measured objects, scripts the dialog's answer
 * where one is expected, and calls CreateConstruct, which appends to the array it is given and
 * returns 1 or 0. The dialog provider and the message box hook are global, so scope objects
 * install them for one test and take them out at its end. Recorded constructs passed as the third
 * argument turn the call into a replay, where identities and stored options come from the
 * recording.
 */
#include <gaugeengine/CGEConstructManager.h>

#include "ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectAngle.h>
#include <gaugeengine/CGEConstructObjectArc.h>
#include <gaugeengine/CGEConstructObjectBisectorLine.h>
#include <gaugeengine/CGEConstructObjectCenterPoint.h>
#include <gaugeengine/CGEConstructObjectCircle.h>
#include <gaugeengine/CGEConstructObjectLine.h>
#include <gaugeengine/CGEConstructObjectSlot.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>

#include <lqdata/CLQGUIDArray.h>

#include <mfcwnd/MessageBox.h>

#include <string>
#include <vector>

namespace {

// Construction-option dialogs played by the test: each run is logged, answered with `answer`, and on OK
// appends a copy of each scripted record (or fills the one record from the first).
class ScriptedDialogs : public CGEEngineDialogs
{
public:
    // The engine is given a bare pointer to this object, so it must stay alive and in place during
    // every CreateConstruct call that may open a dialog.
    ScriptedDialogs() { GESetEngineDialogs(this); }
    ~ScriptedDialogs() override
    {
        // Clears the provider and does not put an earlier one back, so two of these cannot be
        // nested. The engine lets go of the pointer first, then the scripted records are freed.
        GESetEngineDialogs(nullptr);
        script.DeleteAll();
    }
    INT_PTR RunConstructOption(GEConstructDialog dialog, const CLQGUID&, CGEMeasurePtrArray& measures,
                               CGEOptionDataBase& record, CGEOptionDataPtrArray& records, int& zAxis) override
    {
        runs.push_back(dialog);
        seen = static_cast<int>(measures.GetSize());
        // Has to come before the SetOption call on `record` further down, which overwrites the
        // option that the selection test put there.
        tested = record.GetOption();
        // On any answer but IDOK the records, the option and the Z-axis switch stay as the caller
        // passed them, as when a person cancels.
        if (answer != IDOK)
            return answer;
        for (INT_PTR i = 0; i < script.GetSize(); ++i) {
            // The caller receives its own clone and the script keeps its records, so one script
            // can answer several runs. The offset test depends on this when it creates twice.
            auto* copy = record.GetClone();
            // The variant and offset the person ticked, over what the test found.
            copy->SetOption(script[i]->GetOption());
            copy->SetOffset(script[i]->GetOffset());
            records.Add(copy);
        }
        // With an empty script the answer is still OK, but no record is added and the tested
        // option stays in place.
        if (!script.IsEmpty())
            record.SetOption(script[0]->GetOption());
        zAxis = section;
        return IDOK;
    }
    // The script owns the new record until the destructor deletes it. The order of the add calls
    // carries through to the constructs: in the point-and-line test the perpendicular is added
    // first and comes out as created[0].
    void add(unsigned long option, LQPoint3D offset = LQPoint3D(0.0, 0.0, 0.0))
    {
        auto* r = new CGEOptionDataBase;
        r->SetOption(option);
        r->SetOffset(offset);
        script.Add(r);
    }
    // Grows over the whole test and is not reset between creations, so a count that stays the same
    // shows that no dialog was opened.
    std::vector<GEConstructDialog> runs;
    int seen = 0;
    unsigned long tested = 0;
    INT_PTR answer = IDOK;
    int section = 1; // the angle dialog's Z-axis switch
    CGEOptionDataPtrArray script;
};

// Every message box shown while it lives, answered with OK.
struct Boxes
{
    // The lambda holds `this`, so the object may not move while the hook is installed. Setting the
    // hook hands back the one before it, which the destructor installs again.
    Boxes()
        : previous(SetMessageBoxHook([this](const MessageBoxRequest& r) {
              shown.push_back(r);
              return IDOK;
          }))
    {
    }
    ~Boxes() { SetMessageBoxHook(std::move(previous)); }
    // Must stay declared above `previous`. Members are initialised in order of declaration, and
    // initialising `previous` installs the hook that writes into this vector.
    std::vector<MessageBoxRequest> shown;
    MessageBoxHook previous;
};

struct Factory : public ConstructTestView
{
    CGEConstructManager& factory = GetGEConstructManager();
    CGEMeasurePtrArray created;
    // The constructs appended to `created` belong to the test. This body runs before the base
    // fixture is destroyed, so they are deleted while the fixture still exists.
    ~Factory() override { created.DeleteAll(); }

    // Drops the earlier selection first, so that consecutive steps of a test do not mix their
    // inputs. The order of the list counts: the centre point replay expects its third construct to
    // come from the third circle.
    void selectOnly(std::initializer_list<CGEMeasureBase*> measures)
    {
        CLQGUIDArray ids;
        for (CGEMeasureBase* m : measures)
            ids.Add(m->GetID());
        GetGEMeasureObjectManager().UnSelectObjects();
        GetGEMeasureObjectManager().SelectObjects(ids);
    }
};

// Two different outcomes return 0 here: an impossible selection shows one box and opens no dialog,
// while a cancelled dialog shows no box. The running counts of boxes and dialog runs tell them
// apart.
TEST_F(Factory, FailuresAndCancel)
{
    Boxes boxes;
    ScriptedDialogs dialogs;
    // Circles are neither points nor lines.
    selectOnly({circle(0, 0, 1), circle(5, 0, 1), circle(0, 5, 1)});
    EXPECT_EQ(factory.QueryCanConstruct(CLQGUID(GEID_CONSTRUCT_CIRCLE)), 0);
    EXPECT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_CIRCLE), created, nullptr), 0);
    // The query and the creation together give one box, so asking whether a tool fits the
    // selection stays silent.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Failed to calculate.");
    EXPECT_EQ(boxes.shown[0].caption, "");
    // The exclamation icon (the box itself adds its modality bits).
    EXPECT_EQ(boxes.shown[0].type & 0xF0u, 0x30u);
    EXPECT_TRUE(dialogs.runs.empty());
    // A polyline of circles, a kind without a class yet, Plane and unknown tools fail the same way.
    for (const GUID& tool :
         {GEID_CONSTRUCT_POLYLINE, GEID_CONSTRUCT_PLANE, GEID_CONSTRUCT_ZDIFF, GEID_MEASURE_LINE}) {
        EXPECT_EQ(factory.QueryCanConstruct(CLQGUID(tool)), 0);
        EXPECT_EQ(factory.CreateConstruct(CLQGUID(tool), created, nullptr), 0);
    }
    // One box from the circle attempt and one from each of the four tools in the loop make 5.
    EXPECT_EQ(boxes.shown.size(), 5u);
    // A cancelled dialog: nothing, silently.
    selectOnly({line(P(0, 0), P(4, 0)), line(P(0, 4), P(4, 8)), line(P(4, 0), P(0, 6))});
    // In hexadecimal the answer is 0x1110110, one value for several possible variants. Extended,
    // the three lines form a triangle with corners (-4, 0), (4, 0) and (0.8, 4.8), so circles can
    // be fitted to them although the segments do not all touch.
    EXPECT_EQ(factory.QueryCanConstruct(CLQGUID(GEID_CONSTRUCT_CIRCLE)), 17891600);
    dialogs.answer = IDCANCEL;
    EXPECT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_CIRCLE), created, nullptr), 0);
    ASSERT_EQ(dialogs.runs.size(), 1u);
    EXPECT_EQ(dialogs.runs[0], GEDLG_CIRCLE_3LINES);
    EXPECT_EQ(boxes.shown.size(), 5u);
    // Neither the failures nor the cancelled dialog left a half-made construct behind.
    EXPECT_EQ(created.GetSize(), 0);
    // Without a provider every dialog is cancelled.
    GESetEngineDialogs(nullptr);
    // The three lines are still selected, so the 0 comes from the absent provider, and the
    // unchanged box count shows that it is treated as a cancel and not as a failure.
    EXPECT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_CIRCLE), created, nullptr), 0);
    EXPECT_EQ(boxes.shown.size(), 5u);
}

TEST_F(Factory, PointAndLineGiveTheTickedVariants)
{
    Boxes boxes;
    ScriptedDialogs dialogs;
    selectOnly({point(3, 4), line(P(0, 0), P(10, 0))});
    EXPECT_EQ(factory.QueryCanConstruct(CLQGUID(GEID_CONSTRUCT_LINE)), 69632);
    dialogs.add(CGEConstructObjectLine::kPerpendicular);
    dialogs.add(CGEConstructObjectLine::kParallel);
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_LINE), created, nullptr), 1);
    ASSERT_EQ(dialogs.runs.size(), 1u);
    EXPECT_EQ(dialogs.runs[0], GEDLG_LINE_POINT_LINE);
    // The dialog sees the same 69632 (0x11000) that the query returned, so what a person is
    // offered matches what the selection test found.
    EXPECT_EQ(dialogs.tested, 69632u);
    ASSERT_EQ(created.GetSize(), 2);
    auto* perpendicular = dynamic_cast<CGEConstructObjectLine*>(created[0]);
    auto* parallel = dynamic_cast<CGEConstructObjectLine*>(created[1]);
    ASSERT_TRUE(perpendicular && parallel);
    // Both lines come from one selection and one dialog run, yet they must be separate objects to
    // the rest of the engine, which looks measures up by id.
    EXPECT_NE(perpendicular->CGEMeasureBase::GetID(), parallel->CGEMeasureBase::GetID());
    // The perpendicular from (3, 4) meets the line y = 0 at (3, 0). The parallel is the given line
    // raised by 4, so its start (0, 0) becomes (0, 4). Naming CGEMeasureBase in the call runs that
    // class's own version, even where a derived class has another.
    EXPECT_TRUE(Near9(perpendicular->CGEMeasureBase::GetResultPoint(1), P(3, 0)));
    EXPECT_TRUE(Near9(parallel->CGEMeasureBase::GetResultPoint(0), P(0, 4)));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Factory, EveryBisectorRecordMakesAConstruct)
{
    ScriptedDialogs dialogs;
    selectOnly({line(P(-2, 0), P(4, 0)), line(P(0, -2), P(0, 3))});
    dialogs.add(CGEConstructObjectBisectorLine::kBisector1);
    dialogs.add(CGEConstructObjectBisectorLine::kBisector2);
    dialogs.add(CGEConstructObjectBisectorLine::kBisector1);
    // The return value is a success flag and not a count: it is 1 although three constructs are
    // made. The third record repeats the first and is not merged with it.
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_BISECTOR_LINE), created, nullptr), 1);
    EXPECT_EQ(dialogs.runs[0], GEDLG_BISECTOR_LINE_2LINES);
    EXPECT_EQ(created.GetSize(), 3);
}

TEST_F(Factory, OffsetMovesClonesOfEachMeasure)
{
    ScriptedDialogs dialogs;
    CGEMeasureBase* refs[] = {point(1, 1), line(P(0, 0), P(4, 0)), circle(5, 5, 2)};
    selectOnly({refs[0], refs[1], refs[2]});
    EXPECT_EQ(factory.QueryCanConstruct(CLQGUID(GEID_CONSTRUCT_OFFSET)), 1);
    // One record for each selected measure, all with the same offset; record and measure are
    // matched by position.
    for (int i = 0; i < 3; ++i)
        dialogs.add(0, LQPoint3D(2.0, -1.0, 0.0));
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_OFFSET), created, nullptr), 1);
    ASSERT_EQ(created.GetSize(), 3);
    EXPECT_NE(dynamic_cast<CGEMeasureObjectPoint*>(created[0]), nullptr);
    EXPECT_NE(dynamic_cast<CGEMeasureObjectLine*>(created[1]), nullptr);
    EXPECT_NE(dynamic_cast<CGEMeasureObjectCircle*>(created[2]), nullptr);
    // With the offset (2, -1) the point goes from (1, 1) to (3, 0), the line's end from (4, 0) to
    // (6, -1) and the circle's centre from (5, 5) to (7, 4).
    EXPECT_TRUE(Near9(created[0]->CGEMeasureBase::GetResultPoint(0), P(3, 0)));
    EXPECT_TRUE(Near9(created[1]->CGEMeasureBase::GetResultPoint(1), P(6, -1)));
    EXPECT_TRUE(Near9(created[2]->CGEMeasureBase::GetResultPoint(0), P(7, 4)));
    // The moved clone needs an id of its own, or it could not be told from the measure it was made
    // from.
    EXPECT_NE(created[0]->GetID(), refs[0]->GetID());
    // In a system turned by 90 degrees the offset turns with it.
    created.DeleteAll();
    // Turned by 90 degrees, the offset (2, -1) becomes (1, 2), which takes the point (1, 1) to (2,
    // 3). Script and selection are still those of the first creation.
    usePartSystem(LQPointD(0, 0), 90.0);
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_OFFSET), created, nullptr), 1);
    EXPECT_TRUE(Near9(created[0]->CGEMeasureBase::GetResultPoint(0), P(2, 3)));
}

TEST_F(Factory, ReplayTakesTheRecordedIdentities)
{
    Boxes boxes;
    ScriptedDialogs dialogs;
    CGEMeasureBase* sides[] = {line(P(0, 0), P(4, 0)), line(P(0, 4), P(4, 8)), line(P(4, 0), P(0, 6))};
    selectOnly({sides[0], sides[1], sides[2]});
    // The step as recorded: two circles of the three lines.
    CGEMeasurePtrArray recorded;
    for (const unsigned long option :
         {CGEConstructObjectCircle::kCircumscribed, CGEConstructObjectCircle::kInscribed}) {
        CGEOptionDataBase record;
        record.SetOption(option);
        recorded.Add(construct<CGEConstructObjectCircle>(GEID_CONSTRUCT_CIRCLE, &record,
                                                         {sides[0], sides[1], sides[2]}));
    }
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_CIRCLE), created, &recorded), 1);
    // The options stored in the recording replace the dialog, so a replay needs nobody to answer
    // it.
    EXPECT_TRUE(dialogs.runs.empty());
    ASSERT_EQ(created.GetSize(), 2);
    EXPECT_EQ(created[0]->GetID(), recorded[0]->GetID());
    EXPECT_EQ(created[1]->GetID(), recorded[1]->GetID());
    EXPECT_EQ(created[1]->GetOptionData()->GetOption(), CGEConstructObjectCircle::kInscribed);

    // Recorded constructs without option data: the test runs and the dialog opens.
    CGEMeasurePtrArray none;
    // The array has one entry, but it is null. Having entries is therefore not enough for a
    // replay: without option data the factory falls back to the interactive path.
    none.Add(nullptr);
    dialogs.answer = IDCANCEL;
    EXPECT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_CIRCLE), created, &none), 0);
    ASSERT_EQ(dialogs.runs.size(), 1u);
    EXPECT_EQ(dialogs.tested, 17891600u);

    // Centre points pair k with recorded k; one without a partner keeps its own id.
    CGEMeasureBase* circles[] = {circle(0, 0, 1), circle(5, 0, 1), circle(0, 5, 1)};
    selectOnly({circles[0], circles[1], circles[2]});
    CGEMeasurePtrArray centres;
    for (int i = 0; i < 2; ++i)
        centres.Add(
            construct<CGEConstructObjectCenterPoint>(GEID_CONSTRUCT_CENTER_POINT, nullptr, {circles[i]}));
    // CreateConstruct appends, so the two circles have to go before the centre points can be
    // checked from index 0.
    created.DeleteAll();
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_CENTER_POINT), created, &centres), 1);
    ASSERT_EQ(created.GetSize(), 3);
    EXPECT_EQ(created[0]->GetID(), centres[0]->GetID());
    EXPECT_EQ(created[1]->GetID(), centres[1]->GetID());
    // Three circles are selected but two centres are recorded, so index 2 has no partner and its
    // id must differ from both recorded ones.
    EXPECT_NE(created[2]->GetID(), centres[0]->GetID());
    EXPECT_NE(created[2]->GetID(), centres[1]->GetID());
    EXPECT_TRUE(Near9(created[2]->CGEMeasureBase::GetResultPoint(0), P(0, 5)));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Factory, AnglesTakeTwoRecordsAndKeepTheSectionSwitch)
{
    using A = CGEConstructObjectAngle;
    Boxes boxes;
    ScriptedDialogs dialogs;
    CGEMeasureBase* lines[] = {line(P(0, 0), P(40, 0)), line(P(0, 0), P(10, 10))};
    selectOnly({lines[0], lines[1]});
    EXPECT_EQ(factory.QueryCanConstruct(CLQGUID(GEID_CONSTRUCT_ANGLE)), 0x1111);
    dialogs.add(A::kAcute);
    dialogs.add(A::kObtuse);
    dialogs.add(A::kAngle1);
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_ANGLE), created, nullptr), 1);
    ASSERT_EQ(dialogs.runs.size(), 1u);
    EXPECT_EQ(dialogs.runs[0], GEDLG_ANGLE_2LINES);
    // Records beyond the second are not used; the dialog's section switch reached the first angle.
    ASSERT_EQ(created.GetSize(), 2);
    auto* first = dynamic_cast<A*>(created[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSectionMode(), 1);
    // Lines at one height: in the section they coincide.
    EXPECT_EQ(first->GetResultAngle(), 0.0);

    // A replay hands the recorded switch on: the same quantity is reported again.
    CGEMeasurePtrArray recorded;
    // `recorded` only borrows `first`, which `created` still owns, so it must not be emptied with
    // DeleteAll. `replayed` holds new constructs and is emptied below.
    recorded.Add(first);
    CGEMeasurePtrArray replayed;
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_ANGLE), replayed, &recorded), 1);
    ASSERT_EQ(replayed.GetSize(), 1);
    EXPECT_EQ(dynamic_cast<A*>(replayed[0])->GetSectionMode(), 1);
    EXPECT_EQ(replayed[0]->GetID(), first->CGEMeasureBase::GetID());
    replayed.DeleteAll();
    // Without the switch the image plane's angles, the clone taking the second record.
    dialogs.section = 0;
    created.DeleteAll();
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_ANGLE), created, nullptr), 1);
    ASSERT_EQ(created.GetSize(), 2);
    // The lines meet at 45 degrees: the first record asks for the acute angle, 45, and the second
    // for the obtuse one, 180 - 45 = 135.
    EXPECT_TRUE(Near9(created[0]->GetResultAngle(), 45.0));
    EXPECT_TRUE(Near9(created[1]->GetResultAngle(), 135.0));

    // Nearly parallel lines crossing beyond both segments: no dialog, one "Angle 1".
    created.DeleteAll();
    selectOnly({line(P(10, 0), P(20, 0)), line(P(10, 0.5), P(20, 1))});
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_ANGLE), created, nullptr), 1);
    // The two runs are the creations with the section switch on and off. Neither the replay nor
    // this pair added one. The second line rises 0.5 over 10, so the extended lines meet at (0,
    // 0), 10 short of both segments, at about 2.9 degrees.
    EXPECT_EQ(dialogs.runs.size(), 2u);
    ASSERT_EQ(created.GetSize(), 1);
    EXPECT_EQ(created[0]->GetOptionData()->GetOption(), A::kAngle1);
    EXPECT_EQ(dynamic_cast<A*>(created[0])->GetSectionMode(), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Factory, SlotArcAndFailures)
{
    Boxes boxes;
    ScriptedDialogs dialogs;
    selectOnly({circle(0, 0, 1), circle(10, 0, 3)});
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_SLOT), created, nullptr), 1);
    EXPECT_TRUE(dialogs.runs.empty());
    ASSERT_EQ(created.GetSize(), 1);
    // The radii 1 and 3 average 2 and the centres are 10 apart: the round ends give pi * 2 * 2 and
    // the straight part 2 * 2 * 10 = 40.
    EXPECT_TRUE(Near9(created[0]->GetResultArea(), 4.0 * 3.141592653589793 + 40.0));
    // Exactly three points open the ordering dialog.
    selectOnly({point(10, 0), point(0, 10), point(-10, 0)});
    dialogs.add(CGEConstructObjectArc::k3Points);
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_ARC), created, nullptr), 1);
    ASSERT_EQ(dialogs.runs.size(), 1u);
    EXPECT_EQ(dialogs.runs[0], GEDLG_ARC_3POINTS);
    // The slot still sits at index 0, so the arc is created[1]. Its three points all lie 10 from
    // the origin.
    EXPECT_TRUE(Near9(created[1]->GetResultRadius(), 10.0));
    // Four points for the rectangle are not enough: the failure message, no construct.
    selectOnly({point(0, 0), point(1, 0), point(1, 1), point(0, 1)});
    EXPECT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_RECTANGLE), created, nullptr), 0);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(created.GetSize(), 2);
}

TEST_F(Factory, IntersectionsTangentsAndDistancesOfTheNewRows)
{
    Boxes boxes;
    ScriptedDialogs dialogs;
    // Two crossing circles: one intersection per candidate, no dialog.
    CGEMeasureBase* circles[] = {circle(0, 0, 5), circle(8, 0, 5)};
    selectOnly({circles[0], circles[1]});
    EXPECT_EQ(factory.QueryCanConstruct(CLQGUID(GEID_CONSTRUCT_INTERSECT_POINT)), 1);
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_INTERSECT_POINT), created, nullptr), 1);
    ASSERT_EQ(created.GetSize(), 2);
    // Circles of radius 5 with centres 8 apart cross at x = 4, where y is the root of 25 - 16, so
    // 3 and -3. The upper point comes first, and the replay below relies on a stable order.
    EXPECT_TRUE(Near9(created[0]->CGEMeasureBase::GetResultPoint(0), P(4, 3)));
    EXPECT_TRUE(Near9(created[1]->CGEMeasureBase::GetResultPoint(0), P(4, -3)));
    EXPECT_NE(created[0]->GetID(), created[1]->GetID());

    // Replay: new candidate k takes the identity of recorded construct k.
    CGEMeasurePtrArray recorded;
    recorded.Add(created[0]);
    recorded.Add(created[1]);
    const CLQGUID ids[] = {created[0]->GetID(), created[1]->GetID()};
    CGEMeasurePtrArray again;
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_INTERSECT_POINT), again, &recorded), 1);
    ASSERT_EQ(again.GetSize(), 2);
    EXPECT_EQ(again[0]->GetID(), ids[0]);
    EXPECT_EQ(again[1]->GetID(), ids[1]);
    // The fixture deletes only `created`, so `again` has to be emptied by hand. This also lets the
    // next step count from index 0.
    again.DeleteAll();

    // Disjoint circles: nothing crosses, the failure box.
    selectOnly({circle(0, 0, 1), circle(9, 0, 1)});
    // The centres are 9 apart while the radii add up to 2.
    EXPECT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_INTERSECT_POINT), again, nullptr), 0);
    EXPECT_EQ(boxes.shown.size(), 1u);

    // A point outside a circle: two tangent constructs, options 1 and 16.
    selectOnly({point(0, -10), circles[0]});
    // The point is 10 from the centre of a circle of radius 5, so two tangents exist. Their option
    // values tell them apart.
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_TANGENT_LINE), again, nullptr), 1);
    ASSERT_EQ(again.GetSize(), 2);
    EXPECT_EQ(again[0]->GetOptionData()->GetOption(), 1u);
    EXPECT_EQ(again[1]->GetOptionData()->GetOption(), 16u);
    again.DeleteAll();

    // Two parallel lines with the Distance tool: the line-to-line kind.
    selectOnly({line(P(0, 0), P(10, 0)), line(P(0, 2), P(10, 2))});
    ASSERT_EQ(factory.CreateConstruct(CLQGUID(GEID_CONSTRUCT_DISTANCE), again, nullptr), 1);
    ASSERT_EQ(again.GetSize(), 1);
    // The type is asked of the object itself, since the tool id passed in does not show which kind
    // was built.
    EXPECT_EQ(CGEHelper::GetObjectType(again[0]), GEOBJECT_DISTANCE_EX);
    EXPECT_TRUE(Near9(again[0]->GetResultDistance(), 2));
    again.DeleteAll();
}

} // namespace
