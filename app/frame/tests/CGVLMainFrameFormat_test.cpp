/*
 * Drives the main frame's text, line and arrow formatting through command ids, update handlers,
 * notifications and real mouse clicks, then checks where each change lands. A change goes either
 * to the selected annotation text boxes or, with nothing selected, to the default style of one of
 * two global property managers; focus on the diagram pane picks the measuring manager, and focus
 * elsewhere the annotation one. Those managers outlive a single test, so the fixture fills them
 * when empty, records their defaults and puts them back at the end. Controls on the format bar
 * change their look when an update handler runs, so tests send an update before they read a
 * caption, icon or colour.
 */
#include <quendalframe/CGVLMainFrameWnd.h>

#include "FrameTestScene.h"

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalpanes/CGVLDiagramWnd.h>
#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEConfig.h>

#include <lquiex/CLQControlStatic.h>

#include <lqui/LQUiColorPopup.h>
#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiControlFontComboBox.h>
#include <lqui/LQUiControlPopupColor.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQImage.h>

#include <mfcwnd/CCmdUI.h>

#include <gdi/DeviceContext.h>
#include <gdi/Text.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using Frame = CGVLMainFrameWnd;

// Counts the measure tool's re-arming.
class CountingFrame : public CGVLMainFrameWnd
{
public:
    // Replaces the base behaviour instead of extending it, so a test sees how often the frame
    // asked for re-arming while no tool is actually re-armed.
    void RearmMeasureTool() override { ++rearms; }
    int rearms = 0;
};

// The defaults of one property manager that the commands change, put back afterwards.
struct SavedDefaults
{
    // Reads the defaults at construction and keeps a reference, not a copy, of the manager. The
    // manager must therefore outlive this object, which holds for the static configuration members
    // passed in.
    explicit SavedDefaults(CLQGraphicObjectPropertyManager& m) : manager(m)
    {
        // A CHARFORMAT2A states its own size, so this is set before the structure is handed to the
        // getter.
        font.cbSize = sizeof(font);
        m.GetDefaultFont(font);
        bold = m.IsDefaultFontBold();
        textAuto = m.IsDefaultTextAuto();
        align = m.GetDefaultTextAlign();
        textColor = m.GetDefaultTextColor();
        lineColor = m.GetDefaultLineColor();
        lineShow = m.IsDefaultLineShow();
        weight = m.GetDefaultLineWeight();
        arrow = m.GetDefaultArrowStyle();
    }
    // Destruction is the restore step. Italic has no field of its own here, so a test that changes
    // it must put it back itself.
    ~SavedDefaults()
    {
        manager.SetDefaultFont(font);
        manager.SetDefaultFontBold(bold);
        manager.SetDefaultTextAuto(textAuto);
        manager.SetDefaultTextAlign(align);
        manager.SetDefaultTextColor(textColor);
        manager.SetDefaultLineColor(lineColor);
        manager.SetDefaultLineShow(lineShow);
        manager.SetDefaultLineWeight(weight);
        manager.SetDefaultArrowStyle(arrow);
    }
    CLQGraphicObjectPropertyManager& manager;
    CHARFORMAT2A font{};
    int bold, textAuto, lineShow;
    LQAlignStyle align;
    Gdiplus::Color textColor, lineColor;
    float weight;
    LQArrowStyle arrow;
};

