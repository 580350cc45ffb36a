/*
 * Replays a recorded construct step and checks when its results are announced. Two circles are
 * constructed from three lines, recorded in a part program and then deleted, so the replay has to
 * make them again from the lines still shown. The fixture's window receives the logic's messages
 * and notes the object count at the moment a created measure is told, which exposes the order of
 * showing and telling. A second replay, with a reference id that no shown object carries, covers
 * the skipped step.
 */
#include <gaugeengine/CGEPartProgram.h>

#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEMessages.h>

#include "../../construct/tests/constructs/ConstructTestView.h"

#include <gaugeengine/CGEConstructObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEConstructKinds.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBox.h>

#include <vector>

namespace {

// Keeps, for each GEMSG_REPLAY_MEASURE_CREATED, the measure and how many objects were shown then.
class CreatedRecorder : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == GEMSG_REPLAY_MEASURE_CREATED)
            created.push_back(
                {reinterpret_cast<CGEMeasureBase*>(wParam), GetGEMeasureObjectManager().GetObjectCount(1)});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    struct Told
    {
        CGEMeasureBase* measure;
        int shown;
    };
    std::vector<Told> created;
};

struct ConstructReplay : public ConstructTestView
{
    CreatedRecorder receiver;
    std::vector<std::string> boxes;
    // The lambda appends to boxes, so boxes is declared first: members are initialised in
    // declaration order. Returning IDOK answers the box at once.
    MessageBoxHook saved = SetMessageBoxHook([this](const MessageBoxRequest& box) {
        boxes.push_back(box.text);
        return IDOK;
    });
    ConstructReplay() { receiver.Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0); }
    ~ConstructReplay() override
    {
        // The programs go while the window and the hook are still in place; both are detached
        // before the members themselves are destroyed.
        GetGEProgramLogicManager().RemoveAll();
        GetGEProgramLogicManager().SetMSGReceiveHWND(nullptr);
        SetMessageBoxHook(saved);
    }
};

TEST_F(ConstructReplay, EachMeasureOfAReplayedStepIsToldOnceAllAreShown)
{
    // The lines meet at (-4, 0), (4, 0) and (0.8, 4.8), a true triangle, so the circumscribed and
    // the inscribed circle both exist.
    CGEMeasureBase* sides[] = {line(P(0, 0), P(4, 0)), line(P(0, 4), P(4, 8)), line(P(4, 0), P(0, 6))};
    CGEMeasurePtrArray recorded;
    for (const unsigned long option :
         {CGEConstructObjectCircle::kCircumscribed, CGEConstructObjectCircle::kInscribed}) {
        CGEOptionDataBase record;
        record.SetOption(option);
        recorded.Add(construct<CGEConstructObjectCircle>(GEID_CONSTRUCT_CIRCLE, &record,
                                                         {sides[0], sides[1], sides[2]}));
    }
    auto* part = new CGEPartProgram;
    CLQGUIDArray ids;
    ids.Add(CLQGUID(GEID_CONSTRUCT_CIRCLE));
    for (CGEMeasureBase* side : sides)
        ids.Add(side->GetID());
    ASSERT_EQ(part->GetActionManager().AddConstructAction(ids, recorded), 1);
    // Only the references stay shown; the step keeps its own copies.
    for (INT_PTR i = 0; i < recorded.GetSize(); ++i)
        GetGEMeasureObjectManager().DeleteObject(recorded[i]->GetID());
    recorded.RemoveAll();
    ASSERT_EQ(GetGEMeasureObjectManager().GetObjectCount(1), 3);

    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    logic.SetMSGReceiveHWND(receiver.GetSafeHwnd());
    logic.SetActiveProgram(part, 0);
    EXPECT_TRUE(boxes.empty());
    // Two results were recorded, so two messages come; with the three lines still shown, the count
    // told must be 3 + 2 = 5.
    ASSERT_EQ(receiver.created.size(), 2u);
    for (const auto& told : receiver.created)
        EXPECT_EQ(told.shown, 5); // both new circles were shown before the first was told
    EXPECT_NE(receiver.created[0].measure, receiver.created[1].measure);
    // Each lives in a one-measure program of the logic that shows it.
    EXPECT_EQ(logic.GetProgramCount(), 2);
    EXPECT_EQ(logic.GetProgram(1)->GetMeasure(0), receiver.created[1].measure);
    EXPECT_EQ(part->IsFinished(), 1);

    // A step whose references are gone is skipped with its box.
    auto* again = new CGEPartProgram;
    CLQGUIDArray missing;
    missing.Add(CLQGUID(GEID_CONSTRUCT_CIRCLE));
    missing.Add(CLQGUID(1));
    // recorded was emptied above, so this step carries a single reference id and no results.
    again->GetActionManager().AddConstructAction(missing, recorded);
    logic.SetActiveProgram(again, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Reference object does not exist.");
    EXPECT_EQ(again->IsFinished(), 1);
}

} // namespace
