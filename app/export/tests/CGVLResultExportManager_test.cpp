// The result manager with real windows: rows of measures and programs, selection by shape ids, and
// deletion with the question, the union of both windows and the order against the engine's deletion.

#include <quendalexport/CGVLResultExportManager.h>

#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultRecord.h>
#include <quendalresults/CGVLResultUserRecord.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/CGVLExtMessageManager.h>

#include <testsupport/ResultModelScene.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEConfig.h>

#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqdata/CLQGUIDArray.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using lqtest::ResultElementSpec;
using lqtest::ResultModelScene;

// Only the first GUID field differs, so a base marks a family of ids: numbered(0x7E570000, 1) has
// Data1 0x7E570001 and zeros elsewhere. Callers pass different bases to keep element kinds and
// shapes apart.
CLQGUID numbered(DWORD base, DWORD n)
{
    GUID g{};
    g.Data1 = base + n;
    return CLQGUID(g);
}

// A program that lists the measures given to it.
class Program : public CGEProgramBase
{
public:
    using CGEProgramBase::GetMeasure;
    int GetMeasureCount() override { return static_cast<int>(measures.size()); }
    CGEMeasureBase* GetMeasure(int index) override
    {
        // An index equal to the count already gives null, so an empty program gives null for index
        // 0.
        return index >= 0 && index < GetMeasureCount() ? measures[static_cast<std::size_t>(index)] : nullptr;
    }
    // Raw pointers in the order the fixture's Measure creates them; nothing here takes an entry
    // out again.
    std::vector<CGEMeasureBase*> measures;
    // The owner vector keeps the program alive. The returned pointer stays good when the vector
    // grows, because only the unique_ptr moves, not the program.
    static Program* New(std::vector<std::unique_ptr<Program>>& owner)
    {
        owner.push_back(std::make_unique<Program>());
        owner.back()->SetProgramName("P");
        return owner.back().get();
    }
};

// The diagram link: its refit is where the engine has already freed the deleted measures.
class Diagram : public IGVLHubDiagramPane
{
public:
    LRESULT Send(UINT, WPARAM) override { return 0; }
    bool HasWindow() override { return false; }
    void Post(UINT, WPARAM) override {}
    void SetModified(BOOL modified) override { this->modified = modified; }
    void FitDiagram(BOOL) override
    {
        // Counted before the hook runs, so the hook already sees the new number.
        ++fits;
        // Calling an empty std::function throws, and most tests set no hook.
        if (onFit)
            onFit();
    }
    void UnSelectObjects() override { ++unselects; }
    BOOL modified = FALSE;
    int fits = 0;
    int unselects = 0;
    // The deletion test stores a lambda that captures its locals by reference, so the hook is
    // valid only while that test's body runs.
    std::function<void()> onFit;
};

