/*
 * Follows a message from a library through LQF_GetMSGReceiver to the user interface: the library
 * number and the message decide the route, a string id or a text becomes a box, and the button
 * chosen comes back as the result. The fixture registers the interface's receiver and sets the
 * default caption before each test. A BoxRecorder catches the plain boxes and gives a chosen
 * answer, while the styled box really opens and is ended from WhenModal. Ids are resolved in the
 * language last set through CLQUIManager.
 */
#include <lquimanager/CLQMSGReceiverUI.h>

#include <lquimanager/CLQUIManager.h>

#include "UIManagerTestSupport.h"

#include <lquiex/CLQResourceManager.h>
#include <lquiex/LQMessageBox.h>

#include <lqui/LQUiResourceManager.h>

#include <lqbase/CLQMSGReceiver.h>
#include <lqbase/CLQMessageBoxEx.h>

#include <lqstagemanager/CLQSerialStageBase.h>
#include <lqstagemanager/LQStageTypes.h>

#include <mfcwnd/WindowFunctions.h>

#include <gtest/gtest.h>

namespace {

// The expected texts are written out here rather than loaded, so that a wrong or changed resource
// shows as a failure.
constexpr const char* kStageEnglish =
    "Stage serial port connection error. Please check the stage's serial port.";
constexpr const char* kStageKorean =
    "스테이지 시리얼 포트 연결 오류입니다. 스테이지의 시리얼 포트를 확인하십시오.";

// A serial stage whose port never opens: its library asks for its error box.
class PortlessStage : public CLQSerialStageBase
{
public:
    void ProcessLine(const CString&) override {}
    void ProcessToken(const CString&) override {}
    int SetPos(double, LQSAxisType) override { return 0; }
    int CheckPos(LQSAxisType) override { return 0; }
};

// lParam carries the box type; the default 0 is MB_OK.
LRESULT Send(LQLibraryName library, UINT message, WPARAM wParam, LPARAM lParam = 0)
{
    return LQF_GetMSGReceiver().SendMessage(library, message, wParam, lParam);
}

class MessageRouting : public uimtest::UIFolder
{
protected:
    void SetUp() override
    {
        uimtest::UIFolder::SetUp();
        LQF_GetMSGReceiverUI().Register();
        CLQMessageBoxEx::SetCaption("Quendal");
    }
    void TearDown() override
    {
        // The caption is set on the class and not on a box, so it is emptied here lest later tests
        // inherit it.
        CLQMessageBoxEx::SetCaption("");
        uimtest::UIFolder::TearDown();
    }
};

} // namespace

TEST_F(MessageRouting, AStringIdShowsTheCurrentLanguageAndAFailedSwitchKeepsIt)
{
    // A box with only an OK button cannot answer IDRETRY, so that result proves the recorder's
    // answer travels back through Send.
    uimtest::BoxRecorder recorder(IDRETRY);
    CLQUIManager& ui = LQF_GetUIManager();
    // Each step starts from the language the one before left. The third and fourth fail while
    // Korean is loaded, so Korean stays; the last shows that switching still works after two
    // failures.
    const struct
    {
        UINT switchTo;
        UINT language;
        const char* text;
    } steps[] = {
        {uimtest::kEnglish, uimtest::kEnglish, kStageEnglish},
        {uimtest::kKorean, uimtest::kKorean, kStageKorean},
        {uimtest::kNoModule, uimtest::kKorean, kStageKorean}, // no module: the previous language stays
        {0x77, uimtest::kKorean, kStageKorean},               // not in the language list
        {uimtest::kEnglish, uimtest::kEnglish, kStageEnglish},
    };
    for (const auto& step : steps) {
        ui.UpdateLanguage(step.switchTo);
        EXPECT_EQ(ui.GetLanguage(), step.language) << step.switchTo;
        // The kit's texts come from the same module.
        auto* kit = dynamic_cast<CLQResourceManager*>(&LQUiGetResourceManager());
        ASSERT_NE(kit, nullptr);
        // Both must use one module, or the kit would show its texts in another language than the
        // manager's.
        EXPECT_EQ(kit->GetInstance(), ui.GetResourceLibrary()) << step.switchTo;
        recorder.boxes.clear();
        // What the stage library sends when its port does not open.
        EXPECT_EQ(Send(LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, IDS_LQSTAGE_PORT_ERROR, MB_ICONEXCLAMATION),
                  IDRETRY);
        ASSERT_EQ(recorder.boxes.size(), 1u) << step.switchTo;
        EXPECT_EQ(recorder.boxes[0].text, step.text) << step.switchTo;
        EXPECT_EQ(recorder.boxes[0].caption, "Quendal") << "an empty caption gives the default one";
        // The sender passed only the icon; MB_SYSTEMMODAL is added on the way.
        EXPECT_EQ(recorder.boxes[0].type, MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
    }
}

TEST_F(MessageRouting, TheStageLibrarysPortFailureShowsItsTextInTheCurrentLanguage)
{
    uimtest::BoxRecorder recorder;
    LQF_GetUIManager().UpdateLanguage(uimtest::kKorean);
    PortlessStage stage;
    // The test relies on the machine having no such port: SerialOpen then fails and the stage
    // library itself sends the message.
    stage.GetConnectInfo().SetCOMPort("COM201");
    EXPECT_EQ(stage.SerialOpen(), 0);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, kStageKorean);
    stage.Release();
}

