#pragma once
// What the UI manager's tests share: a program folder with the library's English and Korean language
// modules, a recorder of plain message boxes, and steps run inside a modal loop.

#include <lquimanager/CLQUIClock.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TempHome.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace uimtest {

constexpr UINT kEnglish = 9;
constexpr UINT kKorean = 0x12;
// A language of the language list without a module of the UI manager.
constexpr UINT kNoModule = 0x40;

// A program ("prog/Quendal") whose UI folder holds "liblqUIManager ENG.so" and "... KOR.so"; the
// library goes back to English at the end.
class UIFolder : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<lqtest::TempHome> m_home;
    lqtest::LanguageFolder m_folder;
};

// Answers every plain box with `answer` and keeps what was asked.
class BoxRecorder
{
public:
    explicit BoxRecorder(int answer = IDOK);
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<MessageBoxRequest> boxes;

private:
    MessageBoxHook m_previous;
};

// A clock the test moves; waits only move it.
class ManualClock : public CLQUIClock
{
public:
    ManualClock() { m_previous = LQF_SetUIClock(this); }
    ~ManualClock() override { LQF_SetUIClock(m_previous); }
    std::int64_t Now() override { return m_now; }
    void Wait(int milliseconds) override
    {
        waits.push_back(milliseconds);
        m_now += milliseconds;
    }
    void Advance(int milliseconds) { m_now += milliseconds; }

    std::vector<int> waits;

private:
    std::int64_t m_now = 1000000;
    CLQUIClock* m_previous = nullptr;
};

// The dialog of the innermost modal loop; null when none runs.
CDialog* ModalDialog();
// Runs `step` once the next modal loop waits; the step closes that dialog (or the test's end does).
void WhenModal(std::function<void()> step);
CString ItemText(CDialog* dialog, int id);
// Replaces an edit's text as typing does (the edit notifies its dialog).
void Type(CDialog* dialog, int id, const char* text);
void Click(CDialog* dialog, int id);
bool IsEnabled(CDialog* dialog, int id);

} // namespace uimtest