// Each test gets fresh windows, but the result manager, the hub and the action manager are reached
// through global accessors. Whatever a test sets there has to be taken back, here or at the end of
// the test.
class ResultManager : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        // GoogleTest runs only the most derived SetUp, so the base fixture's step has to be called
        // explicitly; TearDown does the same in reverse order.
        TempRegistry::SetUp();
        GetGVLResultColumnManager().SetDefault();
        GVLHubLinks links;
        // The hub is given the address of a fixture member, which is why TearDown replaces the
        // links with empty ones.
        links.diagram = &m_diagram;
        GetGVLExtMessageManager().SetLinks(links);
        m_parent = std::make_unique<CWnd>();
        // A fatal failure here skips the test body but not TearDown, which then resets pointers
        // that may still be null.
        ASSERT_TRUE(m_parent->Create(nullptr, "parent", WS_VISIBLE, RECT{0, 0, 900, 300}, nullptr, 0));
        m_user = std::make_unique<CGVLResultUserWnd>();
        m_basic = std::make_unique<CGVLResultBasicWnd>();
        // The casts are needed because a braced list in a range-for must have one element type.
        for (CGVLResultWnd* window :
             {static_cast<CGVLResultWnd*>(m_user.get()), static_cast<CGVLResultWnd*>(m_basic.get())}) {
            ASSERT_TRUE(window->CreatePane(m_parent.get()));
            window->MoveWindow(0, 0, 900, 300);
            window->ShowWindow(SW_SHOW);
        }
    }
    void TearDown() override
    {
        // Reset by hand, since the members themselves are destroyed only after TearDown, when the
        // links and the registry set-up are already gone. The panes go before the parent they were
        // created in.
        m_user.reset();
        m_basic.reset();
        m_parent.reset();
        GetGVLExtMessageManager().SetLinks({});
        // A test's remover captures a local counter by reference; left in place, it would be
        // called on a dead variable by a later deletion.
        Manager().SetLiveCopyRemover(nullptr);
        // The recorded delete steps hold copies the engine's managers free; they go while those exist.
        GetGVLActionManager().RemoveAll();
        // Objects given to deleteLater wait for an event loop that no longer runs here; this call
        // deletes them now, for every receiver.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TempRegistry::TearDown();
    }
    static CGVLResultExportManager& Manager() { return GetGVLResultExportManager(); }

    // A measure with a shape of its own id and `shown` shown elements of kinds 1.. (plus a hidden one).
    CGEMeasureBase* Measure(const char* name, int shown, CGEProgramBase* program = nullptr)
    {
        std::vector<ResultElementSpec> elements;
        // One element more than asked for. With shown = 2 the ids end in 1, 2 and 3, the values
        // are 1.0, 2.0 and 3.0, and the third is hidden; with shown = 0 only a hidden one exists.
        for (int i = 0; i < shown + 1; ++i) {
            ResultElementSpec spec;
            spec.id = numbered(0x7E570000, static_cast<DWORD>(i + 1));
            spec.measure = 1.0 + i;
            spec.showResult = i < shown ? 1 : 0;
            elements.push_back(spec);
        }
        CGEMeasureBase* measure = m_scene.AddMeasure(name, {elements}, program);
        // The cast gives null for a measure without a program, which then joins no list.
        if (auto* own = dynamic_cast<Program*>(program))
            own->measures.push_back(measure);
        auto shape = std::make_unique<CLQGraphicObjectPoint>();
        // The size is read before the shape is added, so the first id is 0x5A000000 and the next
        // 0x5A000001; the vector only grows, so no id repeats within a test.
        shape->SetID(numbered(0x5A000000, static_cast<DWORD>(m_shapes.size())));
        measure->SetGraphicObject(shape.get());
        m_shapes.push_back(std::move(shape));
        return measure;
    }
    static std::vector<std::string> Primitives(CGVLResultWnd* window, int column)
    {
        std::vector<std::string> names;
        LQUiReportRows* rows = window->GetReportControl()->GetRows();
        for (int i = 0; i < rows->GetCount(); ++i) {
            LQUiReportRecordItem* item = rows->GetAt(i)->GetRecord()->GetItem(column);
            // The question mark tells a missing item from one whose caption is empty, which the
            // program test expects for repeated names.
            names.push_back(item ? item->GetCaption(nullptr).GetString() : "?");
        }
        return names;
    }
    // Counts child rows too, unlike GetRecords, which holds only the top ones.
    static int Rows(CGVLResultWnd* window) { return window->GetReportControl()->GetRows()->GetCount(); }
    // Paints both windows whole, which reads every cell's element.
    void PaintAll()
    {
        for (CGVLResultWnd* window :
             {static_cast<CGVLResultWnd*>(m_user.get()), static_cast<CGVLResultWnd*>(m_basic.get())}) {
            // Drawing into an image reads the cells at once instead of waiting for a paint event.
            // Both windows must exist. The painter is declared after the image so that it ends
            // first.
            QImage image(900, 300, QImage::Format_RGB32);
            QPainter painter(&image);
            window->GetReportControl()->RenderTo(&painter);
        }
    }
    static void Select(CGVLResultWnd* window, int row)
    {
        window->GetReportControl()->SelectRow(window->GetReportControl()->GetRows()->GetAt(row));
    }

    Diagram m_diagram;
    // The shapes outlive the measures that point at them.
    std::vector<std::unique_ptr<CLQGraphicObjectPoint>> m_shapes;
    // Members are destroyed in reverse order, so this has to stay below the shapes.
    ResultModelScene m_scene;
    std::vector<std::unique_ptr<Program>> m_programs;
    std::unique_ptr<CWnd> m_parent;
    std::unique_ptr<CGVLResultUserWnd> m_user;
    std::unique_ptr<CGVLResultBasicWnd> m_basic;
};

