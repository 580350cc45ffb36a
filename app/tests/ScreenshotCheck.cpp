// Exit 0 when the image file holds an image of more than one colour (a window that painted something).

#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <image>\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: no image\n", argv[1]);
        return 1;
    }
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) {
                std::printf("%s: %d x %d, not blank\n", argv[1], image.width(), image.height());
                return 0;
            }
    std::fprintf(stderr, "%s: blank\n", argv[1]);
    return 1;
}