TEST_F(MessageRouting, TheHardnessTestersTextsAreThisLibrarysToo)
{
    uimtest::BoxRecorder recorder;
    LQF_GetUIManager().UpdateLanguage(uimtest::kKorean);
    Send(LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, 17025);
    Send(LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, 17026);
    ASSERT_EQ(recorder.boxes.size(), 2u);
    EXPECT_EQ(recorder.boxes[0].text, "시리얼 포트 연결 오류입니다. 시리얼 포트를 확인하십시오.");
    EXPECT_EQ(recorder.boxes[1].text, "응답 오류입니다. 시리얼 포트를 확인하십시오.");
}

TEST_F(MessageRouting, LocalInfoComesFromTheCurrentResources)
{
    const struct
    {
        UINT language;
        DWORD id;
        const char* locale;
    } cases[] = {{uimtest::kEnglish, 0x10009, "English.1252"}, {uimtest::kKorean, 0x10012, "Korean.949"}};
    for (const auto& c : cases) {
        LQF_GetUIManager().UpdateLanguage(c.language);
        DWORD id = 0;
        CString locale;
        // Starts at -1, so that the 0 expected below must have been written by the call.
        int flag = -1;
        LQF_GetUIManager().GetLocalInfo(id, locale, flag);
        EXPECT_EQ(id, c.id) << c.language;
        EXPECT_EQ(locale, c.locale) << c.language;
        EXPECT_EQ(flag, 0) << c.language;
    }
}

TEST_F(MessageRouting, EachLibraryNumberAndMessageGoesWhereItBelongs)
{
    const char* text = "A text of the sender, longer than any string id";
    // wParam holds either a string id or a pointer to text. Only LQLIB_MESSAGEBOX with the show
    // message opens a box; LQLIB_REPORT answers 1 without one, and the remaining rows answer 0.
    const struct
    {
        LQLibraryName library;
        UINT message;
        WPARAM wParam;
        LRESULT result;
        size_t boxes;
    } cases[] = {
        {LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, reinterpret_cast<WPARAM>(text), IDYES, 1},
        {LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX, 0, IDYES, 1}, // no text: an empty box, no crash
        {LQLIB_MESSAGEBOX, 4099, reinterpret_cast<WPARAM>(text), 0, 0},
        {LQLIB_BASE, LQMSG_SHOW_MESSAGEBOX, reinterpret_cast<WPARAM>(text), 0, 0},
        {LQLIB_REPORT, LQMSG_SHOW_MESSAGEBOX, reinterpret_cast<WPARAM>(text), 1, 0},
        {5, LQMSG_SHOW_MESSAGEBOX, IDS_LQSTAGE_PORT_ERROR, 0, 0},
        {-1, LQMSG_SHOW_MESSAGEBOX, IDS_LQSTAGE_PORT_ERROR, 0, 0},
    };
    for (const auto& c : cases) {
        // IDYES is 6, so a recorder's answer cannot be mistaken for the 0 or 1 of the other
        // routes.
        uimtest::BoxRecorder recorder(IDYES);
        EXPECT_EQ(Send(c.library, c.message, c.wParam, MB_YESNO), c.result) << c.library << " " << c.message;
        EXPECT_EQ(recorder.boxes.size(), c.boxes) << c.library << " " << c.message;
        if (c.boxes && c.wParam) {
            EXPECT_EQ(recorder.boxes[0].text, text);
        }
    }
}

TEST_F(MessageRouting, TheStyledBoxShowsTheTextWithTheDefaultCaptionAndAnswersItsButton)
{
    LQF_GetUIManager().UpdateLanguage(uimtest::kKorean);
    CString shown;
    CString caption;
    // Set up before Send, which blocks until the box ends. The texts are read while the window
    // still exists, and the IDNO given to EndDialog becomes Send's result.
    uimtest::WhenModal([&] {
        CDialog* box = uimtest::ModalDialog();
        shown = GetWindowTextString(::GetDlgItem(box->m_hWnd, LQMB_ID_MESSAGE));
        caption = GetWindowTextString(box->m_hWnd);
        box->EndDialog(IDNO);
    });
    EXPECT_EQ(Send(LQLIB_MESSAGEBOX, LQMSG_SHOW_STYLED_MESSAGEBOX, 17026, MB_YESNO | LQMB_SILENT), IDNO);
    EXPECT_EQ(shown, "응답 오류입니다. 시리얼 포트를 확인하십시오.");
    EXPECT_EQ(caption, "Quendal");
}