class FormatTest : public FrameTestScene
{
protected:
    // Prepares each manager in the order of Managers(), so that index i means the same manager in
    // m_filled and m_saved.
    void SetUp() override
    {
        FrameTestScene::SetUp();
        // The styles the configurations would have read.
        for (CLQGraphicObjectPropertyManager* manager : Managers()) {
            // Emptiness is recorded before anything is added. TearDown relies on it to empty just
            // those managers that were filled here and to leave others their styles.
            m_filled.push_back(manager->GetProperties().GetSize() == 0);
            if (m_filled.back())
                manager->Initialize();
            // The annotation styles come from the program's configuration only.
            if (manager->GetProperties().GetSize() == 0)
                for (const GUID& kind :
                     {LQGUID_GRAPHIC_LINE, LQGUID_GRAPHIC_RECTANGLE, LQGUID_GRAPHIC_TEXTBOX})
                    manager->GetProperties().Add(manager->CreateProperty(CLQGUID(kind)));
            // Taken after the styles exist, so the record describes the manager as the test body
            // will find it.
            m_saved.push_back(std::make_unique<SavedDefaults>(*manager));
        }
    }
    // The order matters: the scene goes first while the managers still hold their styles, then the
    // defaults are restored, and the removal of added styles comes last. Removing them earlier
    // would have the restore write to an emptied manager.
    void TearDown() override
    {
        // A test's hook captures that test's local variables by reference, and they are gone by
        // now, so it must not stay installed.
        LQUiColorPopup::SetColorDialogHook({});
        FrameTestScene::TearDown();
        // Destroys the SavedDefaults objects, which writes the recorded values back.
        m_saved.clear();
        for (std::size_t i = 0; i < m_filled.size(); ++i)
            if (m_filled[i])
                Managers()[i]->RemoveAll();
    }
    static std::vector<CLQGraphicObjectPropertyManager*> Managers()
    {
        // Builds a new vector on each call but with the same pointers in the same order, which is
        // what makes indexing by position in TearDown valid.
        return {&CGVLConfig::AnnotationProperty, &CGEConfig::MeasureObjectProperty};
    }
    // Like the scene's own frame, but of the counting type. The frame belongs to m_frame, so the
    // returned reference is good only while m_frame holds it.
    CountingFrame& MakeCountingFrame()
    {
        auto frame = std::make_unique<CountingFrame>();
        // Taken before the move, because the local pointer is empty afterwards and the caller
        // needs the derived type to read rearms.
        CountingFrame* made = frame.get();
        m_frame = std::move(frame);
        // An EXPECT and not an ASSERT, since the fatal form needs a function that returns void.
        EXPECT_TRUE(m_frame->LoadFrame(Frame::kResourceId));
        return *made;
    }
    // Opens a child frame with a 200 by 150 gray image and returns its window. A failure is
    // recorded and gives null, so callers that use the window assert on it first.
    static CGVLImageWnd* ImageWindow(Frame& frame)
    {
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
        CGVLImageWnd* window = child ? child->GetContainer().GetActiveImageWnd() : nullptr;
        EXPECT_NE(window, nullptr);
        if (window) {
            CLQImage image;
            image.Create(LQCM_GRAY8, 200, 150, 1);
            window->SetImage(image);
        }
        return window;
    }
    // Builds a text box by hand and adds it unselected by any call here. Its look comes from the
    // default style at this moment, so a test sets the defaults it needs before calling.
    static CLQGraphicObjectBase* AddTextBox(CGVLImageWnd& window)
    {
        CLQGraphicObjectManager* annotations = window.GetAnnotationManager();
        CLQGraphicObjectBase* object = annotations->CreateObject(CLQGUID(LQGUID_GRAPHIC_TEXTBOX));
        EXPECT_NE(object, nullptr);
        if (!object)
            return nullptr;
        // Select() names objects by id, so two boxes in one test need different ones.
        CLQGUID id;
        id.Create();
        object->SetID(id);
        // Opposite corners of a box 50 wide and 30 high, well inside the 200 by 150 image.
        object->GetPointArray().Add(LQPointF(10, 10));
        object->GetPointArray().Add(LQPointF(60, 40));
        // As drawing one does: the text box takes the default style.
        CLQGraphicObjectBaseProperty* style =
            annotations->GetObjectDefaultProperty(CLQGUID(LQGUID_GRAPHIC_TEXTBOX));
        EXPECT_NE(style, nullptr);
        if (style)
            object->SetObjectProperty(style);
        // Handed to the manager only once id, points and style are in place.
        annotations->AddObject(object);
        return object;
    }
    // The selection in this order (the last one is the last selected).
    static void Select(CGVLImageWnd& window, std::initializer_list<CLQGraphicObjectBase*> objects)
    {
        CLQGUIDArray ids;
        for (CLQGraphicObjectBase* object : objects)
            ids.Add(object->GetID());
        // Clearing first makes the result exactly the given list, with nothing left from an
        // earlier selection. An empty list thus means no selection.
        window.GetAnnotationManager()->UnSelectObjects();
        if (ids.GetSize())
            window.GetAnnotationManager()->SelectObjects(ids);
    }
    // Sets the focus that decides the formatting target. With a null window the frame is activated
    // and no focus is moved.
    static void Focus(Frame& frame, CWnd* window)
    {
        frame.activateWindow();
        // Qt gives keyboard focus to a widget only inside the active window, so the frame is made
        // active explicitly before SetFocus.
        QApplication::setActiveWindow(&frame);
        if (window) {
            window->setFocusPolicy(Qt::StrongFocus);
            window->SetFocus();
        }
        // Lets pending activation and focus events arrive before the caller asks the frame for its
        // target.
        QCoreApplication::processEvents();
    }
    // Asks the frame for a command's state. Without other the request stands for a menu item;
    // passing the format bar makes it a request for the control on that bar, which the font size
    // test depends on.
    static UpdateResult Update(Frame& frame, UINT id, CWnd* other = nullptr)
    {
        return RunUpdateHandler(frame, id, other);
    }
    static void Run(Frame& frame, UINT id) { frame.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // Sends a notification the way MFC routes one: the code in the low word, WM_NOTIFY in the high
    // word, and the header and result behind an AFX_NOTIFY. The result starts at 0, so a returned
    // 1 shows that a handler set it.
    static LRESULT Notify(Frame& frame, UINT id, UINT code, NMHDR* header)
    {
        LRESULT result = 0;
        AFX_NOTIFY notify{&result, header};
        frame.OnCmdMsg(id, static_cast<int>(MAKELONG(code, WM_NOTIFY)), &notify, nullptr);
        return result;
    }
    // Finds a control by id on the bar itself or inside one of its popups. The first match ends
    // the search, so the answer is null when the bar or id is missing and also when the match is
    // not a T.
    template <class T> static T* OnFormatBar(Frame& frame, UINT id)
    {
        for (int i = 0; frame.m_pFormatBar && i < frame.m_pFormatBar->GetControlCount(); ++i) {
            LQUiControl* control = frame.m_pFormatBar->GetControl(i);
            if (control->GetID() == id)
                return dynamic_cast<T*>(control);
            if (LQUiControl* nested = control->FindPopupControl(id))
                return dynamic_cast<T*>(nested);
        }
        return nullptr;
    }

    // Entry i tells whether SetUp filled Managers()[i].
    std::vector<bool> m_filled;
    // Held by pointer because a growing vector may copy and destroy its elements, and destroying a
    // SavedDefaults writes to the manager.
    std::vector<std::unique_ptr<SavedDefaults>> m_saved;
};

TEST_F(FormatTest, BoldMakesAMixedSelectionUniformOrInvertsTheDefault)
{
    Frame& frame = MakeFrame();
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    // Both boxes take the default when they are added, so it must be plain before that for the
    // selection to become mixed.
    CGVLConfig::AnnotationProperty.SetDefaultFontBold(0);
    CLQGraphicObjectBase* first = AddTextBox(*image);
    CLQGraphicObjectBase* second = AddTextBox(*image);
    ASSERT_TRUE(first && second);
    Select(*image, {second});
    ASSERT_TRUE(image->SetSelectionFontBold(TRUE));
    // The first box is plain and the second, selected last, is bold. The command shows as checked,
    // so running it writes the opposite, not bold, to both.
    Select(*image, {first, second});
    EXPECT_EQ(Update(frame, Frame::kBoldCommand).checked, 1);
    Run(frame, Frame::kBoldCommand);
    for (CLQGraphicObjectBase* object : {first, second}) {
        Select(*image, {object});
        // Starts at the value the test rejects, so a getter that wrote nothing could not pass.
        BOOL bold = TRUE;
        ASSERT_TRUE(image->GetSelectionFontBold(&bold));
        EXPECT_FALSE(bold);
    }
    // With a selection the command changes the objects and leaves the default alone.
    EXPECT_EQ(CGVLConfig::AnnotationProperty.IsDefaultFontBold(), 0);

    // Nothing selected: the default flips, and the next text box takes it.
    Select(*image, {});
    Run(frame, Frame::kBoldCommand);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.IsDefaultFontBold(), 1);
    EXPECT_EQ(Update(frame, Frame::kBoldCommand).checked, 1);
    CLQGraphicObjectBase* next = AddTextBox(*image);
    Select(*image, {next});
    BOOL bold = FALSE;
    ASSERT_TRUE(image->GetSelectionFontBold(&bold));
    EXPECT_TRUE(bold);
}

