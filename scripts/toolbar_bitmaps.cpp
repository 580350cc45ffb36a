// Draws the 16 x 16 icons of the main frame's tool bars into app/resources/lang: for each bar a strip with
// alpha (32 bits, "toolbar_<bar>.bmp") and one on the light-green mask colour (24 bits,
// "toolbar_<bar>_mask.bmp"), one picture per button of the bar in the bar's order.
// Build and run (Qt 6 Gui only):
//   g++ -std=c++17 -fPIC scripts/toolbar_bitmaps.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/tbbmp
//   QT_QPA_PLATFORM=offscreen /tmp/tbbmp app/resources/lang
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Draw = std::function<void(QPainter&)>;

const QColor kInk(38, 50, 70);
const QColor kPaper(255, 255, 255);
const QColor kPaperEdge(92, 104, 122);
const QColor kBlue(40, 104, 186);
const QColor kLightBlue(160, 196, 238);
const QColor kGreen(46, 150, 66);
const QColor kLightGreen(168, 220, 160);
const QColor kRed(208, 46, 46);
const QColor kYellow(246, 204, 86);
const QColor kDarkYellow(176, 128, 28);
const QColor kGrey(128, 136, 148);
const QColor kLightGrey(214, 218, 224);
// What the mask strips blend the edges of their pictures on: the tool bars' face.
const QColor kFace(240, 240, 240);

// With antialiasing a one-pixel line is crisp only when it is centred in a pixel: at 3.5 it covers
// pixel 3 fully, at 3 it would tint pixels 2 and 3 by half. Hence the many coordinates that end in
// .5. The flat cap ends a line exactly at its end points; callers that want round ends change the
// cap on the returned pen.
QPen pen(const QColor& colour, double width = 1.0)
{
    QPen p(colour, width);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

// A sheet of paper with a folded corner.
void page(QPainter& p, double x, double y, double w, double h, const QColor& fill = kPaper)
{
    // The outline is inset by half a pixel, so the sheet fills its box: x 1, y 1, w 9, h 11 covers
    // pixels 1 to 9 across and 1 to 11 down, with the corner cut from (6.5, 1.5) to (9.5, 4.5).
    // The last two lines draw the flap there. An opaque fill hides what was painted before.
    QPainterPath path;
    path.moveTo(x + 0.5, y + 0.5);
    path.lineTo(x + w - 3.5, y + 0.5);
    path.lineTo(x + w - 0.5, y + 3.5);
    path.lineTo(x + w - 0.5, y + h - 0.5);
    path.lineTo(x + 0.5, y + h - 0.5);
    path.closeSubpath();
    p.setPen(pen(kPaperEdge));
    p.setBrush(fill);
    p.drawPath(path);
    p.drawLine(QPointF(x + w - 3.5, y + 0.5), QPointF(x + w - 3.5, y + 3.5));
    p.drawLine(QPointF(x + w - 3.5, y + 3.5), QPointF(x + w - 0.5, y + 3.5));
}

// Text lines on a page.
void lines(QPainter& p, double x, double y, double w, int count, double gap = 2.0, const QColor& c = kGrey)
{
    // y names the pixel row of the first line and gap the distance to the next: y 5 with three
    // lines gives rows 5, 7 and 9. A count of zero draws nothing but still changes the pen.
    p.setPen(pen(c));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x, y + i * gap + 0.5), QPointF(x + w, y + i * gap + 0.5));
}

void magnifier(QPainter& p, double cx, double cy, double r)
{
    // The handle follows the diagonal, 0.72 being close to the cosine of 45 degrees. With centre
    // 6.5 and radius 5, d is 3.6 and the handle runs from 10.9 to 14.3; its round cap adds 1.3,
    // which still ends inside the 16 pixels. Marks in the lens must be drawn after this call,
    // since the lens is filled.
    p.setPen(pen(kInk, 1.6));
    p.setBrush(QColor(226, 238, 252));
    p.drawEllipse(QPointF(cx, cy), r, r);
    QPen handle = pen(kDarkYellow, 2.6);
    handle.setCapStyle(Qt::RoundCap);
    p.setPen(handle);
    const double d = r * 0.72;
    p.drawLine(QPointF(cx + d + 0.8, cy + d + 0.8), QPointF(cx + d + 4.2, cy + d + 4.2));
}

void camera(QPainter& p, double x = 1, double y = 4)
{
    // Painted from back to front: body, hump, lens, its dark centre, flash. It takes about 15
    // pixels across and 11 down, so callers that add a second sign move it to the upper left. It
    // ends with no pen set, so whatever is drawn next must choose its own.
    p.setPen(pen(kInk));
    p.setBrush(QColor(90, 100, 116));
    p.drawRoundedRect(QRectF(x + 0.5, y + 1.5, 14, 9), 1.5, 1.5);
    p.drawRect(QRectF(x + 3.5, y - 0.5, 4, 2));
    p.setBrush(kLightBlue);
    p.drawEllipse(QPointF(x + 7.5, y + 6), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(x + 7.5, y + 6), 1.5, 1.5);
    p.setBrush(QColor(250, 210, 90));
    p.drawRect(QRectF(x + 11.5, y + 3, 2, 1.5));
}

void gear(QPainter& p, double cx, double cy, double r)
{
    QPainterPath path;
    const int teeth = 8;
    // Sixteen points, 22.5 degrees apart, lie by turns on the radius r and on 0.72 of it, which
    // gives eight pointed teeth. For r 4.3 the inner points are at 3.1 and the hole has a radius
    // of 1.3.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a = i * M_PI / teeth;
        const double rr = i % 2 ? r * 0.72 : r;
        const QPointF pt(cx + rr * std::cos(a), cy + rr * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    path.addEllipse(QPointF(cx, cy), r * 0.3, r * 0.3);
    // The circle lies inside the outline, so the odd-even rule leaves it out of the fill and the
    // picture below shows through the hole.
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(kInk, 0.8));
    p.setBrush(QColor(150, 158, 170));
    p.drawPath(path);
}

