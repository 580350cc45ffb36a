#pragma once
// The record of one dimension annotation: its kind, where it attaches to its shape (the pivot data the
// shape computes), its stand-off length and angle (degrees, relative to the pivot angle) and its text
// lines. Points are image pixels.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/LQDIMStyle.h>

#include <lqdata/CLQStringArray.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>
#include <lqdata/LQSizeF.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class LQDISPLAY_EXPORT CLQDIMBaseData
{
public:
    CLQDIMBaseData() = default;
    // The length sets the width only.
    CLQDIMBaseData(LQDIMStyle style, float length, float angle);
    CLQDIMBaseData(LQDIMStyle style, LQSizeF length, float angle);
    CLQDIMBaseData(const CLQDIMBaseData& other);
    virtual ~CLQDIMBaseData() = default;

    CLQDIMBaseData& operator=(const CLQDIMBaseData& other);

    // Style, length and angle only.
    void SetData(LQDIMStyle style, float length, float angle);
    void SetData(LQDIMStyle style, LQSizeF length, float angle);
    void SetData(CLQDIMBaseData& other);

    LQDIMStyle GetStyle() const { return m_style; }
    // The width only.
    void SetLength(float length) { m_length.Width = length; }
    void SetLength(LQSizeF length) { m_length = length; }
    LQSizeF GetLength() const { return m_length; }
    void SetAngle(float angle) { m_angle = angle; }
    float GetAngle() const { return m_angle; }
    void SetInfos(CLQStringArray& infos) { m_infos = infos; }
    CLQStringArray& GetInfos() { return m_infos; }
    // Every text line followed by "\n".
    CString GetInfoString() const;

    // Pivot points, length and angle together.
    void SetPivotData(LQPointFArray& points, float length, float angle);
    void SetPivotData(CLQDIMBaseData& other);
    void SetPivotPoints(LQPointFArray& points) { m_pivotPoints.Copy(points); }
    LQPointFArray& GetPivotPoints() { return m_pivotPoints; }
    void SetPivotLength(float length) { m_pivotLength = length; }
    float GetPivotLength() const { return m_pivotLength; }
    void SetPivotAngle(float angle) { m_pivotAngle = angle; }
    float GetPivotAngle() const { return m_pivotAngle; }
    void SetPivotShow(int show) { m_pivotShow = show; }
    int IsPivotShow() const { return m_pivotShow; }

    // The landing point 16 units beyond b: along x, away from a, when the x values differ, else along y.
    static LQPointF GetDIMPoint(LQPointF a, LQPointF b);

    // Reads the keys present (a missing "DIM Infos" keeps the text lines); 0 only for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);

private:
    LQDIMStyle m_style = LQDIM_NONE;
    LQSizeF m_length;
    float m_angle = 0.0f;
    CLQStringArray m_infos;
    LQPointFArray m_pivotPoints;
    float m_pivotLength = 0.0f;
    float m_pivotAngle = 0.0f;
    int m_pivotShow = 0;
};
