// The settings records of the program configuration: defaults, stored keys and the limits a read applies.

#include <quendalsettings/CGVLAOIProperty.h>
#include <quendalsettings/CGVLDiagramProperty.h>
#include <quendalsettings/CGVLHistoryProperty.h>
#include <quendalsettings/CGVLMainUIOption.h>
#include <quendalsettings/CGVLMultiViewProperty.h>
#include <quendalsettings/CGVLToolStateProperty.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQArchiveFields.h>
#include <lqdata/LQArchiveValues.h>

#include <testsupport/ArchiveKeys.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A fresh archive with one root to write under. The manager has to be declared before the root,
// because members are initialised in that order and the root comes from the manager.
struct Archive
{
    CLQArchiveManager manager;
    CLQArchiveElement* root = manager.AddRootElement("Gavrel");
};

TEST(CGVLAOIProperty, OnlyVersionOneIsTaken)
{
    // 0 stands for a section without a version, since the key is then not written at all.
    for (const float version : {1.0f, 2.0f, 0.0f}) {
        Archive a;
        CLQArchiveElement* e = a.root->AddChild("AOI");
        if (version != 0.0f)
            LQArchiveValues::WriteFloat(e, "Version", version);
        // The stored values all differ from the defaults (show 0, style 2, weight 2), so the
        // result tells whether they were taken or ignored.
        LQArchiveFields::Write(e, "Show", 1);
        LQArchiveFields::Write(e, "PenStyle", 0);
        LQArchiveFields::Write(e, "PenColor", std::uint32_t{0x00123456});
        LQArchiveFields::Write(e, "PenWeight", 5);
        CGVLAOIProperty aoi;
        // The result only says that the section was found. It is 1 for a refused version too,
        // although the values then stay at their defaults, and 0 only when the section is absent,
        // as at the end of the test.
        EXPECT_EQ(aoi.Read(a.root), 1);
        if (version == 1.0f) {
            EXPECT_EQ(aoi.m_nShow, 1);
            EXPECT_EQ(aoi.m_nPenStyle, 0);
            EXPECT_EQ(aoi.m_crPenColor, 0x00123456u);
            EXPECT_EQ(aoi.m_nPenWeight, 5);
        } else {
            SCOPED_TRACE(version);
            EXPECT_EQ(aoi.m_nShow, 0);
            EXPECT_EQ(aoi.m_nPenStyle, 2);
            EXPECT_EQ(aoi.m_nPenWeight, 2);
            EXPECT_EQ(aoi.m_crPenColor, RGB(255, 128, 128));
        }
    }
    Archive a;
    CGVLAOIProperty aoi;
    EXPECT_EQ(aoi.Read(a.root), 0);
}

TEST(CGVLDiagramProperty, ZoomIsLimitedAndColoursKept)
{
    // Above 12 the zoom is cut to 12, so 30 reads as 12. Small positive values such as 0.01 pass
    // unchanged. Zero and negative values are not raised to some minimum but give the default of
    // 0.5.
    const struct
    {
        float stored;
        float read;
    } cases[] = {{30.0f, 12.0f}, {12.0f, 12.0f}, {0.01f, 0.01f}, {0.0f, 0.5f}, {-3.0f, 0.5f}};
    for (const auto& c : cases) {
        Archive a;
        CLQArchiveElement* e = a.root->AddChild("Diagram Property");
        LQArchiveValues::WriteFloat(e, "Diagram Zoom", c.stored);
        CGVLDiagramProperty diagram;
        EXPECT_EQ(diagram.Read(a.root), 1);
        EXPECT_FLOAT_EQ(diagram.GetZoom(), c.read) << c.stored;
        // The section holds no colours, so the defaults must survive a read that finds only the
        // zoom.
        EXPECT_EQ(diagram.m_crInputPoint, RGB(0, 0, 200));
        EXPECT_EQ(diagram.m_crMeasurePoint, RGB(200, 0, 0));
    }
    Archive a;
    CGVLDiagramProperty diagram;
    EXPECT_EQ(diagram.Read(a.root), 0);
    EXPECT_FLOAT_EQ(diagram.GetZoom(), 0.5f);
}

