/*
 * Shared helpers that let the tests work with modal dialogs and message boxes without a user.
 * WhenModal queues a step that runs once the dialog's own event loop turns; inside it the other
 * helpers find controls by id, read them, type and click. The fixture sets up a temporary home and
 * language modules around each test.
 */
#include "UIManagerTestSupport.h"

#include <lquimanager/CLQUIManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;

namespace uimtest {

void UIFolder::SetUp()
{
    lqtest::TestApp();
    m_home = std::make_unique<lqtest::TempHome>();
    // The third language is registered, but no module file is copied for it below.
    ASSERT_TRUE(m_folder.Install({{int(kEnglish), "ENG"}, {int(kKorean), "KOR"}, {int(kNoModule), "NONE"}}));
    for (const char* name : {"ENG", "KOR"})
        fs::copy_file(fs::path(LQ_UIM_MODULES) / ("liblqUIManager " + std::string(name) + ".so"),
                      m_folder.Module(CLQUIManager::GetModuleHandle(), name));
}

void UIFolder::TearDown()
{
    // The manager is global, so a language chosen by one test would carry over to the next.
    LQF_GetUIManager().UpdateLanguage(kEnglish);
    m_home.reset();
}

// The hook keeps a pointer to this object, so the recorder must stay in place while it is set;
// nested recorders have to go in reverse order to restore the right hook.
BoxRecorder::BoxRecorder(int answer)
{
    m_previous = SetMessageBoxHook([this, answer](const MessageBoxRequest& request) {
        boxes.push_back(request);
        return answer;
    });
}

BoxRecorder::~BoxRecorder() { SetMessageBoxHook(m_previous); }

// Null when no modal widget is open or the open one isn't a CDialog.
CDialog* ModalDialog() { return dynamic_cast<CDialog*>(QApplication::activeModalWidget()); }

void WhenModal(std::function<void()> step)
{
    // Call this before the code that opens the dialog, since that call doesn't return until the
    // dialog closes. It fires once, and whatever the step captures by reference must still exist
    // then.
    QTimer::singleShot(0, [step = std::move(step)] {
        ASSERT_NE(ModalDialog(), nullptr);
        step();
    });
}

CString ItemText(CDialog* dialog, int id)
{
    CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
    if (auto* edit = dynamic_cast<CEdit*>(item))
        return edit->GetWindowText();
    // A missing control gives the same empty string as one without text.
    return item ? GetWindowTextString(*item) : CString();
}

void Type(CDialog* dialog, int id, const char* text)
{
    auto* edit = dialog ? dynamic_cast<CEdit*>(dialog->GetDlgItem(id)) : nullptr;
    ASSERT_NE(edit, nullptr) << id;
    ASSERT_NE(edit->GetLineEdit(), nullptr) << id;
    edit->GetLineEdit()->setText(QString::fromUtf8(text));
}

void Click(CDialog* dialog, int id)
{
    auto* button = dialog ? dynamic_cast<CButton*>(dialog->GetDlgItem(id)) : nullptr;
    ASSERT_NE(button, nullptr) << id;
    // Qt's click() does nothing on a disabled button, so check IsEnabled where that matters.
    button->GetButtonWidget()->click();
}

bool IsEnabled(CDialog* dialog, int id)
{
    CWnd* item = dialog ? dialog->GetDlgItem(id) : nullptr;
    // False also when the dialog or the control doesn't exist.
    return item && IsWindowEnabled(*item);
}

} // namespace uimtest