// With the diagram as target, a line colour change re-arms the measure tool and a font change does
// not. A line change made on the annotations does not either, so the count ends at 1.
TEST_F(FormatTest, TheDiagramTargetChangesTheEngineDefaultsAndRearmsForLineStylesOnly)
{
    CountingFrame& frame = MakeCountingFrame();
    ImageWindow(frame);
    Focus(frame, frame.m_pDiagramWnd);
    ASSERT_TRUE(frame.IsDiagramTarget());
    Update(frame, Frame::kFormatModeCommand);
    EXPECT_EQ(frame.m_pFormatModeControl->GetCaption(), "Diagram");

    auto* popup = OnFormatBar<LQUiControlPopupColor>(frame, Frame::kLineColorPopup);
    ASSERT_NE(popup, nullptr);
    // The popup's command carries no colour of its own; it applies the one the popup holds, so
    // that is set first.
    popup->SetColor(RGB(10, 20, 30));
    // Kept from before the command to prove that the other manager is untouched.
    const Gdiplus::Color annotationLine = CGVLConfig::AnnotationProperty.GetDefaultLineColor();
    Run(frame, Frame::kLineColorPopup);
    EXPECT_EQ(CGEConfig::MeasureObjectProperty.GetDefaultLineColor().ToCOLORREF(), RGB(10, 20, 30));
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultLineColor().GetValue(), annotationLine.GetValue());
    EXPECT_EQ(frame.rearms, 1);

    LQUINMCHARFORMAT font;
    font.cf.cbSize = sizeof(font.cf);
    // The mask declares which members are valid, here just the face name, so the rest of the
    // structure is not meant to be applied.
    font.cf.dwMask = CFM_FACE;
    std::strcpy(font.cf.szFaceName, "Liberation Serif");
    EXPECT_EQ(Notify(frame, Frame::kFontCommand, Frame::kSetFormatNotify, &font.hdr), 1);
    CHARFORMAT2A current{};
    current.cbSize = sizeof(current);
    CGEConfig::MeasureObjectProperty.GetDefaultFont(current);
    EXPECT_STREQ(current.szFaceName, "Liberation Serif");
    EXPECT_EQ(frame.rearms, 1);

    // Back on the image: the annotations' mode and defaults.
    Focus(frame, GetActiveImageWnd());
    Update(frame, Frame::kFormatModeCommand);
    EXPECT_EQ(frame.m_pFormatModeControl->GetCaption(), "Annotation");
    Run(frame, Frame::kNoLineCommand);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.IsDefaultLineShow(), 0);
    EXPECT_EQ(frame.rearms, 1);
}

