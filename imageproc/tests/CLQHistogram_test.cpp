/*
 * Checks CLQHistogram against curves and images whose bins, peaks and valleys can be worked out by
 * hand or by a plain recount. Bins enter through SetHistData, through Create and SetAt, or by
 * counting an image with SetImage. Smoothed and difference curves are then derived from the bins,
 * and SetMaximaMinima and FindBestBinPos read peaks and thresholds out of them. The derived curves
 * do not follow later changes by themselves, so a test that changes its values loads and derives
 * again. Tests share no state and can run in any order.
 */
#include <lqip/CLQHistogram.h>

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <gdi/GdiplusRegion.h>
#include <mfc/CRect.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestImages.h>

#include <QDir>
#include <QFile>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Copies the curve, so it can still be compared after the histogram has been recomputed. A curve
// that was not made comes back as null and gives an empty vector, which fails a comparison instead
// of being read.
std::vector<int> curve(CLQHistogram& h, LQHistType type)
{
    const int* c = h.GetHistogram(type);
    return c ? std::vector<int>(c, c + h.GetLength()) : std::vector<int>();
}

std::vector<int> positions(const CLQHistDensityArray& array)
{
    // Array order is kept, so comparing the result checks the sorting as well as the positions.
    std::vector<int> out;
    for (const CLQHistDensity* d : array)
        out.push_back(d->m_pos);
    return out;
}

// A histogram whose smoothed curve is exactly `values`.
void setSmoothedCurve(CLQHistogram& h, const std::vector<int>& values, int ring)
{
    h.Create(static_cast<int>(values.size()), ring);
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        h.SetAt(i, values[i]);
    // Zero arguments mean no averaging, so the smoothed curve equals the bins. This has to follow
    // the SetAt loop, because the curve is made from the bins as they are at the call.
    h.SetSmoothed(0, 0);
}

} // namespace

TEST(CLQHistogram, SmoothingAveragesTheBinsInsideTheRange)
{
    CLQHistogram h;
    const int data[] = {1, 2, 3, 4, 5};
    h.SetHistData(data, 5);
    int out[5] = {};
    // One pass with radius 1 over the whole range, where -1 as the end stands for the last bin. At
    // the borders the divisor shrinks to the bins that exist: bin 0 gives (1 + 2) / 2 = 1 and bin
    // 4 gives (4 + 5) / 2 = 4, both truncated.
    h.SmoothHistogram(out, h.GetHistogram(), 1, 1, 0, -1);
    EXPECT_EQ(std::vector<int>(out, out + 5), (std::vector<int>{1, 2, 3, 4, 4}));

    // Two passes in place read what the first wrote.
    int inPlace[5] = {1, 2, 3, 4, 5};
    // The first pass gives {1, 2, 3, 4, 4}. The second turns bin 3 into (3 + 4 + 4) / 3 = 3 and
    // leaves bin 4 at (4 + 4) / 2 = 4.
    h.SmoothHistogram(inPlace, 2, 1);
    EXPECT_EQ(std::vector<int>(inPlace, inPlace + 5), (std::vector<int>{1, 2, 3, 3, 4}));

    // A partial range leaves the bins outside it as the source has them, whatever the pass count.
    for (int passes : {1, 2, 3}) {
        // The filler -7 occurs nowhere in the source, so an outer bin that was skipped instead of
        // copied would show up.
        int part[5] = {-7, -7, -7, -7, -7};
        h.SmoothHistogram(part, h.GetHistogram(), passes, 1, 1, 3);
        EXPECT_EQ(part[0], 1);
        EXPECT_EQ(part[4], 5);
    }
    int copy[5] = {};
    // Zero passes still fill the output: it becomes a plain copy, whatever the radius.
    h.SmoothHistogram(copy, h.GetHistogram(), 0, 3, 0, -1);
    EXPECT_EQ(std::vector<int>(copy, copy + 5), (std::vector<int>{1, 2, 3, 4, 5}));

    // Negative means truncate toward zero.
    const int negative[] = {-1, -2, 0};
    h.SetHistData(negative, 3);
    h.SetSmoothed(1, 1);
    // Bin 0 is (-1 - 2) / 2 = -1.5, which becomes -1; rounding down would give -2.
    EXPECT_EQ(curve(h, LQHT_SMOOTHED), (std::vector<int>{-1, -1, -1}));
}

