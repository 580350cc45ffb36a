#pragma once
// Message boxes answered from a list while the object lives: each box takes the next answer (IDCANCEL
// once the list is empty) and its text is kept. Header-only: a test that includes it links MfcWndLayer.

#include <mfcwnd/MessageBox.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace lqtest {

class ScriptedMessageBoxes
{
public:
    ScriptedMessageBoxes()
        : m_saved(SetMessageBoxHook([this](const MessageBoxRequest& request) {
              m_questions.push_back(request.text);
              if (m_answers.empty())
                  return IDCANCEL;
              const int answer = m_answers.front();
              m_answers.pop_front();
              return answer;
          }))
    {
    }
    ~ScriptedMessageBoxes() { SetMessageBoxHook(m_saved); }
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Replaces the answers still to come.
    void Answer(std::initializer_list<int> answers) { m_answers.assign(answers.begin(), answers.end()); }
    void Answer(const std::vector<int>& answers) { m_answers.assign(answers.begin(), answers.end()); }
    // The texts of the boxes shown so far.
    const std::vector<std::string>& Questions() const { return m_questions; }
    void ClearQuestions() { m_questions.clear(); }

private:
    std::deque<int> m_answers;
    std::vector<std::string> m_questions;
    MessageBoxHook m_saved;
};

} // namespace lqtest