TEST(CGVLDiagramProperty, GridFollowsTheOutputUnit)
{
    // Each unit number from 1 to 11 has its own grid side, used for both width and height. The
    // pitch is a thousandth of the side: unit 2 has a side of 10 and a pitch of 0.01.
    const struct
    {
        int unit;
        float side;
    } cases[] = {{1, 1000000.0f}, {2, 10.0f},       {3, 1.0f},       {4, 0.1f},
                 {5, 0.001f},     {6, 0.000001f},   {7, 39.370079f}, {8, 0.03937f},
                 {9, 0.0032808f}, {10, 0.0010936f}, {11, 0.0000006f}};
    for (const auto& c : cases) {
        CGVLDiagramProperty diagram;
        diagram.SetUnit(c.unit);
        EXPECT_FLOAT_EQ(diagram.m_gridSize.Width, c.side) << c.unit;
        EXPECT_FLOAT_EQ(diagram.m_gridSize.Height, c.side) << c.unit;
        EXPECT_FLOAT_EQ(diagram.GetGridPitch(), c.side * 0.001f) << c.unit;
    }
    CGVLDiagramProperty diagram;
    diagram.SetUnit(2);
    // 0 and 12 lie just outside the known units. An unknown unit changes nothing, so the side of
    // 10 set by unit 2 stays.
    for (const int unit : {0, 12, -1}) {
        diagram.SetUnit(unit);
        EXPECT_FLOAT_EQ(diagram.m_gridSize.Width, 10.0f) << unit;
    }
}