TEST(CLQHistogram, PeaksSitInTheMiddleOfTheirPlateau)
{
    struct Case
    {
        std::vector<int> values;
        // Nonzero makes the last bin a neighbour of the first, so a plateau may run across the
        // ends.
        int ring;
        std::vector<int> maxima;
        std::vector<int> minima;
    };
    // A plateau over bins 1 to 3 reports 2, and one over bins 1 and 2 reports the lower middle, (1
    // + 2) / 2 = 1. In the ring case bins 7, 0 and 1 form one plateau with its middle at 0. The
    // same values without a ring give no maximum, since a plateau touching an open end does not
    // count, while the valley over bins 2 to 6 still reports 4. A single bin has no neighbour to
    // differ from and yields nothing.
    const Case cases[] = {
        {{0, 5, 5, 5, 0}, 0, {2}, {}},           {{0, 5, 5, 0}, 0, {1}, {}},
        {{5, 5, 0, 0, 0, 0, 0, 5}, 1, {0}, {4}}, {{5, 5, 0, 0, 0, 0, 0, 5}, 0, {}, {4}},
        {{0, 3, 1, 3, 0}, 0, {1, 3}, {2}},       {{7}, 1, {}, {}},
    };
    for (const Case& c : cases) {
        CLQHistogram h;
        setSmoothedCurve(h, c.values, c.ring);
        h.SetMaximaMinima(LQHSK_POSITION, LQSORT_ASCENDING);
        EXPECT_EQ(positions(*h.GetMaximaArray()), c.maxima) << "ring " << c.ring << ", " << c.values.size();
        EXPECT_EQ(positions(*h.GetMinimaArray()), c.minima) << "ring " << c.ring << ", " << c.values.size();
    }
}

TEST(CLQHistogram, NeighboursLinkPeaksAndValleys)
{
    // Two peaks with N = 2: both valid, and every valley a valid valley.
    CLQHistogram h;
    // The peaks are bin 2 with height 9 and bin 5 with height 6; the valley between them is bin 4
    // with height 1.
    setSmoothedCurve(h, {0, 4, 9, 4, 1, 6, 2, 0}, 0);
    h.SetMaximaMinima(LQHSK_POSITION, LQSORT_ASCENDING);
    ASSERT_EQ(positions(*h.GetMaximaArray()), (std::vector<int>{2, 5}));
    ASSERT_EQ(positions(*h.GetValidMaximaArray()), (std::vector<int>{2, 5}));
    ASSERT_EQ(positions(*h.GetValidMinimaArray()), (std::vector<int>{4}));
    const CLQHistDensity& first = *(*h.GetMaximaArray())[0];
    // -1 means there is no opposite extremum on that side. The links of a maximum lead to valleys
    // and those of a valley lead to maxima.
    EXPECT_EQ(first.m_prevPos, -1);
    EXPECT_EQ(first.m_nextPos, 4);
    EXPECT_EQ(first.m_nextDensity, 1);
    const CLQHistDensity& valley = *(*h.GetMinimaArray())[0];
    EXPECT_EQ(valley.m_prevPos, 2);
    EXPECT_EQ(valley.m_nextPos, 5);
    // The sum of the rises to both neighbours: 9 - 1 = 8 on the left and 6 - 1 = 5 on the right.
    EXPECT_EQ(valley.GetDensityDiff(), 8 + 5);

    // The threshold is the valley itself, and the two peaks beside it are kept for the getters
    // below.
    EXPECT_EQ(h.FindBestBinPos(), 4);
    EXPECT_EQ(h.GetBestBinPosPrevMaxima(), 2);
    EXPECT_EQ(h.GetBestBinPosNextMaxima(), 5);
}

