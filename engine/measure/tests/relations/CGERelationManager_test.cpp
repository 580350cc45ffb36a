#include "RelationTestView.h"

#include <gaugeengine/CGERelationManager.h>
#include <gaugeengine/CGERelationObjectAngularity.h>
#include <gaugeengine/CGERelationObjectFlatness.h>

#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEOptionRelationOrientationDlg.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <testsupport/TempRegistry.h>

#include <mfcwnd/MessageBox.h>

#include <QTimer>

#include <string>

namespace {

// Points written with any mix of integer and decimal coordinates.
struct P : LQPoint3D
{
    P(double x, double y, double z) : LQPoint3D(x, y, z) {}
};

// The palette test counts on this list having five different kinds; the empty-selection test runs
// through it as well.
constexpr GUID kTools[] = {GEID_RELATION_PARALLELISM, GEID_RELATION_PERPENDICULARITY,
                           GEID_RELATION_ANGULARITY, GEID_RELATION_CONCENTRICITY, GEID_RELATION_FLATNESS};

// Registers itself for its lifetime and leaves no provider behind, instead of putting an earlier
// one back. Two must therefore not overlap: the dialog test ends the cancelling one before it
// makes the next.
class OrientationDialogs : public CGEEngineDialogs
{
public:
    OrientationDialogs() { GESetEngineDialogs(this); }
    ~OrientationDialogs() override { GESetEngineDialogs(nullptr); }
    INT_PTR RunRelationOrientation(const CLQGUID&, CGEMeasurePtrArray& measures,
                                   CGEOptionDataOrientation& option) override
    {
        // The options are filled in whatever the answer, so a cancelled run has to be dropped
        // because of the return value, not for want of data.
        ++runs;
        seen = static_cast<int>(measures.GetSize());
        option.SetDatumLength(length);
        option.SetDatumAngle(angle);
        return answer;
    }
    int runs = 0, seen = 0;
    double length = 5.0, angle = 12.0;
    INT_PTR answer = IDOK;
};

// Every message box shown while it lives, answered with OK.
struct Messages
{
    // The hook captures this object, so it has to be taken out before the object dies, which the
    // destructor does by putting the previous hook back. The text list is declared ahead of the
    // saved hook and so exists before the first message can arrive.
    Messages()
        : previous(SetMessageBoxHook([this](const MessageBoxRequest& r) {
              shown.push_back(r.text);
              return IDOK;
          }))
    {
    }
    ~Messages() { SetMessageBoxHook(std::move(previous)); }
    std::vector<std::string> shown;
    MessageBoxHook previous;
};

struct RelationManagerTest : public RelationView
{
    CGERelationManager& relations = GetGERelationManager();
    CGEMeasurePtrArray created;
    ~RelationManagerTest() override { created.DeleteAll(); }
};

// The provider is registered so that a run count of 0 means the manager stopped before the dialog,
// not that there was none to ask. An empty selection is also silent, unlike the unsuitable one in
// the failure test.
TEST_F(RelationManagerTest, NothingSelectedMakesNothing)
{
    Messages messages;
    OrientationDialogs dialogs;
    for (const GUID& tool : kTools) {
        EXPECT_EQ(relations.QueryCanRelation(CLQGUID(tool)), 0);
        EXPECT_EQ(relations.CreateRelation(CLQGUID(tool), created, nullptr), 0);
    }
    EXPECT_EQ(created.GetSize(), 0);
    EXPECT_EQ(dialogs.runs, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RelationManagerTest, TheDialogDecides)
{
    addLines(P(0, 0, 0), P(100, 0, 0), P(0, 10, 0), P(40, 13, 0));
    EXPECT_EQ(relations.QueryCanRelation(CLQGUID(GEID_RELATION_PARALLELISM)), 1);
    EXPECT_EQ(relations.QueryCanRelation(CLQGUID(GEID_RELATION_CONCENTRICITY)), 0);
    Messages messages;
    {
        // No dialog provider: not confirmed.
        EXPECT_EQ(relations.CreateRelation(CLQGUID(GEID_RELATION_PARALLELISM), created, nullptr), 0);
        OrientationDialogs dialogs;
        dialogs.answer = IDCANCEL;
        EXPECT_EQ(relations.CreateRelation(CLQGUID(GEID_RELATION_PARALLELISM), created, nullptr), 0);
        EXPECT_EQ(dialogs.runs, 1);
    }
    EXPECT_EQ(created.GetSize(), 0);
    EXPECT_TRUE(messages.shown.empty());
    // The cancelled attempts leave both lines selected, and the confirmed one below relies on
    // that.
    EXPECT_EQ(selected.GetSize(), 2);

    OrientationDialogs dialogs;
    ASSERT_EQ(relations.CreateRelation(CLQGUID(GEID_RELATION_PARALLELISM), created, nullptr), 1);
    EXPECT_EQ(dialogs.seen, 2);
    ASSERT_EQ(created.GetSize(), 1);
    auto* option = dynamic_cast<CGEOptionDataOrientation*>(created[0]->GetOptionData());
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->GetDatumLength(), 5.0);
    EXPECT_EQ(option->GetDatumAngle(), 12.0);
    // The second line runs (40, 3), of length sqrt(1609), against a datum along X. Over the datum
    // length 5 it departs by 5 * 3 / sqrt(1609), about 0.374. The angle 12 is stored in the
    // options but does not enter the figure.
    EXPECT_NEAR(created[0]->GetResultParallelism(), 15 / std::sqrt(1609.0), 1e-12);
    EXPECT_TRUE(messages.shown.empty());
    // Made for the caller: not in the view.
    EXPECT_EQ(GetGEMeasureObjectManager().GetObjectCount(1), 2);
}

TEST_F(RelationManagerTest, ReplayTakesTheRecordedRelationsPlace)
{
    addLines(P(0, 0, 0), P(100, 0, 0), P(0, 0, 0), P(50 * std::cos(0.5), 50 * std::sin(0.5), 0));
    CGERelationObjectAngularity recorded;
    CGEOptionDataOrientation option;
    option.SetDatumLength(20);
    option.SetDatumAngle(30);
    recorded.SetOptionData(option);
    CLQGUID id;
    id.Create();
    recorded.CLQGraphicObjectBase::SetID(id);
    recorded.GetObjectProperty()->SetLineColor(DWORD(0xFF123456));
    CGETool tool;
    tool.SetToolID(CLQGUID(GEID_RELATION_ANGULARITY));
    tool.SetName("Recorded tool");
    recorded.SetMeasureTool(&tool);
    CGENominal* nominal = recorded.GetNominal(0, 0);
    ASSERT_NE(nominal, nullptr);
    nominal->SetNominal(0.25);

    CGEMeasurePtrArray previous;
    previous.Add(&recorded);
    OrientationDialogs dialogs;
    ASSERT_EQ(relations.CreateRelation(CLQGUID(GEID_RELATION_ANGULARITY), created, &previous), 1);
    // The array lists a relation on the stack, so its entry is taken out and not deleted.
    previous.RemoveAll();
    EXPECT_EQ(dialogs.runs, 0);
    ASSERT_EQ(created.GetSize(), 1);
    CGEMeasureBase* made = created[0];
    EXPECT_EQ(made->GetID(), id);
    const auto recordedColour = recorded.GetObjectProperty()->GetLineColor().GetValue();
    // Makes sure the recorded colour is not the default one; otherwise the next check would pass
    // without any copying.
    EXPECT_NE(recordedColour, CGERelationObjectAngularity().GetObjectProperty()->GetLineColor().GetValue());
    EXPECT_EQ(made->GetGraphicObject()->GetObjectProperty()->GetLineColor().GetValue(), recordedColour);
    ASSERT_NE(made->GetMeasureTool(), nullptr);
    EXPECT_EQ(made->GetMeasureTool()->GetName(), "Recorded tool");
    EXPECT_EQ(made->GetNominal(0, 0)->GetNominal(), 0.25);
    auto* madeOption = dynamic_cast<CGEOptionDataOrientation*>(made->GetOptionData());
    ASSERT_NE(madeOption, nullptr);
    EXPECT_EQ(madeOption->GetDatumAngle(), 30.0);
    // 30 degrees is about 0.5236 radians, so the line is 0.0236 off the nominal angle, and 20 *
    // sin(0.0236) gives about 0.472.
    const double expected = 20 * std::fabs(std::sin(0.5 - 30 * std::numbers::pi / 180));
    EXPECT_NEAR(made->GetResultAngularity(), expected, 1e-12 * 20);
    // The recorded copy now holds the new relation's state.
    EXPECT_EQ(recorded.GetDevicePointCount(1), 2);
    EXPECT_NEAR(recorded.GetResultAngularity(), expected, 1e-12 * 20);
}

TEST_F(RelationManagerTest, FailuresAreReportedAndLeaveNothing)
{
    Messages messages;
    OrientationDialogs dialogs;
    // Three points are enough for the query, but these share x 3 and y 4 and lie on one vertical
    // line, which fixes no plane. The failure thus comes up only in the calculation.
    for (double z : {0.0, 1.0, 2.0})
        addPoint(3, 4, z);
    EXPECT_EQ(relations.QueryCanRelation(CLQGUID(GEID_RELATION_FLATNESS)), 1);
    EXPECT_EQ(relations.CreateRelation(CLQGUID(GEID_RELATION_FLATNESS), created, nullptr), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Failed to calculate.");
    // A tool of no relation kind, and a selection the tool refuses (no dialog for it).
    EXPECT_EQ(relations.CreateRelation(CLQGUID(GEID_MEASURE_LINE), created, nullptr), 0);
    EXPECT_EQ(relations.CreateRelation(CLQGUID(GEID_RELATION_PARALLELISM), created, nullptr), 0);
    EXPECT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(dialogs.runs, 0);
    EXPECT_EQ(created.GetSize(), 0);
    EXPECT_EQ(GetGEMeasureObjectManager().GetObjectCount(1), 3);

    // A point off that line fixes the plane. The same call now succeeds and the message count
    // stays at 3, so the earlier failures leave nothing that blocks a later relation.
    addPoint(5, 1, 0);
    ASSERT_EQ(relations.CreateRelation(CLQGUID(GEID_RELATION_FLATNESS), created, nullptr), 1);
    EXPECT_EQ(messages.shown.size(), 3u);
}

// The palette no longer puts tools back by itself on every change: emptied lists stay empty until
// CheckValid, which adds each missing relation tool once; RemoveAll of the palette changes nothing.
TEST(CGERelationToolManager, CheckValidPutsTheFiveRelationToolsBack)
{
    // The lists are emptied first, so the tools found afterwards can only come from CheckValid.
    // The second pass shows that it adds no duplicates to those already there.
    CGERelationToolManager& tools = GetGERelationToolManager();
    CGEToolPtrArray none;
    tools.SetShowTools(none);
    tools.SetHideTools(none);
    EXPECT_EQ(tools.GetShowToolCount() + tools.GetHideToolCount(), 0);
    for (int pass = 0; pass < 2; ++pass) {
        tools.CheckValid();
        tools.RemoveAll();
        for (const GUID& kind : kTools) {
            const CGETool* tool = tools.FindTool(CLQGUID(kind));
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->GetToolType(), GETOOL_RELATION);
        }
        // The two lists are summed because a tool may be in either one.
        EXPECT_EQ(tools.GetShowToolCount() + tools.GetHideToolCount(), 5);
    }
}

struct OrientationDlgTest : public lqtest::TempRegistry
{
    OrientationDlgTest() { lqtest::TestApp(); }
};

TEST_F(OrientationDlgTest, TheAngleOutlivesTheDialog)
{
    CGEMeasurePtrArray none;
    {
        CGEOptionRelationOrientationDlg dialog(CLQGUID(GEID_RELATION_ANGULARITY), none);
        EXPECT_EQ(dialog.GetDatumAngle(), 0.0);
        dialog.SetDatumLength(5.0);
        dialog.SetDatumAngle(37.5);
        // DoModal blocks, so the closing call is queued beforehand and runs once the dialog's
        // event loop turns. With the dialog as context, the timer cannot fire after the dialog is
        // gone.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        CGEOptionDataOrientation option;
        dialog.GetOptionData(option);
        EXPECT_EQ(option.GetDatumLength(), 5.0);
        EXPECT_EQ(option.GetDatumAngle(), 37.5);
    }
    // The first dialog is already destroyed and was for another relation kind, so the angle 37.5
    // is kept across both. The length is not: it starts at 0 again although 5 was accepted.
    CGEOptionRelationOrientationDlg next(CLQGUID(GEID_RELATION_PARALLELISM), none);
    EXPECT_EQ(next.GetDatumAngle(), 37.5);
    EXPECT_EQ(next.GetDatumLength(), 0.0);
    QTimer::singleShot(0, &next, [&next] { next.reject(); });
    EXPECT_EQ(next.DoModal(), IDCANCEL);
}

} // namespace