TEST_F(FormatTest, ArrowControlsFollowTheFocus)
{
    Frame& frame = MakeFrame();
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    // The value joins two halves: 0x1 matches the first begin item and 0x20000 the second end
    // item, which the checks further down confirm.
    CGVLConfig::AnnotationProperty.SetDefaultArrowStyle(static_cast<LQArrowStyle>(0x20001));
    struct
    {
        const char* name;
        CWnd* focus;
        int enabled;
    } const cases[] = {
        {"image", image, 1},
        {"diagram", frame.m_pDiagramWnd, 0},
        {"observer", &frame.m_wndObserver, 0},
    };
    for (const auto& c : cases) {
        Focus(frame, c.focus);
        // Both popup faces and one item from each popup, since faces and items have their own ids.
        for (UINT id : {Frame::kBeginArrowPopup, Frame::kEndArrowPopup, Frame::kFirstBeginArrowCommand,
                        Frame::kFirstEndArrowCommand + 1})
            EXPECT_EQ(Update(frame, id).enabled, c.enabled) << c.name << " " << id;
    }
    // Another pane focused: the other formatting still works on the annotations.
    Focus(frame, &frame.m_wndObserver);
    EXPECT_FALSE(frame.IsDiagramTarget());
    Run(frame, Frame::kItalicCommand);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.IsDefaultFontItalic(), 1);
    // Put back by hand, as SavedDefaults does not record the italic flag.
    CGVLConfig::AnnotationProperty.SetDefaultFontItalic(0);

    // With the image focused the items show the default's caps.
    Focus(frame, image);
    EXPECT_EQ(Update(frame, Frame::kFirstBeginArrowCommand).checked, 1);
    EXPECT_EQ(Update(frame, Frame::kFirstBeginArrowCommand + 1).checked, 0);
    EXPECT_EQ(Update(frame, Frame::kFirstEndArrowCommand + 1).checked, 1);

    // End cap 0x40000 chosen, then the Begin face: the end cap with the begin popup's own.
    Run(frame, Frame::kFirstEndArrowCommand + 2);
    Run(frame, Frame::kBeginArrowPopup);
    // From 0x20001 the end item replaces the upper half, giving 0x40001. The begin face then
    // writes 0x1 to the lower half and must keep the 0x40000.
    EXPECT_EQ(static_cast<UINT>(CGVLConfig::AnnotationProperty.GetDefaultArrowStyle()), 0x40001u);
}

