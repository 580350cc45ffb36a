#pragma once
// The first page of a PDF rendered by pdftoppm at `dpi`, as RGB32; null when it could not be rendered.

#include <QImage>
#include <QProcess>
#include <QString>

#include <string>

inline QImage RenderPdfPage(const std::string& pdf, const std::string& pngBase, int dpi)
{
    QProcess render;
    render.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", QString::fromStdString(pdf),
                              QString::fromStdString(pngBase)});
    if (!render.waitForFinished(30000))
        return {};
    return QImage(QString::fromStdString(pngBase + ".png")).convertToFormat(QImage::Format_RGB32);
}
