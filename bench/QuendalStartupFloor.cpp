// The floor the program's start is measured against: a plain Qt Widgets main window with the program's
// layout (seven menus, three tool bars with combo boxes, ten docking panes, some tabbed, an MDI area
// showing the sample plate, a status bar). It prints "First paint" once the window has painted and closes
// at once, as the program does under LQ_FIRST_PAINT. Usage: QuendalStartupFloor <picture>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Builds a window of ordinary Qt widgets, shows it, reports its first paint on standard output and
// quits. Small helpers make the tool bars, trees, button panels and docks, and main puts them
// together before anything is shown. An event filter on the application then waits for the first
// paint event in that window and queues the message and the close. Closing the window ends the
// event loop and so the process, which means an outside timer can measure either the message or
// the exit.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget* window) : m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees the events of every object in the application, so anything that is not a
        // widget is ruled out by the null cast. Comparing window() accepts a paint of any child as
        // well as of the main window itself.
        if (!m_done && event->type() == QEvent::Paint && widget && widget->window() == m_window) {
            // Set before the timer fires, since more paint events can arrive in between and would
            // queue the message again.
            m_done = true;
            // A filter runs before the event is delivered, so nothing has been painted yet at this
            // point. The zero timer puts the message off until control is back in the event loop.
            QTimer::singleShot(0, m_window, [this] {
                std::printf("First paint\n");
                // Output to a pipe is buffered, so without the flush a waiting reader would see
                // the line only at exit.
                std::fflush(stdout);
                m_window->close();
            });
        }
        // Returning true would swallow the event, and the widget would never paint.
        return false;
    }

private:
    // Not owned; main keeps the window alive longer than the filter.
    QWidget* m_window;
    bool m_done = false;
};

// The window owns the bar, which is returned so that callers can add combo boxes behind the
// buttons. The modulo keeps the icon number within 0 to 59 for any button count.
QToolBar* toolBar(QMainWindow& window, const char* name, int buttons)
{
    QToolBar* bar = window.addToolBar(name);
    QStyle* style = window.style();
    for (int i = 0; i < buttons; ++i)
        bar->addAction(style->standardIcon(static_cast<QStyle::StandardPixmap>(i % 60)),
                       QString("%1 %2").arg(name).arg(i));
    return bar;
}

QWidget* tree(const QStringList& columns)
{
    auto* view = new QTreeWidget;
    view->setHeaderLabels(columns);
    return view;
}

// Lays the buttons out three to a row: button 7 goes to row 2, column 1. The panel has no parent
// until a dock takes it over.
QWidget* buttons(int count)
{
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    for (int i = 0; i < count; ++i)
        grid->addWidget(new QPushButton(QString("Button %1").arg(i)), i / 3, i % 3);
    return panel;
}

// Adds the pane to the window and returns it, because splitting and tabbing need panes that are
// already placed.
QDockWidget* dock(QMainWindow& window, const char* title, QWidget* content, Qt::DockWidgetArea area)
{
    auto* pane = new QDockWidget(title, &window);
    pane->setWidget(content);
    window.addDockWidget(area, pane);
    return pane;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&File", "&Edit", "&View", "&Video", "&Report", "&Tools", "&Help"}) {
        QMenu* m = window.menuBar()->addMenu(menu);
        for (int i = 0; i < 12; ++i)
            m->addAction(QString("Command %1").arg(i));
    }
    toolBar(window, "Standard", 18)->addWidget(new QComboBox);
    QToolBar* view = toolBar(window, "View", 10);
    auto* zoom = new QComboBox;
    zoom->addItems({"16%", "25%", "50%", "100%", "200%"});
    view->addWidget(zoom);
    window.addToolBarBreak();
    QToolBar* drawing = toolBar(window, "Annotation", 22);
    drawing->addWidget(new QFontComboBox);
    auto* size = new QComboBox;
    size->addItems({"8", "9", "10", "12", "14", "18", "24"});
    drawing->addWidget(size);

    // The picture is read once, as the program reads it once.
    const QPixmap plate(argc > 1 ? argv[1] : "");
    auto* area = new QMdiArea;
    auto* picture = new QLabel;
    picture->setPixmap(plate);
    // Stretches the picture to the label's size, so the maximized child window is filled whatever
    // the size of the picture.
    picture->setScaledContents(true);
    QMdiSubWindow* live = area->addSubWindow(picture);
    live->setWindowTitle("Live Image");
    live->showMaximized();
    window.setCentralWidget(area);

    dock(window, "Diagram", new QLabel, Qt::RightDockWidgetArea);
    auto* results = new QTabWidget;
    for (const char* tab : {"User Result", "Basic Result", "Statistic"})
        results->addTab(tree({"Tool", "Primitive", "Result", "Measure"}), tab);
    QDockWidget* result = dock(window, "User Result", results, Qt::RightDockWidgetArea);
    QDockWidget* zoomPane = dock(window, "Zoom", new QLabel, Qt::RightDockWidgetArea);
    // The order matters, as each split divides a pane already in the layout: Zoom goes to the
    // right of the results, then Navigator goes below Zoom.
    window.splitDockWidget(result, zoomPane, Qt::Horizontal);
    auto* navigator = new QLabel;
    // Scaled from the pixmap already loaded, so the file is not read a second time.
    navigator->setPixmap(plate.scaled(96, 72));
    window.splitDockWidget(zoomPane, dock(window, "Navigator", navigator, Qt::RightDockWidgetArea),
                           Qt::Vertical);
    dock(window, "History", tree({"Tool", "Result"}), Qt::RightDockWidgetArea);
    dock(window, "DRO", buttons(9), Qt::BottomDockWidgetArea);
    dock(window, "Observer", buttons(6), Qt::BottomDockWidgetArea);
    auto* inputs = new QListWidget;
    for (int i = 0; i < 8; ++i)
        inputs->addItem(QString("Input %1").arg(i));
    dock(window, "Input Tool", inputs, Qt::BottomDockWidgetArea);
    QDockWidget* measure = dock(window, "Measure Tool", buttons(6), Qt::BottomDockWidgetArea);
    // Puts both panes in one place as tabs, so only one of them is visible at a time.
    window.tabifyDockWidget(measure, dock(window, "Part Program", buttons(6), Qt::BottomDockWidgetArea));
    window.statusBar()->addPermanentWidget(new QLabel("FPS"));

    FirstPaint watch(&window);
    // Installed before show, so that the first paint cannot slip past the filter.
    app.installEventFilter(&watch);
    window.resize(800, 800);
    window.show();
    return app.exec();
}