TEST_F(FormatTest, AlignmentIconsAndChecks)
{
    // The low three bits (1, 2, 4) choose the column and 0x08, 0x20 or 0x10 the row, so 0x14 is
    // 0x10 + 0x04 and gives 1348. A value lacking either part falls back to 1344. In 0x29 both
    // 0x20 and 0x08 are set and 0x08 wins, giving 1340 as 0x09 does.
    struct
    {
        int align;
        UINT icon;
    } const icons[] = {{0x09, 1340}, {0x0A, 1341}, {0x0C, 1342}, {0x21, 1343}, {0x22, 1344},
                       {0x24, 1345}, {0x11, 1346}, {0x12, 1347}, {0x14, 1348}, {0x02, 1344},
                       {0x10, 1344}, {0x00, 1344}, {0x29, 1340}};
    for (const auto& c : icons)
        EXPECT_EQ(Frame::AlignmentIcon(static_cast<LQAlignStyle>(c.align)), c.icon) << c.align;
    // Alignment commands share their numbers with their icons, so going from command to alignment
    // to icon must return the same id.
    for (UINT id = Frame::kFirstAlignCommand; id <= Frame::kLastAlignCommand; ++id)
        EXPECT_EQ(Frame::AlignmentIcon(Frame::AlignmentOfCommand(id)), id);

    Frame& frame = MakeFrame();
    LQUiControl* alignText = OnFormatBar<LQUiControl>(frame, Frame::kAlignTextCommand);
    ASSERT_NE(alignText, nullptr);
    // 0x02 has no vertical bit: Align Center's icon, and no command checked.
    CGVLConfig::AnnotationProperty.SetDefaultTextAlign(static_cast<LQAlignStyle>(0x02));
    Update(frame, Frame::kAlignTextCommand);
    EXPECT_EQ(alignText->GetIconId(), Frame::kAlignCenterCommand);
    for (UINT id = Frame::kFirstAlignCommand; id <= Frame::kLastAlignCommand; ++id)
        EXPECT_EQ(Update(frame, id).checked, 0) << id;

    // A text box aligned bottom-right shows that icon; the face applies it to every selected text box.
    CGVLImageWnd* image = ImageWindow(frame);
    ASSERT_NE(image, nullptr);
    CLQGraphicObjectBase* first = AddTextBox(*image);
    CLQGraphicObjectBase* second = AddTextBox(*image);
    Select(*image, {second});
    // Only the second box is selected, so the first keeps the 0x02 it took from the default.
    Run(frame, 1348);
    Select(*image, {first, second});
    Update(frame, Frame::kAlignTextCommand);
    // The second box was selected last and its alignment is the one shown, although the first
    // still has 0x02.
    EXPECT_EQ(alignText->GetIconId(), 1348u);
    EXPECT_EQ(Update(frame, 1348).checked, 1);
    EXPECT_EQ(Update(frame, 1347).checked, 0);
    Run(frame, Frame::kAlignTextCommand);
    Select(*image, {first});
    LQAlignStyle align{};
    ASSERT_TRUE(image->GetSelectionTextAlign(&align));
    // The first box had 0x02 and now has the second's 0x14, so the face reached the whole
    // selection, while the default stays at 0x02.
    EXPECT_EQ(align, 0x14);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultTextAlign(), 0x02);
}

