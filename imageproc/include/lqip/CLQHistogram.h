#pragma once
// Integer histogram with its analysis: moving-average smoothing, first to third differences, peaks and
// valleys of the smoothed curve, merging of close peaks and the choice of one valley as the automatic
// threshold. A ring histogram (wrap-around) treats the last bin as the neighbour of the first.
// Bins, counts and lengths passed in are not checked: they must lie inside the histogram.

#include <lqip/lqip_export.h>
#include <lqip/CLQHistDensity.h>

#include <lqbase/CLQSort.h>

#include <mfc/CArray.h>

class CLQImage;
class CRect;

enum LQHistType
{
    LQHT_HISTOGRAM = 0,
    LQHT_SMOOTHED = 1,
    LQHT_GRADIENT = 2,
    LQHT_LAPLACIAN = 3,
    LQHT_3RDDIFF = 4,
};

// Sort keys of the peak arrays (the `key` of SetMaximaMinima and the sorts); any key other than
// LQHSK_DENSITY sorts by position.
enum LQHistSortKey : int
{
    LQHSK_DENSITY = 0,
    LQHSK_POSITION = 1,
};

class LQIP_EXPORT CLQHistogram
{
public:
    explicit CLQHistogram(int wrapAround = 0);
    CLQHistogram(const CLQHistogram&) = delete;
    CLQHistogram& operator=(const CLQHistogram&) = delete;
    virtual ~CLQHistogram();

    // A zeroed histogram of `length` bins; 0 (left empty) for a negative length.
    int Create(int length, int wrapAround);
    // Histogram of the image inside its area of interest: 256 bins for 8-bit storage (the value),
    // 65536 for 16-bit (the word), 256 otherwise (the first byte of each pixel). Not a ring.
    int SetImage(CLQImage& image);
    // Every pixel of the rectangle (clipped to the image), no mask.
    int SetImage(CLQImage& image, CRect& rect);
    int SetHistData(const int* data, int length);

    void AddAt(int bin) { ++m_curves[LQHT_HISTOGRAM][bin]; }
    void AddAt(int bin, int count) { m_curves[LQHT_HISTOGRAM][bin] += count; }
    void SetAt(int bin, int value) { m_curves[LQHT_HISTOGRAM][bin] = value; }
    int GetAt(int bin) const { return m_curves[LQHT_HISTOGRAM][bin]; }
    int GetAt(LQHistType type, int bin) const { return m_curves[type][bin]; }
    // Null while the curve is not made.
    int* GetHistogram() { return m_curves[LQHT_HISTOGRAM]; }
    int* GetHistogram(LQHistType type) { return m_curves[type]; }
    int* GetSmoothed() { return m_curves[LQHT_SMOOTHED]; }
    int* GetGradient() { return m_curves[LQHT_GRADIENT]; }
    int* GetLaplacian() { return m_curves[LQHT_LAPLACIAN]; }
    int GetLength() const { return m_length; }
    int GetWrapAround() const { return m_wrapAround; }

    void SetMaximaFindInfo(int expectedPeaks, double surplusFactor, double mergeRatio, double depthRatio);
    void GetMaximaFindInfo(int& expectedPeaks, double& surplusFactor, double& mergeRatio,
                           double& depthRatio) const;

    // Statistics over the bins from .. to - 1 (-1: 0 and L). Max starts from 0 and min from 2147483647;
    // *pos gets the bin of the first extreme, or `from` when nothing beats the start.
    int GetMax(LQHistType type, int* pos, int from = -1, int to = -1) const;
    int GetMin(LQHistType type, int* pos, int from = -1, int to = -1) const;
    // The sum over the range divided by the whole length L; 0.0 when L is 0.
    double GetMean(LQHistType type, int from = -1, int to = -1) const;
    int GetMax(int* pos, int from = -1, int to = -1) const { return GetMax(LQHT_HISTOGRAM, pos, from, to); }
    int GetMin(int* pos, int from = -1, int to = -1) const { return GetMin(LQHT_HISTOGRAM, pos, from, to); }
    double GetMean(int from = -1, int to = -1) const { return GetMean(LQHT_HISTOGRAM, from, to); }
    int GetMaxPos(int from = -1, int to = -1) const;
    int GetMinPos(int from = -1, int to = -1) const;
    // First (last) bin with a nonzero value; -1 when none or the curve is not made.
    int GetLMostDataPos(LQHistType type) const;
    int GetRMostDataPos(LQHistType type) const;

