/*
 * Holds a pair of measurements as one record that a reticle style keeps through a CLQChartBaseData
 * pointer. Copying, comparing, cloning and archiving therefore go through the virtual overrides,
 * while code needing the pair itself gets the concrete type by the dynamic_cast in
 * CLQChartObjectBase::GetRecord.
 */
#pragma once
// A width and a height value in calibrated units (grid spacings, rectangle half sizes, radius grid
// steps), their spin steps and their label names (never stored).

#include <lqdisplay/CLQChartBaseData.h>

#include <lqdata/LQSizeF.h>

#include <mfc/CString.h>

class LQDISPLAY_EXPORT CLQChartIntervalsData : public CLQChartBaseData
{
public:
    CLQChartIntervalsData();
    CLQChartIntervalsData(CLQChartIntervalsData& other);
    ~CLQChartIntervalsData() override;

    // Stored unchecked, even when zero or negative; CLQChartObjectBase::Positive tells whether a
    // value can be drawn.
    void SetPoses(LQSizeF poses) { m_poses = poses; }
    LQSizeF GetPoses() const { return m_poses; }
    void SetPosWidth(float v) { m_poses.Width = v; }
    float GetPosWidth() const { return m_poses.Width; }
    void SetPosHeight(float v) { m_poses.Height = v; }
    float GetPosHeight() const { return m_poses.Height; }
    void SetIntervals(LQSizeF intervals) { m_intervals = intervals; }
    LQSizeF GetIntervals() const { return m_intervals; }
    void SetIntervalWidth(float v) { m_intervals.Width = v; }
    float GetIntervalWidth() const { return m_intervals.Width; }
    void SetIntervalHeight(float v) { m_intervals.Height = v; }
    float GetIntervalHeight() const { return m_intervals.Height; }
    void SetWidthName(CString name) { m_widthName = name; }
    CString GetWidthName() const { return m_widthName; }
    void SetHeightName(CString name) { m_heightName = name; }
    CString GetHeightName() const { return m_heightName; }
    // Chosen when the argument is statically a CLQChartIntervalsData; a base reference takes the
    // virtual overload below.
    CLQChartIntervalsData& operator=(CLQChartIntervalsData& other);

protected:
    void Initialize() override;

public:
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQChartBaseData& operator=(CLQChartBaseData& other) override;
    int operator==(CLQChartBaseData& other) const override;
    int operator!=(CLQChartBaseData& other) const override { return !(*this == other); }
    CLQChartBaseData* GetClone() override;

private:
    // Frame::ToX converts such a width for drawing: 10 at 0.5 units per pixel and scale 2 gives 10
    // / 0.5 * 2 = 40.
    LQSizeF m_poses;
    LQSizeF m_intervals;
    CString m_widthName;
    CString m_heightName;
};
