// The whole program in-process in a temporary home, as a user first sees it: every button of the main
// frame's tool bars shows an icon (not its caption) and has its command's tooltip; the tool panes show
// their tools as icon tiles with the tools' names as tips, and a pane too short for its tools scrolls with
// the wheel to the one the user wants, which a click then arms.

#include <quendalapplication/CGVLApp.h>

#include <quendalframe/CGVLMainFrameWnd.h>
#include <quendalpanes/CGVLToolPaneWnd.h>
#include <quendalsettings/CGVLConfig.h>

#include "ModalAnswers.h"

#include <testsupport/LanguageFolder.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <lquiex/CLQSplitStatic.h>

#include <lqui/LQUiControl.h>
#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiTaskPanel.h>
#include <lqui/LQUiToolBar.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <typeinfo>

namespace {

// The Observer's header: the armed program's picture.
constexpr int kObserverHeader = 816;

// The program started once for the suite, in a home of its own.
class Toolbars : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        lqtest::TestApp();
        s_program = new lqtest::LanguageFolder;
        ASSERT_TRUE(s_program->Install({{9, "en"}}));
        s_sockets = new lqtest::TempDir;
        GVLAppTestSwitches& switches = CGVLApp::TestSwitches();
        switches.programKey = "SOFTWARE\\MORWENA\\Quendal";
        switches.programValue = "Install Path";
        switches.instanceSocket = s_sockets->File("quendal.sock").c_str();
        s_boxes = new lqtest::ScriptedMessageBoxes;
        CGVLConfig::SetVersionProbe([] { return CString(); });
        // No stage, calibration or camera in the home: their choices are cancelled.
        s_dialogs = new ModalAnswers;
        s_dialogs->Start();
        s_app = new CGVLApp;
        ASSERT_TRUE(s_app->InitInstance());
        QApplication::processEvents();
    }
    static void TearDownTestSuite()
    {
        if (CWnd* frame = s_app ? s_app->GetMainFrame() : nullptr)
            frame->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        if (s_app)
            s_app->ExitInstance();
        GetGEProgramLogicManager().SetActiveProgram(nullptr, 0);
        delete s_app;
        delete s_dialogs;
        delete s_boxes;
        delete s_sockets;
        delete s_program;
        s_app = nullptr;
        CGVLConfig::SetVersionProbe({});
        CGVLApp::TestSwitches() = GVLAppTestSwitches();
    }
    static CGVLMainFrameWnd* Frame()
    {
        return s_app ? dynamic_cast<CGVLMainFrameWnd*>(s_app->GetMainFrame()) : nullptr;
    }

    static inline lqtest::LanguageFolder* s_program = nullptr;
    static inline lqtest::TempDir* s_sockets = nullptr;
    static inline lqtest::ScriptedMessageBoxes* s_boxes = nullptr;
    static inline ModalAnswers* s_dialogs = nullptr;
    static inline CGVLApp* s_app = nullptr;
};

// The part of a command's string after its line break.
CString StringTip(UINT id)
{
    CString text;
    text.LoadString(id);
    const int at = text.Find('\n');
    return at < 0 ? CString() : text.Mid(at + 1);
}

// Whether something is drawn: opaque pixels that are neither one colour all over nor none.
bool Drawn(const QImage& picture)
{
    std::set<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 128) {
                colours.insert(picture.pixel(x, y));
                ++opaque;
            }
    return opaque > 0 && (opaque < picture.width() * picture.height() || colours.size() > 1);
}

TEST_F(Toolbars, EveryButtonOfTheMainBarsShowsItsIconAndHasItsCommandsTip)
{
    CGVLMainFrameWnd* frame = Frame();
    ASSERT_NE(frame, nullptr);
    LQUiToolBar* const bars[] = {frame->m_pStandardBar,    frame->m_pAcquisitionBar, frame->m_pReportBar,
                                 frame->m_pViewBar,        frame->m_pInputBar,       frame->m_pProcessBar,
                                 frame->m_pCalibrationBar, frame->m_pAnnotationBar,  frame->m_pFormatBar,
                                 frame->m_pAlignBar};
    int buttons = 0;
    for (LQUiToolBar* bar : bars) {
        ASSERT_NE(bar, nullptr);
        SCOPED_TRACE(bar->GetTitle().GetString());
        const QImage shot = bar->IsVisible() ? bar->grab().toImage() : QImage();
        for (int i = 0; i < bar->GetControlCount(); ++i) {
            LQUiControl* control = bar->GetControl(i);
            const UINT id = control->GetID();
            // The tip the user sees over the control is its command's.
            const CRect place = control->GetRect();
            LQUITOOLINFO info;
            ASSERT_GE(bar->OnToolHitTest(place.CenterPoint(), &info), 0) << id;
            const CString tip = info.lpszText ? CString(info.lpszText) : CString();
            delete[] info.lpszText;
            EXPECT_FALSE(tip.IsEmpty()) << id;
            EXPECT_EQ(tip, StringTip(id)) << id;
            // Combos and the mode label show their own faces; every button shows an icon.
            const bool button = typeid(*control) == typeid(LQUiControl) || control->GetCommandBar();
            if (!button)
                continue;
            ++buttons;
            const QImage* icon = LQUiGetImageManager()->GetImage(control->GetIconId());
            ASSERT_NE(icon, nullptr) << id;
            EXPECT_EQ(icon->size(), QSize(16, 16)) << id;
            EXPECT_TRUE(Drawn(*icon)) << id;
            // In place of its caption: as narrow as an icon (and the drop arrow of a popup).
            if (control->GetStyle() != LQUI_BUTTON_ICONANDCAPTION) {
                EXPECT_LE(place.Width(), 23 + (control->GetCommandBar() ? LQUiControl::kDropArrowWidth : 0))
                    << id;
            }
            if (!shot.isNull()) {
                EXPECT_TRUE(Drawn(shot.copy(place.left, place.top, place.Width(), place.Height()))) << id;
            }
        }
    }
    EXPECT_GE(buttons, 60);
    // The bars fit beside each other on a screen of common width.
    for (LQUiToolBar* bar : bars)
        EXPECT_LT(bar->CalcSize().cx, 800) << bar->GetTitle().GetString();
}

