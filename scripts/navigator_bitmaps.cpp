// Draws the stage navigator's backgrounds and button strips into app/resources/lang.
// Build and run (Qt 6 Gui only):
//   g++ -std=c++17 -fPIC scripts/navigator_bitmaps.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/navbmp
//   QT_QPA_PLATFORM=offscreen /tmp/navbmp app/resources/lang
// The English pictures use Liberation Sans, the Korean ones a Nanum font; outside the rounded frame the
// backgrounds carry the dialog's transparency key.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

// A COLORREF keeps red in its lowest byte, so 0x0016168D reads as red 8D, green 16, blue 16, the
// order QColor takes.
const QColor kKey(0x8D, 0x16, 0x16); // COLORREF 0x0016168D
const QColor kFrame(0x2B, 0x36, 0x4A);
const QColor kTitleTop(0x44, 0x5A, 0x80);
const QColor kTitleBottom(0x2B, 0x3A, 0x55);
const QColor kBody(0x3A, 0x47, 0x5E);
const QColor kPanel(0xF2, 0xF4, 0xF7);
const QColor kStatus(0x1C, 0x23, 0x30);
const QColor kLabel(0xC8, 0xD0, 0xDC);

constexpr int kWidth = 294;
constexpr int kHeight = 240;

// The wording of one language with the font that draws it. main fills it by position, so a field
// added or moved here must move in both initialisers too.
struct Texts
{
    QString family;
    QString title;
    QString clearImage;
    QString update;
    QString guideHeading;
    QString steps[3];
    QString align;
    QString finish;
};

