#pragma once
// Gray profile along a segment of an 8-bit gray image, summed across a band of parallel sample lines
// (each sample interpolated bilinearly between the four pixels around it),
// with its derived profiles (gradient, Laplacian, third difference) and the edge steps found in them.
// Positions and indexes are in samples from the start point (one sample = one pixel along the line).

#include <lqip/lqip_export.h>

#include <lqdata/CLQFloatArray.h>
#include <lqip/CLQProfileInfo.h>
#include <lqdata/LQPointF.h>
#include <lqip/LQProfileTypes.h>

#include <vector>

class CLQGImage;

class LQIP_EXPORT CLQProfile
{
public:
    CLQProfile();
    CLQProfile(const CLQProfile&) = delete;
    CLQProfile& operator=(const CLQProfile&) = delete;
    virtual ~CLQProfile();

    // Samples the segment (clipped to the image shrunk by 5 pixels) and builds every profile up to the
    // third difference. 0 when the image is not an 8-bit gray image, an end point is outside it, the
    // segment is shorter than one pixel, or the contrast is below the min gap ratio. A non-null info is
    // copied in once the end points have passed.
    int Create(CLQGImage* image, LQPointF start, LQPointF end, CLQProfileInfo* info);
    // Fills the find arrays and the per-sample find types; 1.
    int FindSteps();
    // Borders of the steps (arrays 4-7); nonzero when array 7 has entries.
    int FindStepDetails();
    // The centre-line sample of the first entry of the find type's array: 1, or 0 with (0, 0) when that
    // array is empty; 0 untouched for a find type outside 2-7.
    int FindSinglePoint(LQPointF& point);
    // As FindSinglePoint, but the point lies at the entry's own position along the line, not at the nearest
    // sample, with the step's crossing interpolated on the signed roots of the smoothed Laplacian (which
    // holds signed squares); this is what the scans of the profile manager answer.
    int FindSubPixelPoint(LQPointF& point);

    int SetBase(int width, int smooth);
    // 0 when the smoothed base is not computed.
    int SetGradient(int smooth);
    int SetLaplacian(int smooth);
    int Set3rdDiff(int smooth);
    // Smooths the raw variant of type into its smoothed variant; statistics on request.
    int SetSmoothed(LQProfileType type, int statistics);
    // v becomes v * v when v > 0, else -(v * v), over the type's range (saturating at the 64-bit limits).
    int SquareData(LQProfileType type, LQProfileData data);
    // count passes of a running mean over [start, end) (end -1 = n) with the window clipped to the range.
    int SmoothData(LQProfileValue* dst, const LQProfileValue* src, int count, int range, int start, int end);
    int SmoothData(LQProfileValue* data, int count, int range);
    float FindSmoothCount();
    int FindProfileWidth();

    CLQProfileInfo& GetProfileInfo() { return m_info; }
    void SetProfileInfo(const CLQProfileInfo& info) { m_info = info; }
    int GetLength() const { return m_length; }
    LQPointF GetStartPoint() const { return m_start; }
    LQPointF GetEndPoint() const { return m_end; }
    // i in 0..n-1 (not checked).
    LQPointF GetPoint(int i) const { return m_points[i]; }
    LQPointF* GetPoints() { return m_points.data(); }
    int GetFindType(int i) const { return m_findTypes[i]; }
    int* GetFindTypes() { return m_findTypes.data(); }
    LQProfileValue* GetData(LQProfileType type, LQProfileData data) { return m_data[type][data].data(); }
    int CheckData(LQProfileType type, LQProfileData data) const { return m_stats[type][data].computed; }
    LQProfileValue& GetMax(LQProfileType type, LQProfileData data) { return statistics(type, data).max; }
    LQProfileValue& GetMin(LQProfileType type, LQProfileData data) { return statistics(type, data).min; }
    LQProfileValue& GetSum(LQProfileType type, LQProfileData data) { return statistics(type, data).sum; }
    float& GetMean(LQProfileType type, LQProfileData data) { return statistics(type, data).mean; }
    // A cell that no operation fills (0).
    float& GetVariance(LQProfileType type, LQProfileData data) { return m_stats[type][data].variance; }
    float& GetStdDev(LQProfileType type, LQProfileData data) { return statistics(type, data).stdDev; }
    int& GetSmoothRange(LQProfileType type) { return m_smoothRange[type]; }
    int& GetSmoothCount(LQProfileType type) { return m_smoothCount[type]; }
    int& GetStartIndex(LQProfileType type) { return m_startIndex[type]; }
    int& GetEndIndex(LQProfileType type) { return m_endIndex[type]; }
    CLQFloatArray& GetFindArray(LQProfileFind find) { return m_find[find]; }