// A spreadsheet with a green title row.
void sheet(QPainter& p, double x, double y, double w, double h)
{
    p.setPen(pen(QColor(30, 110, 50)));
    p.setBrush(kPaper);
    p.drawRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
    p.fillRect(QRectF(x + 1, y + 1, w - 2, 3), kGreen);
    p.setPen(pen(kLightGreen.darker(115)));
    // The grid starts below the title row and the strict limits keep it off the outline. For a
    // sheet at 1, 1 of 12 by 13 the columns stand at 5.5 and 9.5 and the rows at 7.5 and 10.5; the
    // next ones, both at 13.5, are past the limits of 12 and 13.
    for (double gx = x + 4.5; gx < x + w - 1; gx += 4)
        p.drawLine(QPointF(gx, y + 4), QPointF(gx, y + h - 1));
    for (double gy = y + 6.5; gy < y + h - 1; gy += 3)
        p.drawLine(QPointF(x + 1, gy), QPointF(x + w - 1, gy));
}

void arrowRight(QPainter& p, double x, double y, const QColor& c)
{
    // The points go clockwise round a shaft three pixels thick and a head seven high, with the tip
    // at x + 7.5, y + 3.5. Placed at 8, 8 the arrow has its tip at 15.5, 11.5 and so fits the
    // lower right quarter of an icon.
    QPolygonF a;
    a << QPointF(x, y + 2) << QPointF(x + 4, y + 2) << QPointF(x + 4, y) << QPointF(x + 7.5, y + 3.5)
      << QPointF(x + 4, y + 7) << QPointF(x + 4, y + 5) << QPointF(x, y + 5);
    p.setPen(pen(c.darker(140), 0.8));
    p.setBrush(c);
    p.drawPolygon(a);
}

void redCross(QPainter& p, double cx, double cy, double r, double width = 2.4)
{
    // Round caps add half the width at each end: r 4.5 and width 2.6 around 8 reach from 2.2 to
    // 13.8. Leave that room when placing a cross near the edge of an icon.
    QPen x = pen(kRed, width);
    x.setCapStyle(Qt::RoundCap);
    p.setPen(x);
    p.drawLine(QPointF(cx - r, cy - r), QPointF(cx + r, cy + r));
    p.drawLine(QPointF(cx + r, cy - r), QPointF(cx - r, cy + r));
}