TEST(CLQHistogram, CloseSmallPeaksMergeAndShallowOnesGo)
{
    // Four peaks with N = 2: 20 and 23 lie within 5 % of 100 bins and merge into the higher one; 70 and
    // 80 stay apart. The valley between the two merged groups is the threshold.
    std::vector<int> values(100, 0);
    // Bins 20 and 23 are 3 apart, under the merging distance of 5 bins, while 70 and 80 are 10
    // apart. Of the close pair, 23 survives because 60 is higher than 50.
    values[20] = 50;
    values[23] = 60;
    values[70] = 40;
    values[80] = 45;
    CLQHistogram h;
    setSmoothedCurve(h, values, 0);
    h.SetMaximaMinima(LQHSK_POSITION, LQSORT_ASCENDING);
    EXPECT_EQ(positions(*h.GetValidMaximaArray()), (std::vector<int>{23, 70, 80}));

    // The depth filter drops a valid peak whose depth is below 5 % of the deepest.
    values[80] = 1;
    // Changing the vector does not touch the histogram, so the curve has to be loaded again. Bin
    // 80 now rises by 1 against 60 for the deepest peak, which is below 5 %.
    setSmoothedCurve(h, values, 0);
    h.SetMaximaMinima(LQHSK_POSITION, LQSORT_ASCENDING);
    EXPECT_EQ(positions(*h.GetValidMaximaArray()), (std::vector<int>{23, 70}));
}

TEST(CLQHistogram, AutomaticThresholdOfABimodalImage)
{
    // Dark background around 60, bright object around 180; the threshold falls between them.
    CLQImage image;
    ASSERT_TRUE(image.Create(LQCM_GRAY8, 200, 100, 1));
    unsigned seed = 1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // Unsigned arithmetic wraps by definition, so this generator yields the same image on
            // every run and platform with 32-bit unsigned.
            seed = seed * 1103515245u + 12345u;
            // The upper bits are used because the low bits of such a generator repeat quickly. The
            // noise lies in -15 to 15, so the background covers 45 to 75 and the object 165 to
            // 195; the limits 75 and 165 below mark the gap between them.
            const int noise = static_cast<int>((seed >> 16) % 31) - 15;
            image.GetLine(y)[x] = static_cast<BYTE>((x < 120 ? 60 : 180) + noise);
        }
    CLQHistogram h;
    const int best = h.FindBestBinPos(image);
    EXPECT_GT(best, 75);
    EXPECT_LT(best, 165);
    EXPECT_NEAR(h.GetBestBinPosPrevMaxima(), 60, 16);
    EXPECT_NEAR(h.GetBestBinPosNextMaxima(), 180, 16);

    // The local form counts only its rectangle and clamps the result.
    CRect rect(100, 0, 140, 100);
    const int local = h.FindLocalBestBinPos(image, rect, 130, 140);
    EXPECT_GE(local, 130);
    EXPECT_LE(local, 140);
    int total = 0;
    for (int i = 0; i < 256; ++i)
        total += h.GetAt(i);
    // The earlier count of all 20000 pixels must be gone: the bins hold just the 4000 pixels of
    // the rectangle.
    EXPECT_EQ(total, 40 * 100);
}

TEST(CLQHistogram, ImageHistogramFollowsTheStorageAndTheAreaOfInterest)
{
    CLQImage gray;
    ASSERT_TRUE(gray.Create(LQCM_GRAY8, 8, 4, 1));
    gray.GetLine(1)[2] = 9;
    gray.GetLine(3)[7] = 9;
    // The right and bottom edges are exclusive, so the area has 4 x 4 = 16 pixels: one 9 and
    // fifteen zeros.
    gray.SetAOIRect(CRect(0, 0, 4, 4));
    CLQHistogram h;
    h.SetImage(gray);
    EXPECT_EQ(h.GetLength(), 256);
    EXPECT_EQ(h.GetAt(9), 1); // (7, 3) lies outside
    EXPECT_EQ(h.GetAt(0), 15);

    CLQImage words;
    ASSERT_TRUE(words.Create(LQCM_GRAY16, 3, 1, 1));
    // GetLine addresses bytes, so pixel 1 occupies bytes 2 and 3 with the low byte first, and
    // 0x34, 0x12 read as 0x1234.
    words.GetLine(0)[2] = 0x34;
    words.GetLine(0)[3] = 0x12;
    h.SetImage(words);
    EXPECT_EQ(h.GetLength(), 65536);
    EXPECT_EQ(h.GetAt(0x1234), 1);
    EXPECT_EQ(h.GetAt(0), 2);

    // A rectangle reaching outside the image counts only what lies inside.
    CRect wide(-5, -5, 50, 50);
    // A rectangle passed in takes the place of the image's own area of interest, so the 9 at (7,
    // 3) is counted this time.
    h.SetImage(gray, wide);
    EXPECT_EQ(h.GetAt(9), 2);
}

