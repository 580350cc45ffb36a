// Quendal: the measuring program.

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt takes the locale from the environment; files and texts keep "." as the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    return 0;
}
