#pragma once
// Straight lines in an 8-bit gray image whose nonzero pixels are edge marks: each pixel votes with its
// gray value for every line x cos(theta) + y sin(theta) = rho through it (x right, y down, pixels).
// Angles run over [0, pi) in the angle bins, distances over [-D, D), D the image diagonal. The
// accumulator (32-bit gray, one row per angle bin, one column per distance bin) is the frame's owned
// destination. Lines are picked with the histogram peak search: strong angles first, then the strong
// distances of each angle.

#include <lqip/lqip_export.h>
#include <lqip/CLQIPBase.h>
#include <lqip/CLQThetaRho.h>

#include <lqdata/LQPointF.h>
#include <lqdata/LQRectF.h>

#include <mfc/CArray.h>

#include <vector>

class CLQDWImage;
class CLQGImage;
class CLQImage;
class CRect;

using CLQThetaRhoArray = CArray<CLQThetaRho*, CLQThetaRho*>;

class LQIP_EXPORT CLQIPHoughTransform : public CLQIPBase
{
public:
    explicit CLQIPHoughTransform(int angleBins = 360);
    CLQIPHoughTransform(const CLQIPHoughTransform&) = delete;
    CLQIPHoughTransform& operator=(const CLQIPHoughTransform&) = delete;
    ~CLQIPHoughTransform();

    // Binds the image as the source and makes an empty accumulator for it; forgets the previous vote
    // and lines. The other arguments are not used. Returns 1.
    int SetImage(CLQImage* image, int unused = 0, CLQGImage* mask = nullptr, CRect* rect = nullptr) override;

    // Adds the votes of the source's area of interest to the accumulator (not cleared first); null
    // arguments mean the bound ones. 0 for a source that is not 8 bits per pixel.
    int HoughTransform(CLQDWImage* accumulator = nullptr, CLQGImage* source = nullptr);
    // Votes when not done, then finds the lines. 1 when at least one angle was found, else 0.
    int DetectLine();
    int DetectLine(int angleCount, float angleThreshold, float angleInterval, float distanceThreshold,
                   float distanceInterval);

    int GetThetaSize() const { return m_thetaSize; }
    // Takes effect at the next binding.
    void SetThetaSize(int angleBins) { m_thetaSize = angleBins; }
    int CheckTransformed() const { return m_transformed; }
    int CheckDetectLine() const { return m_lineDetected; }
    CLQThetaRhoArray* GetThetaRhoArray() { return &m_records; }
    CLQDWImage* GetAccumulator() const { return m_accumulator; }

    int GetDLThetaMaxCount() const { return m_thetaMaxCount; }
    void SetDLThetaMaxCount(int count) { m_thetaMaxCount = count; }
    float GetDLThetaThreshold() const { return m_thetaThreshold; }
    void SetDLThetaThreshold(float threshold) { m_thetaThreshold = threshold; }
    float GetDLThetaMinInterval() const { return m_thetaMinInterval; }
    void SetDLThetaMinInterval(float interval) { m_thetaMinInterval = interval; }
    float GetDLRhoThreshold() const { return m_rhoThreshold; }
    void SetDLRhoThreshold(float threshold) { m_rhoThreshold = threshold; }
    float GetDLRhoMinInterval() const { return m_rhoMinInterval; }
    void SetDLRhoMinInterval(float interval) { m_rhoMinInterval = interval; }

    // Draws every accumulator cell of at least ratio x the largest value as a line of gray
    // 255 x value / largest into `output`, which must have the source's size (else 0).
    int IHoughTransform(CLQGImage* output, CLQDWImage* accumulator, float ratio);
    // Detects when not done, makes `output` (zeroed, the source's size and AOI) and draws into it.
    int GetLineImage(CLQGImage& output, float ratio);
    // The accumulator scaled to 0..255 (all 1 when the accumulator is empty).
    int GetTRImage(CLQGImage& output);
    // The first record with the most distance bins; null without records.
    CLQThetaRho* GetMaxRhoCountTR();

    float r2R(int r) const { return r * m_rhoStep + m_minRho; }
    float t2T(int t) const { return t * m_thetaStep + m_minTheta; }
    int R2r(float rho) const;
    int T2t(float theta) const;
    float COS(int t) const { return m_cos[static_cast<std::size_t>(t)]; }
    float SIN(int t) const { return m_sin[static_cast<std::size_t>(t)]; }

    // Recomputes the end points of every record over the source's AOI rectangle less one pixel.
    void SetLineInfo();

protected:
    void ComputeSINCOS();
    void RemoveThetaRhoArray();
    void Clean();

private:
    using CLQIPBase::SetImage;

    const CLQImage* m_gray = nullptr;
    CLQDWImage* m_accumulator = nullptr;
    int m_thetaSize = 360;
    int m_transformed = 0;
    float m_rhoStep = 0.0f;
    float m_thetaStep = 0.0f;
    float m_invRhoStep = 0.0f;
    float m_invThetaStep = 0.0f;
    float m_maxRho = 0.0f;
    float m_minRho = 0.0f;
    float m_maxTheta = 0.0f;
    float m_minTheta = 0.0f;
    std::vector<float> m_sin;
    std::vector<float> m_cos;
    CLQThetaRhoArray m_records;
    int m_lineDetected = 0;
    int m_thetaMaxCount = 2;
    float m_thetaThreshold = 0.8f;
    float m_thetaSurplusFactor = 3.0f;
    float m_thetaMinInterval = 0.05f;
    float m_rhoThreshold = 0.5f;
    float m_rhoMinInterval = 0.01f;
};

// End points over rect of the line x cos(theta) + y sin(theta) = rho: on the rectangle's left and right
// edges, moved to the top or bottom edge where they fall outside it (x clamped for a vertical line, y for
// a horizontal one). Whether the line meets the rectangle is not tested. Returns 1.
LQIP_EXPORT int LQF_GetBoundLine(LQPointF& first, LQPointF& second, float theta, float rho, LQRectF rect);