TEST(CLQHistogram, ALargeImageCountsEveryPixelOnce)
{
    // Large enough to be counted in row bands on several threads, with a width that is no multiple of 4
    // and an area of interest that starts inside a row.
    const int w = 2051, h = 2100;
    CLQImage gray;
    ASSERT_TRUE(gray.Create(LQCM_GRAY8, w, h, 1));
    unsigned seed = 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            gray.GetLine(y)[x] = static_cast<BYTE>(seed >> 24);
        }
    for (const CRect& r : {CRect(0, 0, w, h), CRect(3, 1, w - 2, h - 5)}) {
        gray.SetAOIRect(r);
        // A serial count over the same half-open rectangle serves as reference. A row counted by
        // two bands, or by none, would change the bins.
        std::vector<int> expected(256, 0);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                ++expected[gray.GetLine(y)[x]];
        CLQHistogram hist;
        hist.SetImage(gray);
        EXPECT_EQ(curve(hist, LQHT_HISTOGRAM), expected) << r.left;
    }
}

TEST(CLQHistogram, StatisticsOverARange)
{
    CLQHistogram h;
    h.Create(256, 0);
    for (int i = 0; i < 10; ++i)
        h.SetAt(i, 256);
    h.SetAt(200, 5);
    // Bins 0 to 9 sum to 2560, and 2560 / 256 = 10; dividing by the ten bins of the range would
    // give 256.
    EXPECT_DOUBLE_EQ(h.GetMean(0, 10), 10.0); // divided by the whole length
    EXPECT_EQ(h.GetLMostDataPos(LQHT_HISTOGRAM), 0);
    EXPECT_EQ(h.GetRMostDataPos(LQHT_HISTOGRAM), 200);
    // The gradient has not been made here, and -1 reports that no position exists.
    EXPECT_EQ(h.GetLMostDataPos(LQHT_GRADIENT), -1);
    EXPECT_EQ(h.GetMaxPos(100, -1), 200);
    // Many bins are zero; the lowest of them wins.
    EXPECT_EQ(h.GetMinPos(), 10);

    const int negative[] = {-4, -2, -9, -1};
    h.SetHistData(negative, 4);
    int pos = -1;
    // Nothing in bins 1 to 3 exceeds 0, so the maximum reads 0 and the position is the start of
    // the range.
    EXPECT_EQ(h.GetMax(&pos, 1, -1), 0);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(h.GetMin(&pos), -9);
    EXPECT_EQ(pos, 2);
}

TEST(CLQHistogram, ValleysFromTheDifferences)
{
    // Gradient -1 at bin 1, 0 at bins 2 and 3, +1 at bin 4: the valley is 1 + (4 - 1 + 1) / 2.
    CLQHistogram h;
    const int data[] = {5, 5, 4, 4, 4, 5, 5};
    h.SetHistData(data, 7);
    // The return value is the number of valleys found. Each gradient entry here is the next bin
    // minus this one, so bin 1 holds 4 - 5 = -1 and bin 4 holds 5 - 4 = 1.
    EXPECT_EQ(h.FindBinPosArray(0, 0, 0, 1), 1);
    EXPECT_EQ((*h.GetBinPosArray())[0], 3u);
    EXPECT_EQ(curve(h, LQHT_GRADIENT), (std::vector<int>{0, -1, 0, 0, 1, 0, 0}));

    EXPECT_EQ(h.SetLaplacian(1, 1), 1);
    CLQHistogram empty;
    EXPECT_EQ(empty.SetGradient(1, 1), 0);
    EXPECT_EQ(empty.FindBinPosArray(1, 1, 1, 1), 0);
    CLQHistogram noGradient;
    // Bins alone are not enough: the Laplacian is derived from the gradient, so SetLaplacian
    // returns 0 until that curve exists. Above, the same call succeeded because FindBinPosArray
    // had made it.
    noGradient.SetHistData(data, 7);
    EXPECT_EQ(noGradient.SetLaplacian(1, 1), 0);
}