TEST_F(FormatTest, LineWeightItemsCheckExactWeightsOnly)
{
    Frame& frame = MakeFrame();
    // Returns all checked weight items, so comparing the whole list also catches an item that is
    // checked in addition to the right one.
    const auto checked = [&frame] {
        std::vector<UINT> ids;
        for (UINT id = Frame::kFirstLineWeightCommand; id <= Frame::kLastLineWeightCommand; ++id)
            if (Update(frame, id).checked == 1)
                ids.push_back(id);
        return ids;
    };
    // Lies between the 1.0 of item 1305 and the 2.0 of item 1306, so neither may be checked by
    // rounding. These values are exact in binary floating point, which makes equality comparisons
    // reliable.
    CGVLConfig::AnnotationProperty.SetDefaultLineWeight(1.5f);
    EXPECT_TRUE(checked().empty());
    Run(frame, 1306);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultLineWeight(), 2.0f);
    EXPECT_EQ(checked(), std::vector<UINT>{1306});
    // The face applies the popup's own weight, 1.0.
    Run(frame, Frame::kLineWeightPopup);
    EXPECT_EQ(checked(), std::vector<UINT>{1305});
}

TEST_F(FormatTest, ColoursFromSelectorAndDialog)
{
    Frame& frame = MakeFrame();
    auto* popup = OnFormatBar<LQUiControlPopupColor>(frame, Frame::kTextColorPopup);
    auto* selector = OnFormatBar<LQUiControlColorSelector>(frame, Frame::kTextColorSelector);
    ASSERT_TRUE(popup && selector);

    // The selector's choice becomes the popup's colour and the default text colour.
    selector->SetColor(RGB(200, 0, 0));
    LQUINMCONTROL notify;
    // The handler reads the colour from the control named here, not from the message.
    notify.pControl = selector;
    EXPECT_EQ(Notify(frame, Frame::kTextColorSelector, LQUI_CBN_EXECUTE, &notify.hdr), 1);
    EXPECT_EQ(popup->GetColor(), RGB(200, 0, 0));
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultTextColor().ToCOLORREF(), RGB(200, 0, 0));
    // Without a selector only the result is set.
    LQUINMCONTROL empty;
    EXPECT_EQ(Notify(frame, Frame::kTextColorSelector, LQUI_CBN_EXECUTE, &empty.hdr), 1);

    // The dialog opens with the current colour; a cancel changes nothing, a choice applies.
    COLORREF opened = 0;
    DWORD style = 0;
    BOOL confirm = FALSE;
    // Stands in for the modal dialog, which would block the test. It writes blue even when it
    // reports a cancel, so the first run proves that the frame heeds the return value and not just
    // the colour. Because confirm is captured by reference, the same hook later accepts.
    LQUiColorPopup::SetColorDialogHook([&](COLORREF current, DWORD s, COLORREF* chosen) {
        opened = current;
        style = s;
        *chosen = RGB(0, 0, 255);
        return confirm;
    });
    Run(frame, Frame::kMoreTextColorsCommand);
    EXPECT_EQ(opened, RGB(200, 0, 0));
    EXPECT_EQ(style, Frame::kColorDialogStyle);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultTextColor().ToCOLORREF(), RGB(200, 0, 0));
    confirm = TRUE;
    Run(frame, Frame::kMoreTextColorsCommand);
    EXPECT_EQ(popup->GetColor(), RGB(0, 0, 255));
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultTextColor().ToCOLORREF(), RGB(0, 0, 255));

    // The line selector shows no colour while the line is hidden.
    CGVLConfig::AnnotationProperty.SetDefaultLineShow(0);
    // The selector gets its colour from the update handler, so hiding the line shows there only
    // after this call.
    Update(frame, Frame::kLineColorSelector);
    EXPECT_EQ(OnFormatBar<LQUiControlColorSelector>(frame, Frame::kLineColorSelector)->GetColor(),
              LQUiControlColorSelector::kNoColor);
    EXPECT_EQ(Update(frame, Frame::kNoLineCommand).checked, 1);
}