    // Nonzero: the statistics of a profile are computed when they are first asked for, not each time its
    // data is built, for profiles whose data nobody changes through GetData (a scan's own profiles). The
    // statistics are then those of the data at that moment, and a rebuilt profile does not keep the sums
    // of an earlier one that nobody asked for. Off by default.
    void SetStatisticsOnDemand(int onDemand) { m_statisticsOnDemand = onDemand; }
    int GetStatisticsOnDemand() const { return m_statisticsOnDemand; }

protected:
    int CreateData(int n, int unused = 0);
    void Clean();
    // -1 for start or end means the type's own index.
    int FindStatistics(LQProfileType type, LQProfileData data, int start, int end);
    void RemoveSmallStep();
    // 0 when the raw base is not computed.
    int SetAnalysisData();

private:
    struct Statistics
    {
        int computed = 0;
        LQProfileValue max = 0;
        LQProfileValue min = 0;
        // Saturates at the 64-bit limits; mean and deviation are accumulated in double.
        LQProfileValue sum = 0;
        float mean = 0;
        float variance = 0;
        float stdDev = 0;
        // Asked for over [pendingStart, pendingEnd) and not computed yet.
        int pending = 0;
        int pendingStart = 0;
        int pendingEnd = 0;
    };
    Statistics& statistics(LQProfileType type, LQProfileData data)
    {
        Statistics& s = m_stats[type][data];
        if (s.pending)
            computeStatistics(type, data, s.pendingStart, s.pendingEnd);
        return s;
    }
    // Over [start, end), both within the samples.
    void computeStatistics(LQProfileType type, LQProfileData data, int start, int end);
    void resetStatistics();
    void setRanges();
    void clipSegment(LQPointF& start, LQPointF& end) const;
    void markFindTypes(LQProfileFind find, int type);
    // Runs FindSteps for the find type and gives the first entry of its array: 1, 0 when the array is
    // empty, -1 (nothing searched) for a find type outside 2-7.
    int firstEntry(float& position);
    // How far the Laplacian's crossing next to the entry lies from where the find arrays put it, found on
    // the signed roots of the smoothed Laplacian (0 where there is no such crossing).
    float refinedShift(float entry) const;
    // Index of position x, clamped into the samples.
    int sampleIndex(float x) const;

    CLQProfileInfo m_info;
    int m_statisticsOnDemand = 0;
    CLQGImage* m_image = nullptr;
    LQPointF m_start;
    LQPointF m_end;
    int m_length = 0;
    std::vector<LQPointF> m_points;
    std::vector<int> m_findTypes;
    std::vector<LQProfileValue> m_data[LQPT_COUNT][LQPD_COUNT];
    Statistics m_stats[LQPT_COUNT][LQPD_COUNT];
    int m_smoothRange[LQPT_COUNT] = {1, 1, 1, 1};
    int m_smoothCount[LQPT_COUNT] = {5, 2, 1, 1};
    int m_startIndex[LQPT_COUNT] = {};
    int m_endIndex[LQPT_COUNT] = {};
    CLQFloatArray m_find[LQPF_COUNT];
    // Working arrays of the smoothing passes and the noise estimate, kept from one call to the next.
    std::vector<LQProfileValue> m_passA;
    std::vector<LQProfileValue> m_passB;
    std::vector<unsigned long long> m_prefix;
    std::vector<LQProfileValue> m_spread;
};