TEST(CLQHistogram, EntriesNoRuleFillsReadAsZero)
{
    // Curves are made twice so that a new curve may reuse the memory of the previous one.
    std::vector<int> data(64);
    // Every bin lies between 1000 and 2600, so stray data at the curve ends is unlikely to pass
    // for zero.
    for (int i = 0; i < 64; ++i)
        data[static_cast<std::size_t>(i)] = 1000 + ((i * 37) % 17) * 100;
    CLQHistogram h;
    h.SetHistData(data.data(), 64);
    std::vector<int> firstRun;
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(h.SetAnalysisHistogram(2, 2, 2, 2), 1);
        EXPECT_EQ(h.GetAt(LQHT_GRADIENT, 0), 0);
        EXPECT_EQ(h.GetAt(LQHT_GRADIENT, 63), 0);
        EXPECT_EQ(h.GetAt(LQHT_LAPLACIAN, 0), 0);
        EXPECT_EQ(h.GetAt(LQHT_LAPLACIAN, 63), 0);
        EXPECT_EQ(h.GetAt(LQHT_3RDDIFF, 0), 0);
        // The third difference leaves two entries unfilled at the upper end, where the gradient
        // and the Laplacian are checked at one.
        EXPECT_EQ(h.GetAt(LQHT_3RDDIFF, 62), 0);
        EXPECT_EQ(h.GetAt(LQHT_3RDDIFF, 63), 0);
        // Comparing whole curves between the runs also catches leftovers in entries that the
        // checks above do not name.
        std::vector<int> all = curve(h, LQHT_LAPLACIAN);
        const std::vector<int> third = curve(h, LQHT_3RDDIFF);
        all.insert(all.end(), third.begin(), third.end());
        if (run == 0)
            firstRun = all;
        else
            EXPECT_EQ(all, firstRun);
    }
}

TEST(CLQHistogram, FlatHistogramFallsBackToTheLowestBin)
{
    CLQHistogram h;
    h.Create(256, 0);
    for (int i = 0; i < 256; ++i)
        h.SetAt(i, 10);
    // Equal bins have neither peak nor valley, so these three positions are fallbacks and not
    // measured extrema.
    EXPECT_EQ(h.FindBestBinPos(), 1);
    EXPECT_EQ(h.GetBestBinPosPrevMaxima(), 0);
    EXPECT_EQ(h.GetBestBinPosNextMaxima(), 27);
    CLQHistogram none;
    // Without any bins the answer is -1, which callers can tell apart from a fallback bin.
    EXPECT_EQ(none.FindBestBinPos(), -1);
}

TEST(CLQHistogram, ResmoothingStopsWhenMaximaCannotGetFewer)
{
    // A negative expected count can never be met: the extra smoothing must end anyway.
    std::vector<int> data(512);
    // The value drops back about every nine bins, so there are dozens of maxima before the extra
    // smoothing begins.
    for (int i = 0; i < 512; ++i)
        data[static_cast<std::size_t>(i)] = (i % 9) * 50 + (i % 4) * 7;
    CLQHistogram h;
    h.SetHistData(data.data(), 512);
    h.SetMaximaFindInfo(-1, 2.0, 0.05, 0.05);
    EXPECT_EQ(h.SetMaximaMinima(LQHSK_POSITION, LQSORT_ASCENDING), 1);

    // A tent keeps its one peak for thousands of smoothings: the cap ends the loop.
    std::vector<int> tent(20001);
    // Rises by 1 per bin to 10000 at the centre and falls back to 0 at bin 20000.
    for (int i = 0; i <= 20000; ++i)
        tent[static_cast<std::size_t>(i)] = 10000 - std::abs(i - 10000);
    h.SetHistData(tent.data(), 20001);
    h.SetMaximaFindInfo(0, 2.0, 0.05, 0.05);
    // Reaching the cap is not a failure: the call still returns 1 with whatever maximum is left.
    EXPECT_EQ(h.SetMaximaMinima(LQHSK_POSITION, LQSORT_ASCENDING), 1);
    EXPECT_LE(h.GetMaximaArray()->GetSize(), 1);
}

