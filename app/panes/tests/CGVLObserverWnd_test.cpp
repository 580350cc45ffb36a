#include "PaneTestScene.h"

#include <quendalpanes/CGVLObserverWnd.h>

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMessages.h>

#include <lquiex/CLQTooltipListBox.h>

#include <gtest/gtest.h>

namespace {

class ObserverPane : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        CGVLPaneHooks& hooks = CGVLPaneLinks::Hooks();
        hooks.playConfirmSound = [this] { ++m_sounds; };
        m_pane = std::make_unique<CGVLObserverWnd>();
        ASSERT_TRUE(m_pane->Create(&Parent()));
    }
    void TearDown() override
    {
        m_pane.reset();
        PaneTestScene::TearDown();
    }
    CGEMeasureBase* StartMeasure(const GUID& kind)
    {
        EXPECT_TRUE(GetGEProgramLogicManager().CreateAndActiveProgram(CLQGUID(kind)));
        return GetGEProgramLogicManager().GetCurrentMeasure();
    }
    static void ArmCrossHairPoint()
    {
        CGEInputObjectManager& inputs = GetGEInputObjectManager();
        inputs.CancelCreatingObject();
        if (CLQGraphicObjectBase* shape =
                inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CROSSHAIR_POINT)))
            GetGEInputManager().SetActiveInput(inputs.GetInput(shape));
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < m_pane->GetPointList()->GetCount(); ++i) {
            CString text;
            m_pane->GetPointList()->GetText(i, text);
            lines.emplace_back(text.GetString());
        }
        return lines;
    }

    std::unique_ptr<CGVLObserverWnd> m_pane;
    int m_sounds = 0;
};

TEST_F(ObserverPane, GetPointNeedsACurrentMeasureAndAnActiveInput)
{
    ArmCrossHairPoint();
    ASSERT_NE(GetGEInputManager().GetActiveInput(), nullptr);
    m_pane->GetPoint();
    EXPECT_EQ(m_sounds, 0);

    CGEMeasureBase* circle = StartMeasure(GEID_MEASURE_CIRCLE);
    ASSERT_NE(circle, nullptr);
    GetGEInputManager().SetActiveInput(nullptr);
    m_pane->GetPoint();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 0);
    EXPECT_EQ(m_sounds, 0);

    ArmCrossHairPoint();
    m_pane->GetPoint();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 1);
    EXPECT_EQ(m_sounds, 1);
}

TEST_F(ObserverPane, ThePointListShowsTheCurrentStepAndDeletesFromIt)
{
    EXPECT_FALSE(m_pane->CanDeleteAll());
    CGEMeasureBase* circle = StartMeasure(GEID_MEASURE_CIRCLE);
    ASSERT_NE(circle, nullptr);
    for (LQPoint3D p : {LQPoint3D(1.0, 2.0, 0.0), LQPoint3D(3.25, -4.5, 1.0)})
        GetGEProgramLogicManager().AddDevicePoint(p);
    EXPECT_EQ(m_pane->SendMessage(GEMSG_DEVICE_POINTS_CHANGED), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P0-1.00,2.00,0.00", "P1-3.25,-4.50,1.00"}));
    EXPECT_EQ(m_pane->GetPointCountText(), CString("2/3"));

    EXPECT_TRUE(m_pane->CanDeleteAll());
    EXPECT_FALSE(m_pane->CanDeleteSelected());
    m_pane->DeleteSelectedPoints();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 2);

    m_pane->SelectPoints({0});
    EXPECT_TRUE(m_pane->CanDeleteSelected());
    m_pane->DeleteSelectedPoints();
    EXPECT_EQ(Lines(), std::vector<std::string>{"P0-3.25,-4.50,1.00"});
    EXPECT_EQ(m_diagramRepaints, 1);

    m_pane->DeleteAllPoints();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(m_pane->CanDeleteAll());
}

TEST_F(ObserverPane, TheMultiPointModeSwitchesOnlyWithACurrentMeasure)
{
    m_pane->ToggleMultiMode();
    m_pane->FinishMultiMode();
    CGEMeasureBase* line = StartMeasure(GEID_MEASURE_LINE);
    ASSERT_NE(line, nullptr);
    const int before = line->IsMultiMode(-1);
    m_pane->ToggleMultiMode();
    EXPECT_NE(line->IsMultiMode(-1), before);
    m_pane->ToggleMultiMode();
    EXPECT_EQ(line->IsMultiMode(-1), before);
    // An open number of points shows N.
    GetGEProgramLogicManager().SetMultiMode(1);
    m_pane->ShowPoints();
    EXPECT_EQ(m_pane->GetPointCountText(), CString("0/N"));
}

} // namespace