TEST(CGVLHistoryProperty, InputToolsAreAlwaysShownAfterARead)
{
    CGVLHistoryProperty stored;
    // Written as 0 but expected as 1 after the read, while the other two cleared flags come back
    // as 0. This shows that Read sets the input tools itself and does not lose the rest.
    stored.m_bInputToolShow = 0;
    stored.m_bAlignToolShow = 0;
    stored.m_bDiagramResultSync = 0;
    Archive a;
    ASSERT_EQ(stored.Write(a.root), 1);
    const char* keys[] = {"Align Tool Show",    "Measure Tool Show",  "Construct Tool Show",
                          "Relation Tool Show", "Template Tool Show", "Input Tool Show",
                          "DiagramResult Sync"};
    const CLQArchiveElement* e = a.root->GetChild("History Property");
    ASSERT_NE(e, nullptr);
    // The order of the keys is part of the stored layout, so both their number and each position
    // are checked.
    ASSERT_EQ(e->GetAttributeCount(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(e->GetAttribute(i)->GetName(), keys[i]);

    CGVLHistoryProperty read;
    EXPECT_EQ(read.Read(a.root), 1);
    EXPECT_EQ(read.m_bInputToolShow, 1);
    EXPECT_EQ(read.m_bAlignToolShow, 0);
    EXPECT_EQ(read.m_bDiagramResultSync, 0);
    EXPECT_EQ(read.m_bMeasureToolShow, 1);
    EXPECT_TRUE(read != CGVLHistoryProperty());
    // These two were the only differences left from a default record, so putting them back must
    // make the records equal.
    read.m_bAlignToolShow = read.m_bDiagramResultSync = 1;
    EXPECT_FALSE(read != CGVLHistoryProperty());
}

TEST(CGVLToolStateProperty, DefaultsAndRoundTrip)
{
    CGVLToolStateProperty state;
    EXPECT_EQ(state.m_bMeasureSelected, 1);
    EXPECT_EQ(state.m_inputToolID.ToString(), "{875B8977-CF28-4C03-9594-31DE3B13B43A}");
    EXPECT_EQ(state.m_measureToolID.ToString(), "{8C0FCF9A-3722-47BB-8E00-4AED6EA8AAC9}");
    EXPECT_TRUE(state.m_partProgramToolID.IsEmpty());

    CGVLToolStateProperty stored;
    stored.m_bMeasureSelected = 0;
    stored.m_partProgramToolID = CLQGUID(1);
    Archive a;
    ASSERT_EQ(stored.Write(a.root), 1);
    // Read into a record that still holds the defaults, so the 0 below can only come from the
    // archive.
    EXPECT_EQ(state.Read(a.root), 1);
    EXPECT_EQ(state.m_bMeasureSelected, 0);
    EXPECT_TRUE(state.m_partProgramToolID == stored.m_partProgramToolID);

    Archive empty;
    CGVLToolStateProperty kept;
    // A missing section is reported with 0 and leaves the record as it was.
    EXPECT_EQ(kept.Read(empty.root), 0);
    EXPECT_EQ(kept.m_bMeasureSelected, 1);
}

// The three tool panes as the record sees them: what each was asked to select, in order.
class RecordedToolPanes
{
public:
    // The selectors are static, so the present ones are saved before being replaced and put back
    // by the destructor. The new ones refer to this object and must not stay installed after it is
    // gone.
    RecordedToolPanes() : m_saved(CGVLToolStateProperty::GetToolPanes())
    {
        CGVLToolPaneSelectors panes;
        panes.input = [this](const CLQGUID& id) { calls.push_back({'I', id}); };
        panes.measure = [this](const CLQGUID& id) { calls.push_back({'M', id}); };
        panes.partProgram = [this](const CLQGUID& id) { calls.push_back({'P', id}); };
        CGVLToolStateProperty::SetToolPanes(std::move(panes));
    }
    ~RecordedToolPanes() { CGVLToolStateProperty::SetToolPanes(m_saved); }
    std::vector<std::pair<char, CLQGUID>> calls;

private:
    CGVLToolPaneSelectors m_saved;
};

TEST(CGVLToolStateProperty, SwitchingKindsClearsTheOtherPaneOnce)
{
    RecordedToolPanes panes;
    CGVLToolStateProperty state;
    const CLQGUID none, part(1), part2(1), measure(1);
    // The steps share one record and build on each other. Going from measuring to a part program
    // tells the measure pane to select the empty id. A second part program tool tells nobody, as
    // the mode is the same. Going back clears the part program pane.
    const struct
    {
        bool partProgram;
        CLQGUID id;
        int measureSelected;
        std::vector<std::pair<char, CLQGUID>> told;
    } steps[] = {
        // Measure mode already: only the id changes.
        {false, measure, 1, {}},
        {true, part, 0, {{'M', none}}},
        {true, part2, 0, {}},
        {false, measure, 1, {{'P', none}}},
    };
    for (const auto& step : steps) {
        // Emptied before each step, so only the calls of that step are compared.
        panes.calls.clear();
        if (step.partProgram)
            state.SelectPartProgramTool(step.id);
        else
            state.SelectMeasureTool(step.id);
        EXPECT_EQ(state.m_bMeasureSelected, step.measureSelected);
        EXPECT_EQ(panes.calls, step.told);
    }
    // Clearing a pane does not clear the stored id: the last part program tool is still remembered
    // although measuring is selected now.
    EXPECT_EQ(state.m_partProgramToolID, part2);
    EXPECT_EQ(state.m_measureToolID, measure);
}

TEST(CGVLToolStateProperty, ApplySelectsTheInputToolAndTheToolOfTheStoredMode)
{
    RecordedToolPanes panes;
    CGVLToolStateProperty state;
    const CLQGUID input(1), part(1);
    state.SetInputToolID(input);
    state.m_partProgramToolID = part;
    state.Apply();
    using Calls = std::vector<std::pair<char, CLQGUID>>;
    // Measuring is the default mode, so after the input tool its tool is selected, and the part
    // program pane hears nothing although it has an id stored.
    EXPECT_EQ(panes.calls, (Calls{{'I', input}, {'M', state.m_measureToolID}}));

    panes.calls.clear();
    // The field is set directly rather than through SelectPartProgramTool, which would have told
    // the measure pane and added a call to the list.
    state.m_bMeasureSelected = 0;
    state.Apply();
    EXPECT_EQ(panes.calls, (Calls{{'I', input}, {'P', part}}));

    // Without panes nothing is reached and nothing fails.
    CGVLToolStateProperty::SetToolPanes({});
    state.Apply();
    // This switches from part program to measuring, where a pane would normally be cleared. The
    // mode has to change even with no pane to tell.
    state.SelectMeasureTool(part);
    EXPECT_EQ(state.m_bMeasureSelected, 1);
}

TEST(CGVLMainUIOption, DefaultsStoredKeysAndUnknownFunctions)
{
    CGVLMainUIOption option;
    EXPECT_EQ(option.m_bUse4ButtonSwitch, 0);
    EXPECT_EQ(option.m_bUsingTab, 1);
    const int defaults[4] = {1, 2, 3, 5};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(option.m_nButtonFunction[i], defaults[i]);

    Archive a;
    CLQArchiveElement* e = a.root->AddChild("Main UI Option");
    LQArchiveFields::Write(e, "4 Button Switch", 1);
    // Functions 0 to 8 are accepted. A takes 8 and D takes 0 in place of its default 5, while 9
    // and -1 lie outside, so B stays at 2 and C at 3.
    LQArchiveFields::Write(e, "4 Button S/W Func A", 8);
    LQArchiveFields::Write(e, "4 Button S/W Func B", 9);
    LQArchiveFields::Write(e, "4 Button S/W Func C", -1);
    LQArchiveFields::Write(e, "4 Button S/W Func D", 0);
    option.m_strCaptureFolder = "/tmp/run/";
    EXPECT_EQ(option.Read(a.root), 1);
    EXPECT_EQ(option.m_bUse4ButtonSwitch, 1);
    EXPECT_EQ(option.m_nButtonFunction[0], 8);
    EXPECT_EQ(option.m_nButtonFunction[1], 2);
    EXPECT_EQ(option.m_nButtonFunction[2], 3);
    EXPECT_EQ(option.m_nButtonFunction[3], 0);
    // Initialize restores the default functions but must leave the capture folder, which belongs
    // to the current run and not to the settings.
    option.Initialize();
    EXPECT_EQ(option.m_strCaptureFolder, "/tmp/run/");
    EXPECT_EQ(option.m_nButtonFunction[0], 1);
}

TEST(DisplayRecords, EachRoundTripsUnderItsKeysInOrder)
{
    Archive a;
    CGVLAOIProperty aoi;
    // Values other than the defaults are used, since a read that did nothing would otherwise look
    // like a correct round trip.
    aoi.m_nShow = 1;
    aoi.m_nPenStyle = 4;
    aoi.m_nPenWeight = 7;
    aoi.m_crPenColor = 0x00102030;
    CGVLDiagramProperty diagram;
    diagram.m_fZoom = 3.25f;
    diagram.m_crInputPoint = 0x00010203;
    diagram.m_crMeasurePoint = 0x00040506;
    CGVLMultiViewProperty view;
    view.m_size = CSize(2, 2);
    ASSERT_EQ(aoi.Write(a.root), 1);
    ASSERT_EQ(diagram.Write(a.root), 1);
    ASSERT_EQ(view.Write(a.root), 1);
    // The names are compared as ordered lists, so a renamed, added or moved key fails here even if
    // Write and Read still agree with each other.
    EXPECT_EQ(lqtest::AttributeNames(a.root->GetChild("AOI")),
              (std::vector<std::string>{"Version", "Show", "PenStyle", "PenColor", "PenWeight"}));
    EXPECT_EQ(lqtest::AttributeNames(a.root->GetChild("Diagram Property")),
              (std::vector<std::string>{"Input Point Color Ver. 2", "Measure Point Color", "Diagram Zoom"}));
    EXPECT_EQ(lqtest::AttributeNames(a.root->GetChild("MultiView")), (std::vector<std::string>{"Size"}));

    // New records are read into, so nothing can be left over from the ones that were written.
    CGVLAOIProperty aoiRead;
    CGVLDiagramProperty diagramRead;
    CGVLMultiViewProperty viewRead;
    ASSERT_EQ(aoiRead.Read(a.root), 1);
    ASSERT_EQ(diagramRead.Read(a.root), 1);
    ASSERT_EQ(viewRead.Read(a.root), 1);
    EXPECT_EQ(aoiRead.m_nShow, 1);
    EXPECT_EQ(aoiRead.m_nPenStyle, 4);
    EXPECT_EQ(aoiRead.m_nPenWeight, 7);
    EXPECT_EQ(aoiRead.m_crPenColor, 0x00102030u);
    EXPECT_FLOAT_EQ(diagramRead.GetZoom(), 3.25f);
    EXPECT_EQ(diagramRead.m_crInputPoint, 0x00010203u);
    EXPECT_EQ(diagramRead.m_crMeasurePoint, 0x00040506u);
    EXPECT_EQ(viewRead.m_size, CSize(2, 2));

    // No parent to write into: nothing written.
    EXPECT_EQ(aoi.Write(nullptr), 0);
    EXPECT_EQ(diagram.Write(nullptr), 0);
    EXPECT_EQ(view.Write(nullptr), 0);
}

TEST(CGVLMultiViewProperty, SizeWithinTheGrid)
{
    const struct
    {
        CSize stored;
        CSize read;
    } cases[] = {
        {{2, 2}, {2, 2}}, {{3, 1}, {3, 1}}, {{0, 2}, {1, 1}}, {{-4, 1}, {1, 1}}, {{1000, 1000}, {1, 1}}};
    for (const auto& c : cases) {
        Archive a;
        // The attribute is added directly instead of through Write, so that the archive holds
        // exactly the size given in the case, even one outside the limits.
        a.root->AddChild("MultiView")->AddAttribute(CLQDataCell(c.stored), "Size");
        CGVLMultiViewProperty view;
        EXPECT_EQ(view.Read(a.root), 1);
        EXPECT_EQ(view.m_size.cx, c.read.cx);
        EXPECT_EQ(view.m_size.cy, c.read.cy);
    }
}

} // namespace