TEST_F(FormatTest, AutomaticTextSetsTheDefaultFlag)
{
    Frame& frame = MakeFrame();
    // Starts from off, so that both the flag and the check mark can be seen to change.
    CGVLConfig::AnnotationProperty.SetDefaultTextAuto(0);
    EXPECT_EQ(Update(frame, Frame::kAutomaticTextCommand).checked, 0);
    Run(frame, Frame::kAutomaticTextCommand);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.IsDefaultTextAuto(), 1);
    EXPECT_EQ(Update(frame, Frame::kAutomaticTextCommand).checked, 1);
}

TEST_F(FormatTest, FontSizeComboAndItsNotifications)
{
    Frame& frame = MakeFrame();
    auto* size = OnFormatBar<LQUiControlSizeComboBox>(frame, Frame::kFontSizeCommand);
    ASSERT_NE(size, nullptr);
    LQUINMCHARFORMAT set;
    set.cf.cbSize = sizeof(set.cf);
    set.cf.dwMask = CFM_SIZE;
    // Heights are in twips, 20 to a point, so 240 is 12 points.
    set.cf.yHeight = 240;
    EXPECT_EQ(Notify(frame, Frame::kFontSizeCommand, Frame::kSetFormatNotify, &set.hdr), 1);
    LQUINMCHARFORMAT get;
    get.hdr.code = Frame::kGetFormatNotify;
    EXPECT_EQ(Notify(frame, Frame::kFontSizeCommand, Frame::kGetFormatNotify, &get.hdr), 1);
    EXPECT_EQ(get.cf.yHeight, 240);
    // On the bar the combo shows 12 points.
    EXPECT_EQ(Update(frame, Frame::kFontSizeCommand, frame.m_pFormatBar).enabled, 1);
    EXPECT_EQ(size->GetEditText(), "12");
    EXPECT_EQ(size->GetTwipSize(), 240);
    // A menu item is only enabled: the combo keeps what it shows.
    size->SetTwipSize(-1);
    EXPECT_EQ(Update(frame, Frame::kFontSizeCommand).enabled, 1);
    EXPECT_TRUE(size->GetEditText().IsEmpty());
    EXPECT_EQ(size->GetTwipSize(), -1);
}