void letter(QPainter& p, const QRectF& box, const QString& text, int pixels, bool bold, bool italic,
            const QColor& colour)
{
    // The text is centred in the box, so the box decides where the glyph sits and may reach past
    // the icon: one that starts at -1 lifts the letter a little.
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// A shape of the annotation bar: blue outline, a light fill where it is closed.
void shapePen(QPainter& p, bool fill)
{
    // Sets pen and brush together, since a painter keeps the last ones and an open shape must not
    // take over a fill. handle replaces both, so the shape is drawn before its handles.
    p.setPen(pen(kBlue, 1.4));
    p.setBrush(fill ? QBrush(QColor(210, 228, 250)) : QBrush(Qt::NoBrush));
}

void handle(QPainter& p, double x, double y)
{
    // Centred on the point it marks: at 2.5, 13.5 the square spans 1 to 4 across and 12 to 15
    // down. Its paper fill covers the line beneath it.
    p.setPen(pen(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(x - 1.5, y - 1.5, 3, 3));
}

// Text lines aligned in a box at one of nine places (row, column 0 .. 2).
void alignment(QPainter& p, int row, int column)
{
    p.setPen(pen(kGrey));
    p.setBrush(kPaper);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    const double widths[] = {8, 5};
    // A long and a short line, three pixels apart. Row 0 puts them at 3.5 and 6.5, row 1 at 6.5
    // and 9.5, row 2 at 9.5 and 12.5. Column 0 starts both at 3, column 1 centres them on 8 (4 to
    // 12 and 5.5 to 10.5) and column 2 ends both at 13. With equal lengths the ragged side would
    // be lost.
    for (int i = 0; i < 2; ++i) {
        const double w = widths[i];
        const double x = column == 0 ? 3 : column == 1 ? 8 - w / 2 : 13 - w;
        const double y = (row == 0 ? 3.5 : row == 1 ? 6.5 : 9.5) + i * 3;
        p.setPen(pen(kInk, 1.4));
        p.drawLine(QPointF(x, y), QPointF(x + w, y));
    }
}

// The icons of one bar, in its buttons' order.
struct Bar
{
    // name becomes part of the two file names that main builds, and the number of icons sets the
    // width of the strip. A picture's place in icons is its place in the strip, so one added or
    // left out in the middle shifts those after it by 16 pixels.
    const char* name;
    std::vector<Draw> icons;
};

std::vector<Bar> bars()
{
    // Only collects functions; nothing is painted until render calls them. An icon starts on an
    // empty 16 x 16 image with a fresh painter, so it has to set the pen and brush it needs. Later
    // calls cover earlier ones, so their order is part of the picture.
    std::vector<Bar> all;
    // 110: Open, Save, Print, Cut, Copy, Paste, Delete, Delete All, Rename, Help Topics.
    all.push_back({"standard",
                   {
                       [](QPainter& p) {
                           p.setPen(pen(kDarkYellow));
                           p.setBrush(kYellow.darker(108));
                           p.drawRect(QRectF(0.5, 3.5, 6, 2));
                           p.drawRect(QRectF(0.5, 4.5, 13, 9));
                           QPolygonF front;
                           front << QPointF(2.5, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5)
                                 << QPointF(0.5, 13.5);
                           p.setBrush(kYellow);
                           p.drawPolygon(front);
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kInk));
                           p.setBrush(kBlue);
                           p.drawRect(QRectF(1.5, 1.5, 13, 13));
                           p.setBrush(kPaper);
                           p.drawRect(QRectF(3.5, 1.5, 9, 6));
                           p.setBrush(kLightGrey);
                           p.drawRect(QRectF(4.5, 10.5, 7, 4));
                           p.fillRect(QRectF(9, 11, 2, 3), kInk);
                       },
                       [](QPainter& p) {
                           // The upper sheet comes before the body, which covers its bottom edge,
                           // so the paper seems to go in. The printed sheet comes after the body
                           // and therefore lies on it.
                           page(p, 4, 1, 8, 6);
                           p.setPen(pen(kInk));
                           p.setBrush(QColor(170, 178, 190));
                           p.drawRoundedRect(QRectF(0.5, 6.5, 15, 6), 1.5, 1.5);
                           p.setBrush(kPaper);
                           p.drawRect(QRectF(3.5, 10.5, 9, 5));
                           lines(p, 5, 12, 6, 2, 2);
                           p.fillRect(QRectF(12, 8, 2, 1), kGreen);
                       },
                       [](QPainter& p) {
                           QPen blade = pen(kGrey.darker(120), 1.3);
                           p.setPen(blade);
                           p.drawLine(QPointF(5, 1), QPointF(10.5, 10));
                           p.drawLine(QPointF(11, 1), QPointF(5.5, 10));
                           p.setPen(pen(kRed, 1.4));
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
                           p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
                       },
                       [](QPainter& p) {
                           page(p, 1, 1, 9, 11);
                           lines(p, 3, 5, 4, 3);
                           page(p, 6, 4, 9, 11);
                           lines(p, 8, 8, 4, 3);
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kDarkYellow.darker(120)));
                           p.setBrush(QColor(196, 150, 90));
                           p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
                           p.setBrush(kLightGrey);
                           p.drawRect(QRectF(4.5, 1.5, 4, 2));
                           page(p, 6, 6, 9, 10);
                           lines(p, 8, 10, 4, 3);
                       },
                       [](QPainter& p) { redCross(p, 8, 8, 4.5, 2.6); },
                       [](QPainter& p) {
                           page(p, 1, 1, 10, 12);
                           lines(p, 3, 5, 5, 3);
                           redCross(p, 11, 11, 3.5, 2.2);
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kPaperEdge));
                           p.setBrush(kPaper);
                           p.drawRect(QRectF(0.5, 4.5, 15, 8));
                           letter(p, QRectF(1, 4, 10, 9), "ab", 8, false, false, kInk);
                           p.setPen(pen(kInk));
                           p.drawLine(QPointF(12.5, 3), QPointF(12.5, 14));
                           p.drawLine(QPointF(11, 2.5), QPointF(14, 2.5));
                           p.drawLine(QPointF(11, 14.5), QPointF(14, 14.5));
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kBlue.darker(130)));
                           p.setBrush(kBlue);
                           p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
                           letter(p, QRectF(0, 0, 16, 16), "?", 12, true, false, kPaper);
                       },
                   }});
    // 111: Play, Pause, Capture, Setup Device, Select Device.
    all.push_back({"acquisition",
                   {
                       [](QPainter& p) {
                           QPolygonF t;
                           t << QPointF(3.5, 1.5) << QPointF(13.5, 8) << QPointF(3.5, 14.5);
                           p.setPen(pen(kGreen.darker(140)));
                           p.setBrush(kGreen);
                           p.drawPolygon(t);
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kBlue.darker(140)));
                           p.setBrush(kBlue);
                           p.drawRect(QRectF(3.5, 2.5, 3, 11));
                           p.drawRect(QRectF(9.5, 2.5, 3, 11));
                       },
                       [](QPainter& p) { camera(p, 0.5, 3); },
                       [](QPainter& p) {
                           camera(p, 0, 1);
                           gear(p, 11.5, 11.5, 4.3);
                       },
                       [](QPainter& p) {
                           camera(p, 0, 1);
                           p.setPen(pen(kInk));
                           p.setBrush(kPaper);
                           p.drawRect(QRectF(7.5, 9.5, 8, 6));
                           lines(p, 9, 11, 5, 2, 2, kBlue);
                       },
                   }});
    // 112: Send to Notepad, Send to Excel (Basic), Basic combo, Excel Property (Basic), Send to Excel
    // (Advanced), Advanced combo, Excel Property (Advanced), Excel Manager.
    const Draw sendExcel = [](QPainter& p) {
        sheet(p, 1, 1, 12, 13);
        arrowRight(p, 8, 8, QColor(240, 170, 40));
    };
    // The red dot of the advanced report's commands.
    const Draw advanced = [](QPainter& p) {
        // Only an overlay, to be called after a base picture. The dot spans 1.8 to 6.2 across,
        // left of the arrow, which starts at 8, and of the gear, which starts at 7.2, so it suits
        // all three advanced icons.
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(4, 11.5), 2.2, 2.2);
    };
    const Draw excelProperty = [](QPainter& p) {
        sheet(p, 1, 1, 12, 13);
        gear(p, 11.5, 11.5, 4.3);
    };
    all.push_back({"report",
                   {
                       [](QPainter& p) {
                           page(p, 2, 1, 11, 14);
                           lines(p, 4, 5, 7, 5);
                           p.setPen(pen(kBlue));
                           p.drawLine(QPointF(2.5, 3.5), QPointF(9.5, 3.5));
                       },
                       sendExcel,
                       [](QPainter& p) { sheet(p, 2, 2, 12, 12); },
                       excelProperty,
                       [=](QPainter& p) {
                           // The shared drawings are captured by copy. The returned bars outlive
                           // this function, so a reference to its local lambdas would dangle by
                           // the time render runs the icon.
                           sendExcel(p);
                           advanced(p);
                       },
                       [=](QPainter& p) {
                           sheet(p, 2, 2, 12, 12);
                           advanced(p);
                       },
                       [=](QPainter& p) {
                           excelProperty(p);
                           advanced(p);
                       },
                       [](QPainter& p) {
                           sheet(p, 4, 0, 11, 10);
                           sheet(p, 2, 3, 11, 10);
                           sheet(p, 0, 6, 11, 10);
                       },
                   }});
    // 113: Hand Tool, Zoom In, zoom combo, Zoom Out, Zoom Fit, Full Screen, chart Show.
    const Draw hand = [](QPainter& p) {
        QPainterPath hand;
        hand.addRoundedRect(QRectF(4, 7, 9.5, 8.5), 3, 3);
        const double tops[] = {3, 1.5, 2, 3.5};
        // Four fingers 2.4 apart and 2.3 wide fill 4 to 13.5, the span of the palm. With a length
        // of 9 they end between 10.5 and 12.5, inside the palm that starts at 7.
        for (int i = 0; i < 4; ++i)
            hand.addRoundedRect(QRectF(4 + i * 2.4, tops[i], 2.3, 9), 1.15, 1.15);
        // Qt applies the last added step first: the thumb is turned about its own origin and then
        // moved to 4.5, 11. The outer end of its axis, at -5, 0, lands near 0.7, 14.2. Swapping
        // the two calls would swing the offset round the icon's corner as well.
        QTransform turn;
        turn.translate(4.5, 11);
        turn.rotate(-40);
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(-5, -1.2, 6, 2.4), 1.2, 1.2);
        hand.addPath(turn.map(thumb));
        p.setPen(pen(kInk, 0.9));
        p.setBrush(QColor(250, 222, 190));
        // simplified joins palm, fingers and thumb into one outline. Without it the pen would draw
        // the hidden edges too, and the path's default odd-even rule would leave holes where two
        // shapes overlap.
        p.drawPath(hand.simplified());
    };
    const Draw zoomOut = [](QPainter& p) {
        // The lens is centred on 6.5, so its mark runs from 4 to 9. This picture and the two after
        // it serve both the view bar and the diagram bar; a change here shows in both.
        magnifier(p, 6.5, 6.5, 5);
        p.setPen(pen(kBlue, 1.6));
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    };
    const Draw zoomFit = [](QPainter& p) {
        magnifier(p, 6.5, 6.5, 5);
        p.setPen(pen(kBlue, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4.5, 4.5, 4, 4));
    };
    const Draw zoomIn = [](QPainter& p) {
        magnifier(p, 6.5, 6.5, 5);
        p.setPen(pen(kBlue, 1.6));
        p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
    };
    all.push_back({"view",
                   {
                       hand,
                       zoomIn,
                       [](QPainter& p) {
                           magnifier(p, 6.5, 6.5, 5);
                           letter(p, QRectF(2, 2, 9, 9), "%", 7, true, false, kBlue);
                       },
                       zoomOut,
                       zoomFit,
                       [](QPainter& p) {
                           p.setPen(pen(kInk));
                           p.setBrush(QColor(60, 70, 86));
                           p.drawRect(QRectF(0.5, 1.5, 15, 11));
                           p.fillRect(QRectF(2, 3, 12, 8), kLightBlue);
                           p.drawLine(QPointF(5, 15.5), QPointF(11, 15.5));
                           p.drawLine(QPointF(8, 12.5), QPointF(8, 15));
                           p.setPen(pen(kBlue.darker(130), 1.2));
                           p.drawLine(QPointF(4, 5), QPointF(6.5, 5));
                           p.drawLine(QPointF(4, 5), QPointF(4, 7));
                           p.drawLine(QPointF(12, 9), QPointF(9.5, 9));
                           p.drawLine(QPointF(12, 9), QPointF(12, 7));
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kRed, 1));
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
                           p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
                           p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
                           // Ticks at 2.5-pixel steps from the centre: 3, 5.5, 10.5 and 13 on both
                           // axes. Zero is left out, as its ticks would only thicken the crossing.
                           for (int i = -2; i <= 2; ++i) {
                               if (!i)
                                   continue;
                               p.drawLine(QPointF(8 + i * 2.5, 6.5), QPointF(8 + i * 2.5, 9.5));
                               p.drawLine(QPointF(6.5, 8 + i * 2.5), QPointF(9.5, 8 + i * 2.5));
                           }
                       },
                   }});
    // 114: Outlier Removal, Refresh.
    all.push_back({"input",
                   {
                       [](QPainter& p) {
                           p.setPen(pen(kGrey, 1));
                           p.drawLine(QPointF(0.5, 12), QPointF(15.5, 5));
                           p.setPen(Qt::NoPen);
                           p.setBrush(kBlue);
                           for (const QPointF& pt :
                                {QPointF(2, 11.4), QPointF(6, 9.6), QPointF(10, 7.6), QPointF(14, 5.8)})
                               p.drawEllipse(pt, 1.5, 1.5);
                           redCross(p, 7.5, 3.5, 2.4, 1.6);
                       },
                       [](QPainter& p) {
                           QPen arc = pen(kGreen, 2);
                           p.setPen(arc);
                           p.setBrush(Qt::NoBrush);
                           // drawArc counts sixteenths of a degree, counter-clockwise from three
                           // o'clock. The first arc covers 40 to 190 degrees and the second 220 to
                           // 370, which is 10, so two gaps of 30 degrees remain. The triangles sit
                           // on the starts of the arcs at 40 and 220 degrees, so both arrows turn
                           // clockwise.
                           p.drawArc(QRectF(2.5, 2.5, 11, 11), 40 * 16, 150 * 16);
                           p.drawArc(QRectF(2.5, 2.5, 11, 11), 220 * 16, 150 * 16);
                           p.setPen(Qt::NoPen);
                           p.setBrush(kGreen);
                           QPolygonF a, b;
                           a << QPointF(13.5, 0.5) << QPointF(14.5, 6.5) << QPointF(8.5, 5);
                           b << QPointF(2.5, 15.5) << QPointF(1.5, 9.5) << QPointF(7.5, 11);
                           p.drawPolygon(a);
                           p.drawPolygon(b);
                       },
                   }});
    // 115: Calibration Manager, device combo, magnification combo.
    all.push_back({"calibration",
                   {
                       [](QPainter& p) {
                           p.setPen(pen(kDarkYellow));
                           p.setBrush(kYellow);
                           p.drawRect(QRectF(0.5, 10.5, 15, 5));
                           p.setPen(pen(kInk));
                           // Seven marks two pixels apart, from 2.5 to 14.5; the even ones reach
                           // down to 13.5 and the odd ones only to 12.5.
                           for (int i = 0; i < 7; ++i)
                               p.drawLine(QPointF(2.5 + i * 2, 10.5),
                                          QPointF(2.5 + i * 2, i % 2 ? 12.5 : 13.5));
                           p.setPen(pen(kRed, 1.2));
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(QPointF(8, 4.5), 3.8, 3.8);
                           p.drawLine(QPointF(8, 0), QPointF(8, 9));
                           p.drawLine(QPointF(3.5, 4.5), QPointF(12.5, 4.5));
                       },
                       [](QPainter& p) { camera(p, 0.5, 3); },
                       [](QPainter& p) {
                           magnifier(p, 6.5, 6.5, 5);
                           letter(p, QRectF(2, 2, 9, 9), "x", 8, true, false, kBlue);
                       },
                   }});
    // 116: Image Tiling, Multi Focus, Focus Indicator.
    all.push_back({"process",
                   {
                       [](QPainter& p) {
                           const QColor tiles[] = {QColor(120, 170, 220), QColor(150, 200, 150),
                                                   QColor(230, 190, 120), QColor(180, 160, 210)};
                           p.setPen(pen(kInk));
                           for (int i = 0; i < 4; ++i) {
                               p.setBrush(tiles[i]);
                               p.drawRect(QRectF(0.5 + (i % 2) * 7.5, 0.5 + (i / 2) * 7.5, 7, 7));
                           }
                       },
                       [](QPainter& p) {
                           // Each diamond is six pixels high and the next starts four lower, so it
                           // covers the front tip of the one above. Drawing from the top down
                           // makes the lowest sheet the nearest.
                           for (int i = 0; i < 3; ++i) {
                               QPolygonF layer;
                               const double y = 2.5 + i * 4;
                               layer << QPointF(8, y) << QPointF(15.5, y + 3) << QPointF(8, y + 6)
                                     << QPointF(0.5, y + 3);
                               p.setPen(pen(kInk, 0.9));
                               p.setBrush(i == 1 ? kLightBlue : kLightGrey);
                               p.drawPolygon(layer);
                           }
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kGrey));
                           p.drawLine(QPointF(0.5, 15.5), QPointF(15.5, 15.5));
                           QPainterPath curve;
                           // Two curves meet at the peak, 8, 2. The control points on either side
                           // of it, 6, 2 and 10, 2, lie level with it, so the top is smooth and
                           // has no corner. The red line stands at the same x.
                           curve.moveTo(0.5, 14);
                           curve.cubicTo(5, 14, 6, 2, 8, 2);
                           curve.cubicTo(10, 2, 11, 14, 15.5, 14);
                           p.setPen(pen(kGreen, 1.6));
                           p.setBrush(Qt::NoBrush);
                           p.drawPath(curve);
                           p.setPen(pen(kRed, 1));
                           p.drawLine(QPointF(8, 0.5), QPointF(8, 15));
                       },
                   }});
    // 120: Input Mode, annotation mode, Select, Point, Line, Rectangle, Circle, Ellipse, Polygon,
    // Polyline, Arc, Text Box, Scale Bar.
    all.push_back({"annotation",
                   {
                       [](QPainter& p) {
                           p.setPen(pen(kBlue, 1.2));
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
                           p.setPen(pen(kRed, 1));
                           p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
                           p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
                       },
                       [](QPainter& p) {
                           QPolygonF pencil;
                           // The rubber and the tip are painted over the body and reuse its
                           // corners (11.5, 1.5), (14.5, 4.5) and (1.5, 14.5); move the pencil and
                           // they have to move with it.
                           pencil << QPointF(1.5, 14.5) << QPointF(2.5, 10.5) << QPointF(11.5, 1.5)
                                  << QPointF(14.5, 4.5) << QPointF(5.5, 13.5);
                           p.setPen(pen(kInk, 0.9));
                           p.setBrush(kYellow);
                           p.drawPolygon(pencil);
                           p.setBrush(QColor(240, 150, 150));
                           QPolygonF rubber;
                           rubber << QPointF(11.5, 1.5) << QPointF(14.5, 4.5) << QPointF(13, 6)
                                  << QPointF(10, 3);
                           p.drawPolygon(rubber);
                           p.setBrush(kInk);
                           QPolygonF tip;
                           tip << QPointF(1.5, 14.5) << QPointF(2, 12.5) << QPointF(3.5, 14);
                           p.drawPolygon(tip);
                       },
                       [](QPainter& p) {
                           QPolygonF cursor;
                           cursor << QPointF(4, 1) << QPointF(4, 13) << QPointF(7, 10) << QPointF(9.5, 15)
                                  << QPointF(11.2, 14.2) << QPointF(8.8, 9.5) << QPointF(12.5, 9.5);
                           p.setPen(pen(kInk, 1));
                           p.setBrush(kPaper);
                           p.drawPolygon(cursor);
                       },
                       [](QPainter& p) {
                           p.setPen(Qt::NoPen);
                           p.setBrush(kBlue);
                           p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
                           p.setPen(pen(kBlue, 1));
                           p.drawLine(QPointF(8, 2), QPointF(8, 14));
                           p.drawLine(QPointF(2, 8), QPointF(14, 8));
                       },
                       [](QPainter& p) {
                           shapePen(p, false);
                           p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
                           handle(p, 2.5, 13.5);
                           handle(p, 13.5, 2.5);
                       },
                       [](QPainter& p) {
                           shapePen(p, true);
                           p.drawRect(QRectF(1.5, 3.5, 13, 9));
                       },
                       [](QPainter& p) {
                           shapePen(p, true);
                           p.drawEllipse(QPointF(8, 8), 6.3, 6.3);
                       },
                       [](QPainter& p) {
                           shapePen(p, true);
                           p.drawEllipse(QPointF(8, 8), 7, 4.5);
                       },
                       [](QPainter& p) {
                           shapePen(p, true);
                           QPolygonF poly;
                           poly << QPointF(8, 1.5) << QPointF(14.5, 6.5) << QPointF(12, 14.5)
                                << QPointF(4, 14.5) << QPointF(1.5, 6.5);
                           p.drawPolygon(poly);
                       },
                       [](QPainter& p) {
                           shapePen(p, false);
                           QPolygonF poly;
                           poly << QPointF(1.5, 13.5) << QPointF(5, 4) << QPointF(10, 11)
                                << QPointF(14.5, 2.5);
                           p.drawPolyline(poly);
                           for (const QPointF& pt : poly)
                               handle(p, pt.x(), pt.y());
                       },
                       [](QPainter& p) {
                           shapePen(p, false);
                           // Half a turn from three o'clock, counter-clockwise, is the upper half
                           // of a circle of radius 6.5 around 8, 10. The arc therefore ends at
                           // 14.5, 10 and 1.5, 10, where the handles are.
                           p.drawArc(QRectF(1.5, 3.5, 13, 13), 0, 180 * 16);
                           handle(p, 1.5, 10);
                           handle(p, 14.5, 10);
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kGrey));
                           p.setBrush(kPaper);
                           p.drawRect(QRectF(0.5, 1.5, 15, 13));
                           letter(p, QRectF(0, 1, 16, 14), "T", 12, true, false, kBlue);
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kInk, 1));
                           p.drawLine(QPointF(1, 8.5), QPointF(15, 8.5));
                           p.drawLine(QPointF(1.5, 4), QPointF(1.5, 13));
                           p.drawLine(QPointF(14.5, 4), QPointF(14.5, 13));
                           for (double x : {5.0, 8.0, 11.0})
                               p.drawLine(QPointF(x + 0.5, 6.5), QPointF(x + 0.5, 8.5));
                           p.fillRect(QRectF(2, 9, 6.5, 2), kBlue);
                       },
                   }});
    // 121: Mode, Font, Font Size, Bold, Italic, Underline, Align Text, Text Color, Line Color, Fill Color,
    // Line Weight, Dash Style, Begin Arrow Style, End Arrow Style. The colour commands leave their
    // bottom rows empty for the colour bar the control draws there.
    all.push_back({"format",
                   {
                       [](QPainter& p) {
                           page(p, 2, 1, 12, 14);
                           letter(p, QRectF(2, 3, 12, 10), "Aa", 7, true, false, kBlue);
                       },
                       [](QPainter& p) { letter(p, QRectF(0, 0, 16, 16), "F", 13, false, false, kInk); },
                       [](QPainter& p) {
                           letter(p, QRectF(0, 2, 9, 14), "A", 13, false, false, kInk);
                           letter(p, QRectF(8, 6, 8, 10), "A", 8, false, false, kInk);
                       },
                       [](QPainter& p) { letter(p, QRectF(0, 0, 16, 16), "B", 13, true, false, kInk); },
                       [](QPainter& p) { letter(p, QRectF(0, 0, 16, 16), "I", 13, true, true, kInk); },
                       [](QPainter& p) {
                           letter(p, QRectF(0, -1, 16, 15), "U", 12, true, false, kInk);
                           // The line is a filled bar, not the font's own underline, so its place
                           // and its thickness of 1.2 are fixed. The letter's box starts at -1 and
                           // ends at 14, where the bar begins.
                           p.fillRect(QRectF(3, 14, 10, 1.2), kInk);
                       },
                       [](QPainter& p) { alignment(p, 1, 1); },
                       [](QPainter& p) { letter(p, QRectF(0, -1, 16, 14), "A", 12, true, false, kInk); },
                       [](QPainter& p) {
                           QPolygonF pen1;
                           pen1 << QPointF(2, 12) << QPointF(3, 9) << QPointF(10.5, 1.5) << QPointF(12.5, 3.5)
                                << QPointF(5, 11);
                           p.setPen(pen(kInk, 0.9));
                           p.setBrush(kLightBlue);
                           p.drawPolygon(pen1);
                       },
                       [](QPainter& p) {
                           // The lowest corner lies at 12.5 and the drop ends at 12.2, which keeps
                           // rows 14 and 15 free for the colour bar; the pencil before it ends at
                           // 12.
                           QPolygonF bucket;
                           bucket << QPointF(6.5, 1.5) << QPointF(12.5, 7.5) << QPointF(7.5, 12.5)
                                  << QPointF(1.5, 6.5);
                           p.setPen(pen(kInk, 0.9));
                           p.setBrush(kLightGrey);
                           p.drawPolygon(bucket);
                           p.setPen(Qt::NoPen);
                           p.setBrush(kBlue);
                           p.drawEllipse(QPointF(13.5, 10), 1.6, 2.2);
                       },
                       [](QPainter& p) {
                           p.fillRect(QRectF(1, 2, 14, 1), kInk);
                           p.fillRect(QRectF(1, 5, 14, 2), kInk);
                           p.fillRect(QRectF(1, 9, 14, 3), kInk);
                           p.fillRect(QRectF(1, 13.5, 14, 2.5), kInk);
                       },
                       [](QPainter& p) {
                           // Step and dash both grow with the row: 1.5 long every 3 pixels, 2.5
                           // every 5 and 3.5 every 7, so a dash is always half of its period. The
                           // middle row has dashes at 1, 6 and 11.
                           for (int row = 0; row < 3; ++row)
                               for (int x = 1; x < 15; x += (row + 1) * 2 + 1)
                                   p.fillRect(QRectF(x, 3 + row * 4.5, row + 1.5, 1.6), kInk);
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kInk, 1.4));
                           // The shaft starts at 5 and the head reaches back to 6, so the overlap
                           // leaves no gap. The head has no pen, which would push its tip beyond
                           // 0.5. The next icon is the mirror image.
                           p.drawLine(QPointF(5, 8), QPointF(15, 8));
                           QPolygonF head;
                           head << QPointF(0.5, 8) << QPointF(6, 4.5) << QPointF(6, 11.5);
                           p.setPen(Qt::NoPen);
                           p.setBrush(kInk);
                           p.drawPolygon(head);
                       },
                       [](QPainter& p) {
                           p.setPen(pen(kInk, 1.4));
                           p.drawLine(QPointF(1, 8), QPointF(11, 8));
                           QPolygonF head;
                           head << QPointF(15.5, 8) << QPointF(10, 4.5) << QPointF(10, 11.5);
                           p.setPen(Qt::NoPen);
                           p.setBrush(kInk);
                           p.drawPolygon(head);
                       },
                   }});
    // The diagram pane's bar (136): New Diagram, Export to DXF, Import from DXF, Hand Tool, Zoom In, Zoom
    // Out, Zoom Fit, Selection Revoke, Export to Image, Selective Export to Image.
    const Draw picture = [](QPainter& p) {
        p.setPen(pen(kInk));
        p.setBrush(kLightBlue);
        p.drawRect(QRectF(0.5, 2.5, 11, 9));
        QPolygonF hill;
        hill << QPointF(1, 11) << QPointF(4.5, 6) << QPointF(7, 9) << QPointF(9, 7) << QPointF(11, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawPolygon(hill);
    };
    all.push_back({"diagram",
                   {
                       [](QPainter& p) {
                           page(p, 2, 1, 11, 14);
                           p.setPen(pen(kBlue, 1));
                           p.drawLine(QPointF(4.5, 11.5), QPointF(10.5, 5.5));
                           p.setPen(Qt::NoPen);
                           p.setBrush(QColor(250, 200, 40));
                           p.drawEllipse(QPointF(12.5, 3.5), 2.5, 2.5);
                       },
                       [](QPainter& p) {
                           page(p, 0, 1, 10, 13);
                           letter(p, QRectF(0, 3, 10, 9), "D", 8, true, false, kBlue);
                           arrowRight(p, 8, 8, QColor(240, 170, 40));
                       },
                       [](QPainter& p) {
                           page(p, 5, 1, 10, 13);
                           letter(p, QRectF(5, 3, 10, 9), "D", 8, true, false, kBlue);
                           arrowRight(p, 0, 8, kGreen);
                       },
                       hand,
                       zoomIn,
                       zoomOut,
                       zoomFit,
                       [](QPainter& p) {
                           QPolygonF cursor;
                           cursor << QPointF(2, 1) << QPointF(2, 12) << QPointF(5, 9.2) << QPointF(7.2, 13.5)
                                  << QPointF(8.8, 12.8) << QPointF(6.7, 8.6) << QPointF(10.2, 8.6);
                           p.setPen(pen(kInk, 1));
                           p.setBrush(kPaper);
                           p.drawPolygon(cursor);
                           redCross(p, 12, 12, 2.6, 1.8);
                       },
                       [=](QPainter& p) {
                           picture(p);
                           arrowRight(p, 8, 8.5, QColor(240, 170, 40));
                       },
                       [=](QPainter& p) {
                           picture(p);
                           QPen dash = pen(kRed, 1);
                           dash.setStyle(Qt::DotLine);
                           p.setPen(dash);
                           // The picture leaves its green brush set; without this the dotted frame
                           // would be filled with it and hide part of the picture.
                           p.setBrush(Qt::NoBrush);
                           p.drawRect(QRectF(2.5, 4.5, 5, 5));
                           arrowRight(p, 8, 8.5, QColor(240, 170, 40));
                       },
                   }});
    // 122: the nine text alignments, top-left to bottom-right.
    Bar align{"align", {}};
    // Row and column come from the index: 0 is top left, 5 is row 1, column 2, and 8 is bottom
    // right. i is captured by copy because the icon is painted after the loop has ended.
    for (int i = 0; i < 9; ++i)
        align.icons.push_back([i](QPainter& p) { alignment(p, i / 3, i % 3); });
    all.push_back(align);
    return all;
}