TEST(CLQHistogram, SortingOrdersByDensityOrPosition)
{
    CLQHistogram h;
    setSmoothedCurve(h, {0, 3, 0, 9, 0, 5, 0, 7, 0}, 0);
    // Ten expected maxima are more than the four peaks here, so no extra smoothing disturbs them.
    h.SetMaximaFindInfo(10, 2.0, 0.05, 0.05);
    h.SetMaximaMinima(LQHSK_DENSITY, LQSORT_DESCENDING);
    // Bins 3, 7, 5 and 1 have the heights 9, 7, 5 and 3.
    EXPECT_EQ(positions(*h.GetMaximaArray()), (std::vector<int>{3, 7, 5, 1}));
    h.SortMaximaArray(LQHSK_POSITION, LQSORT_ASCENDING);
    EXPECT_EQ(positions(*h.GetMaximaArray()), (std::vector<int>{1, 3, 5, 7}));
    // The valid maxima form a separate array with its own sort call.
    h.SortValidMaximaArray(LQHSK_POSITION, LQSORT_DESCENDING);
    EXPECT_EQ(positions(*h.GetValidMaximaArray()), (std::vector<int>{7, 5, 3, 1}));
}

TEST(CLQHistogram, SaveWritesOneLinePerBinWithCrLf)
{
    lqtest::TempDir dir;
    const QByteArray path = QByteArray::fromStdString(dir.File("hist.txt"));
    {
        // The old content is longer than the new, so writing over its start without truncating
        // would leave a tail. The block closes the file before the save.
        QFile old(QString::fromUtf8(path));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("a much longer previous content\n");
    }
    CLQHistogram h;
    const int data[] = {1, 0, 7};
    h.SetHistData(data, 3);
    ASSERT_EQ(h.SaveHistogram(path.constData()), 1);
    QFile file(QString::fromUtf8(path));
    // Opened without text mode, so the carriage returns reach the comparison unchanged.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("1\r\n0\r\n7\r\n"));
    file.close();

    EXPECT_EQ(h.SaveHistogram(LQHT_SMOOTHED, path.constData()), 0); // not made
    EXPECT_EQ(h.SaveHistogram(dir.Path().c_str()), 0);              // a folder
    // Neither failed save may have altered the file written earlier.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("1\r\n0\r\n7\r\n"));
    EXPECT_EQ(QDir(QString::fromStdString(dir.Path().string())).entryList(QDir::Files),
              QStringList{"hist.txt"}); // no temporary left
}

// An irregular region that leaves the image: the bins count exactly the pixels its mask marks.
TEST(CLQHistogram, RegionCountsThePixelsOfItsMask)
{
    CLQImage img = lqtest::Random(LQCM_GRAY8, 203, 157, 4);
    QPainterPath shape;
    // The ellipse spans x from -20 to 130 and crosses the left edge; the rectangle below reaches
    // 230 and 180, past the right and bottom edges of the 203 x 157 image.
    shape.addEllipse(QRectF(-20, 30, 150, 90));
    shape.addRect(QRectF(150, 100, 80, 80));
    img.SetAOIRegion(Gdiplus::Region(shape));
    CRect rect;
    CLQGImage mask;
    // The mask is indexed with image coordinates, so the recount can walk the whole image without
    // an offset.
    img.GetAOIInfo(rect, mask);
    std::vector<int> expected(256, 0);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (mask.GetAt(x, y))
                ++expected[img.GetLine(y)[x]];
    CLQHistogram hist;
    ASSERT_EQ(hist.SetImage(img), 1);
    EXPECT_EQ(std::vector<int>(hist.GetHistogram(), hist.GetHistogram() + 256), expected);
}
