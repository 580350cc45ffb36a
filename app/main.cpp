// Quendal: the measuring program.
//
// LQ_SCREENSHOT=<file>: after the main window's first paint the window is saved to the file (its path is
// printed) and closed as the user would close it, so a run on a virtual screen can be checked. The
// device choices the start-up offers are cancelled then, as a user without devices would, and its
// messages (a site module that is not installed, say) are answered as by Escape, their text printed.
// LQ_FIRST_PAINT=1: the same, without the picture: "First paint" is printed as soon as the main window
// has painted with the start-up through, and the window is closed at once, so that a start and its
// closing can be timed from outside.

#include <quendalapplication/CGVLApp.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/CWnd.h>

#include <QApplication>
#include <QAbstractButton>
#include <QPushButton>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

// Saves the window once it has painted (or, without a file, says it has), then closes it.
class ScreenshotOnFirstPaint : public QObject
{
public:
    explicit ScreenshotOnFirstPaint(QString file) : m_file(std::move(file)) {}

    // From before the main window exists: any part of it may paint first (the frame itself is covered
    // by its client windows).
    void Arm() { qApp->installEventFilter(this); }

    // A timing mark counts only the paints after the start-up: the window may paint part-built in a
    // start-up message's loop.
    void StartUpDone()
    {
        m_startedUp = true;
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd)
            app->m_pMainWnd->window()->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_done || event->type() != QEvent::Paint || (m_file.isEmpty() && !m_startedUp))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        CWinApp* app = AfxGetApp();
        QWidget* window = app && app->m_pMainWnd ? app->m_pMainWnd->window() : nullptr;
        if (!widget || !window || widget->window() != window)
            return false;
        m_done = true;
        m_window = window;
        qApp->removeEventFilter(this);
        if (m_file.isEmpty()) {
            // Once this paint has finished.
            QTimer::singleShot(0, this, [this] {
                std::printf("First paint\n");
                std::fflush(stdout);
                SaveAndClose();
            });
        } else {
            // Once this paint and the layout passes it started (the client windows) have finished.
            QTimer::singleShot(300, this, [this] { SaveAndClose(); });
        }
        return false;
    }

private:
    void SaveAndClose()
    {
        if (!m_window)
            return;
        // Not while a start-up choice is open: the start-up is not through yet.
        if (QApplication::activeModalWidget()) {
            QTimer::singleShot(10, this, [this] { SaveAndClose(); });
            return;
        }
        if (!m_file.isEmpty()) {
            const bool saved = m_window->grab().save(m_file, "PNG");
            std::printf("%s %s\n",
                        saved ? "Screenshot:" : "Screenshot failed:", m_file.toLocal8Bit().constData());
            std::fflush(stdout);
        }
        m_window->close();
    }

    QString m_file;
    QPointer<QWidget> m_window;
    bool m_done = false;
    bool m_startedUp = false;
};

class TimedApp : public CGVLApp
{
public:
    explicit TimedApp(ScreenshotOnFirstPaint& watch) : m_watch(watch) {}

    BOOL InitInstance() override
    {
        const BOOL started = CGVLApp::InitInstance();
        m_watch.StartUpDone();
        return started;
    }

private:
    ScreenshotOnFirstPaint& m_watch;
};

// Cancels the open start-up choice, or answers the open message as Escape would.
void AnswerModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = dynamic_cast<CDialog*>(modal)) {
        dialog->EndDialog(IDCANCEL);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        std::fprintf(stderr, "Answered message: %s\n", box->text().toLocal8Bit().constData());
        QAbstractButton* button = box->escapeButton();
        if (!button)
            button = box->defaultButton();
        if (button)
            button->click();
        else
            box->reject();
    }
}

// Answers a choice as soon as its modal loop runs, so that a timed start does not wait on it.
class AnswerOnShow : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() && widget->isModal())
            QTimer::singleShot(0, this, &AnswerModal);
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    // Qt takes the locale from the environment; files and texts keep "." as the decimal point.
    std::setlocale(LC_NUMERIC, "C");

    ScreenshotOnFirstPaint screenshot(QString::fromLocal8Bit(qgetenv("LQ_SCREENSHOT")));
    QTimer cancelChoices;
    AnswerOnShow answerOnShow;
    if (!qEnvironmentVariableIsEmpty("LQ_SCREENSHOT") || !qEnvironmentVariableIsEmpty("LQ_FIRST_PAINT")) {
        screenshot.Arm();
        QObject::connect(&cancelChoices, &QTimer::timeout, &AnswerModal);
        qt.installEventFilter(&answerOnShow);
        // Also on a timer, for a choice whose window was shown before it went modal.
        cancelChoices.start(10);
    }

    TimedApp app(screenshot);
    return AfxWinMain(app);
}
