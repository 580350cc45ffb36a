// Quendal: the measuring program. Until its main frame is built, it shows the sample plate.

#include <quendalsamples/QuendalSamples.h>

#include <mfc/CString.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the locale from the environment; files and texts keep "." as the decimal point.
    std::setlocale(LC_NUMERIC, "C");

    const CString folder = (QCoreApplication::applicationDirPath() + "/").toUtf8().constData();
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(QString::fromUtf8(QuendalSamplePlatePath(folder).GetString())));
    QScrollArea window;
    window.setWidget(picture);
    CString caption;
    caption.LoadString(57344); // the application title
    window.setWindowTitle(QString::fromUtf8(caption.GetString()));
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
