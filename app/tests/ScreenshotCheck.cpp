// Exit 0 when the screenshot of the main window shows the sample plate in its client area: a solid block
// of the plate's dark grey below the bars, and at least one hole, a bright disc the plate surrounds on all
// four sides. A window that paints only its bars, or an image window of no size, fails.

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// The sample is dark grey on light grey; blur and noise keep it neutral.
bool neutral(QRgb p) { return std::abs(qRed(p) - qGreen(p)) <= 8 && std::abs(qGreen(p) - qBlue(p)) <= 8; }
bool plateGrey(QRgb p) { return neutral(p) && qGreen(p) >= 25 && qGreen(p) <= 100; }
bool holeGrey(QRgb p) { return neutral(p) && qGreen(p) >= 150; }

// The menu bar and one row of tool bars at least lie above the client area.
constexpr int kBarsHeight = 40;
constexpr int kBlock = 32;

struct Found
{
    int x;
    int y;
};

// The top-left corner of a kBlock square almost all of plate grey, below the bars.
std::optional<Found> findPlate(const QImage& image)
{
    const int w = image.width(), h = image.height();
    // Summed counts of plate pixels, one row and column of zeros in front.
    std::vector<int> sum(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
    auto at = [&](int x, int y) -> int& { return sum[static_cast<std::size_t>(y * (w + 1) + x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            at(x + 1, y + 1) =
                at(x, y + 1) + at(x + 1, y) - at(x, y) + (plateGrey(image.pixel(x, y)) ? 1 : 0);
    for (int y = kBarsHeight; y + kBlock <= h; y += 4)
        for (int x = 0; x + kBlock <= w; x += 4) {
            const int count = at(x + kBlock, y + kBlock) - at(x, y + kBlock) - at(x + kBlock, y) + at(x, y);
            if (count >= kBlock * kBlock * 95 / 100)
                return Found{x, y};
        }
    return std::nullopt;
}

// From (x, y) along (dx, dy): a run of hole grey of at least minRun pixels, then at least minRun of plate
// grey. The length of the hole run, or 0.
int holeThenPlate(const QImage& image, int x, int y, int dx, int dy, int minRun)
{
    int hole = 0;
    for (; image.valid(x, y) && holeGrey(image.pixel(x, y)); x += dx, y += dy)
        ++hole;
    if (hole < minRun)
        return 0;
    int plate = 0;
    for (; image.valid(x, y) && plateGrey(image.pixel(x, y)) && plate < minRun; x += dx, y += dy)
        ++plate;
    return plate >= minRun ? hole : 0;
}

// Whether the count pixels before (x, y) along (dx, dy) are plate grey.
bool plateBefore(const QImage& image, int x, int y, int dx, int dy, int count)
{
    for (int i = 1; i <= count; ++i)
        if (!image.valid(x - i * dx, y - i * dy) || !plateGrey(image.pixel(x - i * dx, y - i * dy)))
            return false;
    return true;
}

// The centre of a bright chord of at least 8 pixels with the plate at both ends, whose middle runs up and
// down into the plate too: a hole, not the background beside the plate.
std::optional<Found> findHole(const QImage& image)
{
    constexpr int kMinRun = 4;
    for (int y = kBarsHeight; y < image.height(); y += 2)
        for (int x = kMinRun; x < image.width(); ++x) {
            if (!holeGrey(image.pixel(x, y)) || !plateBefore(image, x, y, 1, 0, kMinRun))
                continue;
            const int across = holeThenPlate(image, x, y, 1, 0, kMinRun);
            if (across < 8)
                continue;
            const int cx = x + across / 2;
            if (holeThenPlate(image, cx, y, 0, -1, kMinRun) > 0 &&
                holeThenPlate(image, cx, y, 0, 1, kMinRun) > 0)
                return Found{cx, y};
        }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <image>\n", argv[0]);
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: no image\n", argv[1]);
        return 1;
    }
    const std::optional<Found> plate = findPlate(image);
    if (!plate) {
        std::fprintf(stderr, "%s: %d x %d, no sample plate below the bars\n", argv[1], image.width(),
                     image.height());
        return 1;
    }
    const std::optional<Found> hole = findHole(image);
    if (!hole) {
        std::fprintf(stderr, "%s: plate at %d, %d but no hole in it\n", argv[1], plate->x, plate->y);
        return 1;
    }
    std::printf("%s: %d x %d, plate at %d, %d, a hole at %d, %d\n", argv[1], image.width(), image.height(),
                plate->x, plate->y, hole->x, hole->y);
    return 0;
}