TEST_F(FormatTest, ClickingTheFormatBarRunsTheCommandAndUpdatesTheBar)
{
    Frame& frame = MakeFrame();
    frame.show();
    LQUiToolBar* bar = frame.m_pFormatBar;
    ASSERT_NE(bar, nullptr);
    bar->SetVisible(TRUE);
    // Control rectangles come from the layout, which must exist before the click position is read.
    bar->RecalcLayout();
    LQUiControl* bold = OnFormatBar<LQUiControl>(frame, Frame::kBoldCommand);
    ASSERT_NE(bold, nullptr);
    CGVLConfig::AnnotationProperty.SetDefaultFontBold(0);
    const CRect rect = bold->GetRect();
    // The centre of an empty rectangle would not hit the button, so the test stops here instead of
    // failing misleadingly later.
    ASSERT_FALSE(rect.IsRectEmpty());
    // One click covers the whole chain: the bar finds the control, the frame runs the command, and
    // the bar then updates itself, which is why the button is already checked below.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(rect.CenterPoint().x, rect.CenterPoint().y));
    EXPECT_EQ(CGVLConfig::AnnotationProperty.IsDefaultFontBold(), 1);
    EXPECT_TRUE(bold->GetChecked());
    // The bar's update also gave the label its caption.
    EXPECT_EQ(frame.m_pFormatModeControl->GetCaption(), "Annotation");
    // A disabled control runs nothing.
    bold->SetEnabled(FALSE);
    bar->ExecuteControl(bold);
    EXPECT_EQ(CGVLConfig::AnnotationProperty.IsDefaultFontBold(), 1);
}

TEST_F(FormatTest, ChoicesFromTheFormatBarsPopupsAndCombosApply)
{
    Frame& frame = MakeFrame();
    frame.show();
    LQUiToolBar* bar = frame.m_pFormatBar;
    ASSERT_NE(bar, nullptr);
    bar->SetVisible(TRUE);
    bar->UpdateControls(&frame);
    // Deletions that Qt defers normally wait for the event loop, which does not run between these
    // steps, so they are carried out at once and a closed popup is really gone before the next
    // check.
    const auto click = [](QWidget* widget, CPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(at.x, at.y));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // The mode label is as wide as its caption.
    HDC measure = CreateCompatibleDC(nullptr);
    const CString mode = frame.m_pFormatModeControl->GetCaption();
    SIZE text{0, 0};
    GetTextExtentPoint32A(measure, mode, mode.GetLength(), &text);
    DeleteDC(measure);
    // At least as wide, not equal, which leaves room for margins around the text.
    EXPECT_GE(frame.m_pFormatModeControl->GetRect().Width(), text.cx);

    // A colour picked from the text colour's grid becomes the popup's colour and the default.
    auto* popup = OnFormatBar<LQUiControlPopupColor>(frame, Frame::kTextColorPopup);
    auto* selector = OnFormatBar<LQUiControlColorSelector>(frame, Frame::kTextColorSelector);
    ASSERT_TRUE(popup && selector);
    CGVLConfig::AnnotationProperty.SetDefaultTextColor(RGB(0, 0, 0));
    // The arrow opens the popup, whereas a click on the face would apply the current colour.
    click(bar, popup->GetDropArrowRect().CenterPoint());
    QWidget* open = bar->GetPopup();
    ASSERT_NE(open, nullptr);
    int red = 0;
    // Searches by colour so the test does not depend on the grid's order. It relies on pure red
    // being one of the cells.
    while (LQUiControlColorSelector::GetCellColor(red) != RGB(255, 0, 0))
        ++red;
    // The cell's rectangle is used in the popup window's coordinates, so the click goes to that
    // window and not to the bar.
    click(open, selector->GetCellRect(red).CenterPoint());
    EXPECT_EQ(bar->GetPopup(), nullptr);
    EXPECT_EQ(popup->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(CGVLConfig::AnnotationProperty.GetDefaultTextColor().ToCOLORREF(), RGB(255, 0, 0));

    // A size chosen from the size combo becomes the default size.
    auto* size = OnFormatBar<LQUiControlSizeComboBox>(frame, Frame::kFontSizeCommand);
    ASSERT_NE(size, nullptr);
    bar->SelectComboEntry(size, size->FindStringExact("14"), "14");
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    CGVLConfig::AnnotationProperty.GetDefaultFontSize(format);
    // 14 points times 20 twips is 280.
    EXPECT_EQ(format.yHeight, 280);
    EXPECT_EQ(size->GetEditText(), "14");
}

} // namespace