// Wheel notches over the panel until the item is inside it; the notches needed, -1 when it never is.
int WheelTo(LQUiTaskPanel& panel, LQUiTaskPanelItem& item)
{
    for (int notch = 0; notch <= 40; ++notch) {
        QApplication::processEvents();
        if (panel.rect().contains(item.GetItemRect()))
            return notch;
        const QPointF at(panel.width() / 2.0, panel.height() / 2.0);
        QWheelEvent wheel(at, panel.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel, &wheel);
    }
    return -1;
}

TEST_F(Toolbars, ToolPanesShowIconTilesAndScrollToTheToolTheUserWants)
{
    CGVLMainFrameWnd* frame = Frame();
    ASSERT_NE(frame, nullptr);
    struct Row
    {
        CGVLToolPaneWnd* pane;
        GUID tool;
    };
    const Row rows[] = {
        {&frame->m_wndInput, GEID_INPUT_CIRCLE_PROFILE},
        {&frame->m_wndMeasure, GEID_MEASURE_CIRCLE},
    };
    for (const Row& row : rows) {
        LQUiTaskPanel* panel = row.pane->GetTaskPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        ASSERT_EQ(panel->GetGroupCount(), 1);
        LQUiTaskPanelGroup* group = panel->GetAt(0);
        EXPECT_FALSE(group->IsCaptionVisible());
        LQUiTaskPanelItem* wanted = nullptr;
        const CGEToolPtrArray& tools = row.pane->GetTools();
        ASSERT_EQ(group->GetItemCount(), tools.GetSize());
        for (INT_PTR i = 0; i < tools.GetSize(); ++i) {
            LQUiTaskPanelItem* item = group->GetItem(static_cast<int>(i));
            SCOPED_TRACE(tools[i]->GetName().GetString());
            // A tile with the tool's picture; the name is its tip, the description its caption.
            const QImage* icon = panel->GetImageManager()->GetImage(static_cast<UINT>(item->GetIconIndex()));
            ASSERT_NE(icon, nullptr);
            EXPECT_TRUE(Drawn(*icon));
            EXPECT_EQ(item->GetTooltip(), tools[i]->GetName());
            EXPECT_EQ(item->GetCaption(), tools[i]->GetDescription());
            EXPECT_EQ(item->GetItemRect().width(), panel->GetTileWidth());
            if (tools[i]->GetToolID() == CLQGUID(row.tool))
                wanted = item;
        }
        ASSERT_NE(wanted, nullptr);
        // The pane as narrow as the default layout makes it and two tiles high: the tool is below.
        panel->resize(60, 2 * panel->GetItemHeight() + 10);
        QApplication::processEvents();
        auto* bar = panel->findChild<QScrollBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        const int notches = WheelTo(*panel, *wanted);
        ASSERT_GE(notches, 0) << "the wheel brings the tool in";
        EXPECT_GT(notches, 0);
        // A click on the tile arms the tool.
        const QPoint centre = wanted->GetItemRect().center();
        QTest::mouseMove(panel, centre);
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, centre);
        QApplication::processEvents();
        EXPECT_EQ(row.pane->GetCurrentCommandId(), wanted->GetID());
    }
    CGEInputBase* probe = GetGEInputManager().GetActiveInput();
    EXPECT_TRUE(probe && probe->GetInputID() == CLQGUID(GEID_INPUT_CIRCLE_PROFILE)) << "the circle probe";
    CGEProgramBase* program = GetGEProgramLogicManager().GetActiveProgram();
    EXPECT_TRUE(program && program->GetProgramID() == CLQGUID(GEID_MEASURE_CIRCLE)) << "the circle";
    // The armed program's picture heads the Observer without the light green it is drawn on.
    QApplication::processEvents();
    int pictures = 0;
    // The control classes carry no meta-object of their own, so qobject_cast cannot pick them out.
    for (QWidget* child : frame->m_wndObserver.findChildren<QWidget*>()) {
        auto* header = dynamic_cast<CLQSplitStatic*>(child);
        if (!header || header->GetDlgCtrlID() != kObserverHeader)
            continue;
        const QImage shown = header->grab().toImage();
        EXPECT_TRUE(Drawn(shown));
        ++pictures;
        int green = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                green += (shown.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
        EXPECT_EQ(green, 0);
    }
    EXPECT_EQ(pictures, 1);
}

} // namespace