// The size is in pixels, not points, so the text keeps its size against the fixed rectangles
// whatever the resolution of the platform.
QFont font(const Texts& t, int pixels, bool bold)
{
    QFont f(t.family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Paints what both kinds of background share and returns the image for the caller to draw on with
// a painter of its own. The order matters: key colour, body, title and status bars, then the panel
// over the body.
QImage frame(const Texts& t)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter p(&image);
    // Rounded edges would blend into the key colour and leave a fringe of almost-key pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath outline;
    // The one-pixel outline runs through the last column and row, 293 and 239, hence the minus
    // one; a rectangle of the full size would put its right and bottom lines outside the picture.
    outline.addRoundedRect(QRectF(0, 0, kWidth - 1, kHeight - 1), 8, 8);
    p.setPen(kFrame);
    p.setBrush(kBody);
    p.drawPath(outline);
    // The bars below are plain rectangles; the clip keeps their corners from painting over the key
    // colour outside the rounded outline.
    p.setClipPath(outline);
    QLinearGradient title(0, 1, 0, 30);
    title.setColorAt(0, kTitleTop);
    title.setColorAt(1, kTitleBottom);
    // The bars start at column 1 and are two pixels narrower than the picture, which spares the
    // outline: title in rows 1 to 29, a line in row 30, status in rows 214 to 238.
    p.fillRect(QRect(1, 1, kWidth - 2, 29), title);
    p.fillRect(QRect(1, 30, kWidth - 2, 1), kFrame);
    p.fillRect(QRect(1, 214, kWidth - 2, 25), kStatus);
    p.setClipping(false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(Qt::white);
    p.setFont(font(t, 13, true));
    p.drawText(QRect(12, 1, 230, 29), Qt::AlignLeft | Qt::AlignVCenter, t.title);
    // The picture's panel with a thin sunken edge around the control's place.
    p.fillRect(QRect(14, 36, 266, 134), kFrame);
    // Two pixels of the frame colour stay visible on each side: 14 to 279 outside, 16 to 277
    // inside.
    p.fillRect(QRect(16, 38, 262, 130), kPanel);
    return image;
}

QImage normalBackground(const Texts& t)
{
    QImage image = frame(t);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(kLabel);
    p.setFont(font(t, 11, false));
    // The values are controls at 90,220 and 231,220; the labels stand left of them.
    p.drawText(QRect(8, 218, 80, 17), Qt::AlignRight | Qt::AlignVCenter, t.clearImage + " :");
    p.drawText(QRect(175, 218, 54, 17), Qt::AlignRight | Qt::AlignVCenter, t.update + " :");
    return image;
}

QImage guideBackground(const Texts& t)
{
    QImage image = frame(t);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(kTitleBottom);
    p.setFont(font(t, 13, true));
    p.drawText(QRect(26, 42, 242, 20), Qt::AlignLeft | Qt::AlignVCenter, t.guideHeading);
    p.fillRect(QRect(26, 63, 242, 1), kTitleTop);
    int y = 70;
    for (int i = 0; i < 3; ++i) {
        const QRect badge(26, y + 1, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kTitleTop);
        p.drawEllipse(badge);
        p.setPen(Qt::white);
        p.setFont(font(t, 10, true));
        p.drawText(badge, Qt::AlignCenter, QString::number(i + 1));
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.setFont(font(t, 11, false));
        const QRect text(48, y, 220, 32);
        // Measured with the same font, flags and rectangle as the drawing, so y advances by the
        // height the wrapped text takes. At least 18 pixels are counted to clear the badge: a text
        // 13 high moves y from 70 to 96, one 28 high to 106.
        const QRect used = p.boundingRect(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t.steps[i]);
        p.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t.steps[i]);
        y += std::max(used.height(), 18) + 8;
    }
    return image;
}

// Four frames side by side: normal, hover, pressed, disabled.
QImage strip(const Texts& t, int frameWidth, int height, const QString& label, int pixels)
{
    // A 72-pixel button gives a strip 288 wide with its frames at 0, 72, 144 and 216. The three
    // colour tables and the test for the pressed frame go by the frame's index.
    QImage image(frameWidth * 4, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QColor tops[4] = {QColor(0x5B, 0x7D, 0xB5), QColor(0x7A, 0x9E, 0xD8), QColor(0x34, 0x4D, 0x78),
                            QColor(0x8A, 0x8F, 0x98)};
    const QColor bottoms[4] = {QColor(0x35, 0x50, 0x80), QColor(0x4C, 0x6E, 0xA8), QColor(0x26, 0x3A, 0x5E),
                               QColor(0x6E, 0x73, 0x7C)};
    const QColor texts[4] = {Qt::white, Qt::white, QColor(0xE0, 0xE6, 0xF0), QColor(0xB8, 0xBC, 0xC4)};
    for (int i = 0; i < 4; ++i) {
        const QRect cell(i * frameWidth, 0, frameWidth, height);
        QLinearGradient fill(0, 0, 0, height);
        fill.setColorAt(0, tops[i]);
        fill.setColorAt(1, bottoms[i]);
        p.fillRect(cell, fill);
        p.setPen(kFrame);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel larger than its size; without the minus one
        // the right edge would land in the next frame and the bottom edge below the picture.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(texts[i]);
        p.setFont(font(t, pixels, true));
        // Pressed: the label sinks by a pixel.
        const QRect labelRect = i == 2 ? cell.translated(1, 1) : cell;
        p.drawText(labelRect, Qt::AlignCenter, label);
    }
    return image;
}

bool save(const QImage& image, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    // 24-bit pictures like the other bitmaps of the program.
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts can be used, so it comes before any drawing.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const Texts en{"Liberation Sans",
                   "DXF Object Navigator",
                   "Clear Image",
                   "Update",
                   "ALIGN Guide",
                   {"Move the stage until the focus box lies on the zero base of the workpiece.",
                    "Drag the axis mover onto the main horizontal axis of the workpiece.",
                    "When done, click the ALIGN button of this window."},
                   "ALIGN",
                   "FINISH"};
    const Texts ko{"NanumGothic",
                   QString::fromUtf8("DXF 객체 네비게이터"),
                   QString::fromUtf8("선명도"),
                   QString::fromUtf8("진행률"),
                   QString::fromUtf8("원점정렬 가이드"),
                   {QString::fromUtf8("스테이지를 움직여 포커스 박스를 공작물의 원점에 맞춥니다."),
                    QString::fromUtf8("축 이동자를 끌어 공작물의 주 수평축에 맞춥니다."),
                    QString::fromUtf8("완료되면 이 창의 원점정렬 버튼을 누릅니다.")},
                   QString::fromUtf8("원점정렬"),
                   QString::fromUtf8("측정완료")};
    // &= calls save even after an earlier failure, so one run reports each file that can't be
    // written, and a single failure still turns the exit code to 1.
    bool ok = true;
    ok &= save(normalBackground(en), dir, "navigator_background.bmp");
    ok &= save(normalBackground(ko), dir, "navigator_background_ko.bmp");
    ok &= save(guideBackground(en), dir, "navigator_guide.bmp");
    ok &= save(guideBackground(ko), dir, "navigator_guide_ko.bmp");
    ok &= save(strip(en, 15, 16, "X", 10), dir, "navigator_close.bmp");
    ok &= save(strip(en, 15, 16, "_", 10), dir, "navigator_minimise.bmp");
    ok &= save(strip(en, 72, 21, en.align, 11), dir, "navigator_align.bmp");
    ok &= save(strip(ko, 72, 21, ko.align, 11), dir, "navigator_align_ko.bmp");
    ok &= save(strip(en, 72, 21, en.finish, 11), dir, "navigator_finish.bmp");
    ok &= save(strip(ko, 72, 21, ko.finish, 11), dir, "navigator_finish_ko.bmp");
    return ok ? 0 : 1;
}
