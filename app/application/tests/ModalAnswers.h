#pragma once
// Answers the modal dialogs a start-up opens (stage, calibration and camera choices in an empty home):
// each one is recorded and handed to the test's answer, which closes it; Cancel by default.

#include <mfcwnd/CDialog.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

class ModalAnswers
{
public:
    using Answer = std::function<void(CDialog& dialog)>;

    // Once the application object exists.
    void Start()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    void SetAnswer(Answer answer) { m_answer = std::move(answer); }
    // The classes of the dialogs shown, in order.
    const std::vector<std::string>& Shown() const { return m_shown; }
    template <class D> bool WasShown() const
    {
        for (const std::string& name : m_shown)
            if (name == typeid(D).name())
                return true;
        return false;
    }

private:
    void Poll()
    {
        auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_last.data())
            return;
        m_last = dialog;
        m_shown.emplace_back(typeid(*dialog).name());
        if (m_answer)
            m_answer(*dialog);
        else
            dialog->EndDialog(IDCANCEL);
    }

    QTimer m_timer;
    QPointer<CDialog> m_last;
    Answer m_answer;
    std::vector<std::string> m_shown;
};
