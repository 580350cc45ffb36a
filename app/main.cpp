// Quendal: the measuring program.
//
// LQ_SCREENSHOT=<file>: after the main window's first paint the window is saved to the file (its path is
// printed) and closed as the user would close it, so a run on a virtual screen can be checked. The
// device choices the start-up offers are cancelled then, as a user without devices would, and its
// messages (a site module that is not installed, say) are answered as by Escape, their text printed.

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

// Saves the window once it has painted, then closes it.
class ScreenshotOnFirstPaint : public QObject
{
public:
    explicit ScreenshotOnFirstPaint(QString file) : m_file(std::move(file)) {}

    // Watches the program's main window as soon as there is one.
    void Arm()
    {
        CWinApp* app = AfxGetApp();
        QWidget* window = app && app->m_pMainWnd ? app->m_pMainWnd->window() : nullptr;
        if (!window) {
            QTimer::singleShot(50, this, [this] { Arm(); });
            return;
        }
        m_window = window;
        // Any part of the window may paint first (the frame itself is covered by its client windows).
        qApp->installEventFilter(this);
        window->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window && !m_done) {
            m_done = true;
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
            QTimer::singleShot(100, this, [this] { SaveAndClose(); });
            return;
        }
        const bool saved = m_window->grab().save(m_file, "PNG");
        std::printf("%s %s\n",
                    saved ? "Screenshot:" : "Screenshot failed:", m_file.toLocal8Bit().constData());
        std::fflush(stdout);
        m_window->close();
    }

    QString m_file;
    QPointer<QWidget> m_window;
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    // Qt takes the locale from the environment; files and texts keep "." as the decimal point.
    std::setlocale(LC_NUMERIC, "C");

    ScreenshotOnFirstPaint screenshot(QString::fromLocal8Bit(qgetenv("LQ_SCREENSHOT")));
    QTimer cancelChoices;
    if (!qEnvironmentVariableIsEmpty("LQ_SCREENSHOT")) {
        QTimer::singleShot(0, &screenshot, [&screenshot] { screenshot.Arm(); });
        QObject::connect(&cancelChoices, &QTimer::timeout, [] {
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
        });
        cancelChoices.start(50);
    }

    CGVLApp app;
    return AfxWinMain(app);
}
