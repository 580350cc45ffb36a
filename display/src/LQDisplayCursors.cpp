#include "LQDisplayCursors.h"

#include <lqdisplay/LQDisplayResources.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <mutex>

namespace {

// 32 x 32 monochrome look: black lines with a white outline so the cursor shows on any image.
QImage canvas()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void outlined(QPainter& p, const QPainterPath& path)
{
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QCursor openHand()
{
    QImage image = canvas();
    QPainter p(&image);
    QPainterPath hand;
    // Four fingers and a thumb round a palm, spread open.
    for (int f = 0; f < 4; ++f) {
        const qreal x = 5 + f * 3.5;
        hand.addRoundedRect(QRectF(x, 2 + (f == 0 || f == 3 ? 2 : 0), 3, 10), 1.5, 1.5);
    }
    hand.addRoundedRect(QRectF(4, 10, 15, 9), 3, 3);
    hand.moveTo(4, 13);
    hand.lineTo(1, 9);
    outlined(p, hand.simplified());
    p.end();
    return QCursor(QPixmap::fromImage(image), 8, 8);
}

QCursor crossHair()
{
    QImage image = canvas();
    QPainter p(&image);
    QPainterPath cross;
    cross.moveTo(5, 0);
    cross.lineTo(5, 11);
    cross.moveTo(0, 5);
    cross.lineTo(11, 5);
    outlined(p, cross);
    // The small dotted frame to the lower right.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(QRect(13, 13, 10, 8));
    p.end();
    return QCursor(QPixmap::fromImage(image), 5, 5);
}

} // namespace

HCURSOR LQF_DisplayCursor(UINT id)
{
    static std::once_flag drawn;
    std::call_once(drawn, [] {
        RegisterCursorResource(IDC_LQ_HAND, openHand());
        RegisterCursorResource(IDC_LQ_CROSSHAIR, crossHair());
    });
    return LoadCursor(nullptr, id);
}