TEST_F(ResultManager, AProgramGivesOneTopRowAndNamesEachMeasureOnce)
{
    std::vector<std::pair<const void*, const void*>> handedOver;
    Manager().SetMESHandOver([&handedOver](CGEMeasureBase* measure, CGEProgramBase* program) {
        handedOver.emplace_back(measure, program);
    });
    Program* program = Program::New(m_programs);
    for (const char* name : {"M1", "M2", "M3"})
        Measure(name, 2, program);
    Manager().AddProgramResults(program);
    CLQReportControl* user = m_user->GetReportControl();
    ASSERT_EQ(user->GetRecords()->GetCount(), 1);
    // Three measures with two shown elements each make six rows: one on top and five below it.
    EXPECT_EQ(user->GetRecords()->GetAt(0)->GetChilds()->GetCount(), 5);
    EXPECT_EQ(Primitives(m_user.get(), CGVLResultUserRecord::kItemPrimitive),
              (std::vector<std::string>{"M1", "", "M2", "", "M3", ""}));
    // The basic window: the first measure on top, the others its children.
    EXPECT_EQ(m_basic->GetReportControl()->GetRecords()->GetCount(), 1);
    EXPECT_EQ(Rows(m_basic.get()), 3);
    // One program counts once, although it fills six user rows and three basic rows.
    EXPECT_EQ(Manager().GetResultCount(), 1);

    // A measure without a shown element still gets its basic row and reaches the MES module.
    CGEMeasureBase* hidden = Measure("Hidden", 0);
    Manager().AddMeasureResults(hidden);
    EXPECT_EQ(Rows(m_user.get()), 6);
    EXPECT_EQ(Rows(m_basic.get()), 4);
    EXPECT_GE(m_diagram.unselects, 2);
    Manager().AddMeasureResults(nullptr);
    EXPECT_EQ(Rows(m_basic.get()), 4);
    using HandOver = std::pair<const void*, const void*>;
    // The program arrives once with a null measure, not once per measure, and the single measure
    // arrives with a null program. The null call added no entry.
    EXPECT_EQ(handedOver, (std::vector<HandOver>{{nullptr, program}, {hidden, nullptr}}));
    Manager().SetMESHandOver({});
}

TEST_F(ResultManager, SelectingShapesSelectsTheirRowsAndShowsTheLast)
{
    // Each measure gives one row per window, so row index equals measure index. 200 rows do not
    // fit the 300 pixel pane, so row 150 shows only after scrolling.
    std::vector<CGEMeasureBase*> measures;
    for (int i = 0; i < 200; ++i)
        measures.push_back(Measure("M", 1));
    for (CGEMeasureBase* m : measures)
        Manager().AddMeasureResults(m);
    QApplication::processEvents();
    CLQGUIDArray ids;
    ids.Add(measures[3]->GetID());
    ids.Add(measures[150]->GetID());
    Manager().SelectMeasures(ids);
    QApplication::processEvents();
    for (CGVLResultWnd* window :
         {static_cast<CGVLResultWnd*>(m_user.get()), static_cast<CGVLResultWnd*>(m_basic.get())}) {
        CLQReportControl* report = window->GetReportControl();
        EXPECT_EQ(report->GetSelectedCount(), 2);
        EXPECT_TRUE(report->GetRows()->GetAt(150)->IsSelected());
        const int top = report->GetTopRowIndex();
        EXPECT_LE(top, 150);
        // With a page of 14 rows, for example, the top row would have to lie between 137 and 150.
        EXPECT_GT(top + report->GetPageRowCount(), 150);
        // The row selection is what the window reports back, without repeats.
        CLQGUIDArray back;
        ASSERT_TRUE(Manager().CollectSelectedIds(window, back));
        EXPECT_EQ(back.GetCount(), 2);
    }
    Manager().UnselectMeasures(ids);
    EXPECT_EQ(m_user->GetReportControl()->GetSelectedCount(), 0);
}