    // Moving mean over bins from .. to (to -1: L - 1), `passes` times; each bin averages the bins within
    // halfWidth that lie in the range, truncating. Bins outside the range get the source's values.
    // dst and src may be the same array.
    int SmoothHistogram(int* dst, const int* src, int passes, int halfWidth, int from, int to) const;
    int SmoothHistogram(int* data, int passes, int halfWidth) const;

    int SetSmoothed(int passes, int halfWidth);
    int SetGradient(int passes, int halfWidth);
    int SetLaplacian(int passes, int halfWidth);
    int Set3rdDiff(int passes, int halfWidth);
    int SetAnalysisHistogram(int smoothPasses, int gradientPasses, int laplacianPasses, int halfWidth);

    // Valley positions from the gradient, else from the third difference; their count (0 on failure).
    int FindBinPosArray(int smoothPasses, int gradientPasses, int laplacianPasses, int halfWidth);
    int FindBinPosArraybyGradient();
    int FindBinPosArrayby3rdDiff();
    CUIntArray* GetBinPosArray() { return &m_binPositions; }

    // Peaks and valleys of the smoothed curve (smoothed with (1, 1) when not made), linked and with the
    // valid peaks selected; the maxima are sorted by `key` (0 density, else position). 0 without data.
    int SetMaximaMinima(int key, LQSortDirection dir);
    int SortMaximaArray(int key, LQSortDirection dir);
    int SortValidMaximaArray(int key, LQSortDirection dir);
    CLQHistDensityArray* GetMaximaArray() { return &m_maxima; }
    CLQHistDensityArray* GetMinimaArray() { return &m_minima; }
    CLQHistDensityArray* GetValidMaximaArray() { return &m_validMaxima; }
    CLQHistDensityArray* GetValidMinimaArray() { return &m_validMinima; }

    // The automatic threshold: the deepest valley between the valid peaks. -1 on failure.
    int FindBestBinPos();
    int FindBestBinPos(CLQImage& image);
    // Result raised to low and lowered to high.
    int FindLocalBestBinPos(CLQImage& image, CRect& rect, int low, int high);
    int GetBestBinPos() const { return m_bestBinPos; }
    int GetBestBinPosPrevMaxima() const { return m_bestPrevMaxPos; }
    int GetBestBinPosNextMaxima() const { return m_bestNextMaxPos; }

    // One decimal value per bin and line, CR LF line ends; the file is replaced atomically.
    // 0 when the curve is not made or the file cannot be written.
    int SaveHistogram(LQHistType type, const char* path) const;
    int SaveHistogram(const char* path) const { return SaveHistogram(LQHT_HISTOGRAM, path); }

protected:
    void Clean();
    // Replaces the curve by a zero-filled one of L entries.
    void CheckHistogram(LQHistType type);
    int SearchMaximaMinima();
    int SearchValidMaximaMinima(int key, LQSortDirection dir);
    int SearchBestBinPosFromMinima();
    // Last element below p (first above p) of an array in position order; on a ring the array's last
    // (first) element when there is none.
    CLQHistDensity* HDArrayGetPrev(CLQHistDensityArray& array, int pos) const;
    CLQHistDensity* HDArrayGetNext(CLQHistDensityArray& array, int pos) const;
    CLQHistDensity* GetPrevMaxima(int pos) { return HDArrayGetPrev(m_maxima, pos); }
    CLQHistDensity* GetNextMaxima(int pos) { return HDArrayGetNext(m_maxima, pos); }
    CLQHistDensity* GetPrevMinima(int pos) { return HDArrayGetPrev(m_minima, pos); }
    CLQHistDensity* GetNextMinima(int pos) { return HDArrayGetNext(m_minima, pos); }
    static void HDArraySort(CLQHistDensityArray& array, int key, LQSortDirection dir);
    static int HDArrayRemoveAt(CLQHistDensityArray& array, int index);
    static void HDArrayRemoveAll(CLQHistDensityArray& array);

private:
    void readRange(int& from, int& to) const;

    int m_wrapAround = 0;
    int m_length = 0;
    int* m_curves[5] = {};
    int m_made[5] = {}; // by LQHistType; the histogram itself has no flag, it exists once created
    int m_expectedPeaks = 2;
    double m_surplusFactor = 2.0;
    double m_mergeRatio = 0.05;
    double m_depthRatio = 0.05;
    CLQHistDensityArray m_maxima;
    CLQHistDensityArray m_minima;
    CLQHistDensityArray m_validMaxima;
    CLQHistDensityArray m_validMinima;
    int m_bestBinPos = -1;
    int m_bestPrevMaxPos = -1;
    int m_bestNextMaxPos = -1;
    CUIntArray m_binPositions;
};