QImage render(const Bar& bar)
{
    QImage strip(16 * static_cast<int>(bar.icons.size()), 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the strip and each icon are cleared before use.
    strip.fill(Qt::transparent);
    for (std::size_t i = 0; i < bar.icons.size(); ++i) {
        // Each icon gets an image and a painter of its own: strokes that cross the 16-pixel edge
        // are cut off instead of running into the neighbour, and no pen, brush or font carries
        // over. The strip has straight alpha where the icon has it premultiplied; drawImage
        // converts.
        QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        bar.icons[i](p);
        p.end();
        // The painter on the strip is a temporary and ends with this statement, so the strip has
        // no open painter when the next icon comes or when it is returned.
        QPainter(&strip).drawImage(static_cast<int>(i) * 16, 0, icon);
    }
    return strip;
}

// Least significant byte first, as the bitmap format stores numbers, whatever the byte order of
// the machine: 0x1234 is appended as 34, 12.
void put16(QByteArray& b, unsigned v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
// The low half goes first as well: 2835, or 0x0B13, becomes 13, 0B, 00, 00.
void put32(QByteArray& b, unsigned v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A bottom-up BI_RGB bitmap file: 32 bits with straight alpha, or 24 bits on the mask colour (pixels
// less than half covered are the mask, the others blended on the bars' face).
bool write(const QImage& strip, bool alpha, const QString& path)
{
    const int bits = alpha ? 32 : 24;
    // Bitmap rows are padded to a multiple of four bytes. Ten icons are 160 pixels: 640 bytes at
    // 32 bits, 480 at 24. Strips of 16-pixel icons need no padding in either case, while a 5-pixel
    // row of 24 bits would grow from 15 bytes to 16.
    const int stride = ((strip.width() * bits + 31) / 32) * 4;
    QByteArray pixels;
    // The header gives a positive height, which means that the bottom row is stored first;
    // counting upwards would turn the pictures upside down.
    for (int y = strip.height() - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < strip.width(); ++x) {
            // pixel returns the colour without premultiplied alpha, so an edge pixel keeps its
            // full colour and a carries the coverage. The bytes go out as blue, green, red, the
            // order of the format, with alpha last in the 32-bit case.
            const QRgb c = strip.pixel(x, y);
            const int a = qAlpha(c);
            if (alpha) {
                row.append(static_cast<char>(qBlue(c)));
                row.append(static_cast<char>(qGreen(c)));
                row.append(static_cast<char>(qRed(c)));
                row.append(static_cast<char>(a));
                continue;
            }
            // Mixes the pixel with the face by coverage, rounding down. Ink red 38 at a = 128
            // becomes (38 * 128 + 240 * 127) / 255 = 138; at 255 the colour is unchanged. The two
            // weights add up to 255, so the result fits a byte.
            const auto blend = [a](int v, int face) { return (v * a + face * (255 - a)) / 255; };
            // The mask is the exact colour 0, 255, 0 and a 24-bit pixel can't be half transparent,
            // so coverage is cut hard: 127 turns into mask, 128 into a blend.
            const bool mask = a < 128;
            row.append(static_cast<char>(mask ? 0 : blend(qBlue(c), kFace.blue())));
            row.append(static_cast<char>(mask ? 255 : blend(qGreen(c), kFace.green())));
            row.append(static_cast<char>(mask ? 0 : blend(qRed(c), kFace.red())));
        }
        row.append(QByteArray(stride - row.size(), '\0'));
        pixels.append(row);
    }
    QByteArray file("BM");
    // The rest of the 14-byte file header: the size of the whole file, two reserved fields written
    // as one zero, and the offset of the pixels, 54. For ten icons with alpha the size is 54 +
    // 10240 = 10294 bytes.
    put32(file, 14 + 40 + static_cast<unsigned>(pixels.size()));
    put32(file, 0);
    put32(file, 14 + 40);
    // The 40-byte info header. Its fields have no names here, so order and width must be kept:
    // size, width, height, one plane, bits per pixel, no compression, bytes of pixels, horizontal
    // and vertical pixels per metre, and two zeros for the colour counts, since there is no
    // palette.
    put32(file, 40);
    put32(file, static_cast<unsigned>(strip.width()));
    put32(file, static_cast<unsigned>(strip.height()));
    put16(file, 1);
    put16(file, static_cast<unsigned>(bits));
    put32(file, 0);
    put32(file, static_cast<unsigned>(pixels.size()));
    put32(file, 2835);
    put32(file, 2835);
    put32(file, 0);
    put32(file, 0);
    file.append(pixels);
    QFile out(path);
    // If opening fails the write isn't tried. write returns the number of bytes taken or -1, so
    // the comparison catches both an error and a short write.
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before the bars are rendered, because the letters need Qt's font system.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <app/resources/lang>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // &= runs both writes for each bar even after a failure, so one run names each file it can't
    // write and the exit code is 1 at the end. A wrong argument count ends with 2 before anything
    // is drawn.
    bool ok = true;
    for (const Bar& bar : bars()) {
        // Rendered once and written twice, so the alpha strip and the mask strip hold the same
        // pictures in the same places.
        const QImage strip = render(bar);
        const QString name = QString("toolbar_%1").arg(bar.name);
        ok &= write(strip, true, dir.filePath(name + ".bmp"));
        ok &= write(strip, false, dir.filePath(name + "_mask.bmp"));
    }
    return ok ? 0 : 1;
}
