#pragma once
// The ring-shaped search area of the profile circle search. Points (image pixels): 0 and 1 a diameter of
// the nominal circle (centre c, radius d); 2 and 3 on the rays from c through 1 and 0 at the start radius
// r1; 4 and 5 likewise at the end radius r2. The edge is searched from r1 towards r2, and always
// |r1 - d| = |r2 - d| = w. Click, move, click sets the circle; with the store's use-defined-scan-length
// off a second move and click sets the ring. Six handles; the display form adds four guide points
// (display points 2 to 5 turned by 90 degrees about the middle of display points 0 and 1).

#include <lquimanager/lquimanager_export.h>

#include <lqdisplay/CLQGraphicObjectCircle.h>

class LQUIMANAGER_EXPORT CLQCalibrationObjectAOICircle : public CLQGraphicObjectCircle
{
public:
    CLQCalibrationObjectAOICircle();
    CLQCalibrationObjectAOICircle(CLQCalibrationObjectAOICircle& other);
    explicit CLQCalibrationObjectAOICircle(CLQGraphicObjectManager* manager);

    LQPointF GetCenter() const { return m_center; }
    float GetRadius1() const { return m_radius1; }
    float GetRadius2() const { return m_radius2; }
    float GetDistance() const { return m_distance; }
    int GetUseDefinedLength() const { return m_useDefined; }
    void SetUseDefinedLength(int use) { m_useDefined = use; }

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() >= 6; }

public:
    void RemoveAll() override {}
    void AddPoint(const LQPointF& point) override;
    int PrepareDrawPoints(LQPointFArray& points, float scale) override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
    int HitTest(LQRectF rect) override;
    void MoveOffset(LQPointF offset) override;
    int GetBoundRect(LQRectF& rect, int nested) override;
    // The base object, then the child "Calibration Object AOI Circle"; Read answers 0 without the child
    // and keeps each ring field whose value is missing or not finite.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnPreCreate() override;
    int OnCreate() override;
    int OnPrePosChange() override { return 0; }
    int OnPosChanged(LQRect bounds) override;
    int OnSetCursor(const LQPointF& point) override;

    virtual int PrepareGuidePoints(LQPointFArray& points);
    virtual void MovePositionControlHandle();
    virtual void MoveSizeControlHandle(int handle, LQPointF point);

protected:
    int GetCircle(LQPointF& centre, float& radius) override;

private:
    // Centre and nominal radius from points 0 and 1.
    void NominalCircle(LQPointF& centre, float& d) const;
    void SetRingPoints();

    LQPointF m_center;
    float m_radius1 = 0;
    float m_radius2 = 0;
    float m_distance = 0;
    int m_useDefined = 1;
    LQRectF m_circleRect1;
    LQRectF m_circleRect2;
};