TEST_F(ResultManager, DeletingAChildRowAsksAndTakesTheWholeProgramBeforeTheEngineFreesIt)
{
    Program* program = Program::New(m_programs);
    CGEMeasureBase* a = Measure("A", 2, program);
    CGEMeasureBase* b = Measure("B", 2, program);
    CGEMeasureBase* other = Measure("Other", 1);
    Manager().AddProgramResults(program);
    Manager().AddMeasureResults(other);
    // Row 0 is A, the program's top row, row 1 its child B, and row 2 Other.
    ASSERT_EQ(Rows(m_basic.get()), 3);
    lqtest::ScriptedMessageBoxes boxes;

    // No: nothing changes.
    Select(m_basic.get(), 1);
    boxes.Answer({IDNO});
    Manager().DeleteSelectedResults(FALSE);
    ASSERT_EQ(boxes.Questions().size(), 1u);
    EXPECT_NE(boxes.Questions()[0].find("linked user defined measure objects"), std::string::npos);
    EXPECT_EQ(Rows(m_basic.get()), 3);

    // Yes: by the refit the engine has freed both measures of the program; no row reads them.
    m_diagram.onFit = [&] {
        // This runs inside DeleteSelectedResults. If rows were still present at the refit, the
        // painting below would read freed elements.
        m_scene.Delete(a);
        m_scene.Delete(b);
        PaintAll();
    };
    // The selection is not made again: the refused deletion must have left row 1 selected.
    boxes.Answer({IDYES});
    Manager().DeleteSelectedResults(FALSE);
    EXPECT_EQ(Rows(m_basic.get()), 1);
    EXPECT_EQ(Rows(m_user.get()), 1);
    // Exactly one refit also proves that the hook ran and that the refused deletion caused none.
    EXPECT_EQ(m_diagram.fits, 1);
    PaintAll();
    Manager().RefreshResults();
}

TEST_F(ResultManager, AMeasureWithOnlyABasicRowCanBeDeleted)
{
    CGEMeasureBase* hidden = Measure("Hidden", 0);
    CGEMeasureBase* shown = Measure("Shown", 1);
    Manager().AddMeasureResults(hidden);
    Manager().AddMeasureResults(shown);
    ASSERT_EQ(Rows(m_user.get()), 1);
    int removed = 0;
    // Adds up ids, not calls, so a measure handed over twice would show.
    Manager().SetLiveCopyRemover([&removed](const CLQGUIDArray& ids) { removed += ids.GetCount(); });
    // Selected in the basic window only: the user window has nothing to take out.
    m_user->GetReportControl()->UnSelectRows(nullptr);
    // Row 0 is the hidden measure, added first; it has no row in the user window.
    Select(m_basic.get(), 0);
    Manager().DeleteSelectedResults(FALSE);
    EXPECT_EQ(Rows(m_basic.get()), 1);
    EXPECT_EQ(Rows(m_user.get()), 1);
    EXPECT_EQ(removed, 1);

    // "ObjectSyncLive" 0 keeps the live copies.
    CLQRegistry registry;
    ASSERT_TRUE(registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                                   LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()));
    // Set between two deletions, so the value has to take effect without the manager being made
    // anew.
    ASSERT_TRUE(registry.SetValue("ObjectSyncLive", 0));
    // The shown measure has moved up to row 0 after the first deletion.
    Select(m_basic.get(), 0);
    Manager().DeleteSelectedResults(FALSE);
    EXPECT_EQ(Rows(m_basic.get()), 0);
    EXPECT_EQ(removed, 1);
}

TEST_F(ResultManager, AWindowThatGoesIsForgotten)
{
    EXPECT_EQ(Manager().GetUserResultWnd(), m_user.get());
    m_user.reset();
    // Null rather than a stale pointer: the manager must drop the window when it is destroyed.
    EXPECT_EQ(Manager().GetUserResultWnd(), nullptr);
    // The basic window now gives the count, and adding reaches only it.
    Manager().AddMeasureResults(Measure("M", 1));
    EXPECT_EQ(Manager().GetResultCount(), 1);
    Manager().ClearResults();
    EXPECT_EQ(Rows(m_basic.get()), 0);
    EXPECT_EQ(Manager().GetResultCount(), 0);
}

} // namespace
