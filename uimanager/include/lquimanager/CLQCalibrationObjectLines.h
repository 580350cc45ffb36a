#pragma once
// Segments the wizards draw in code, taken in pairs of points (0-1, 2-3, ...; an odd last point is left
// out), in blue. Any number of points; drawn only when finished; never hit, so never selected.

#include <lquimanager/lquimanager_export.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

class LQUIMANAGER_EXPORT CLQCalibrationObjectLines : public CLQGraphicObjectBase
{
public:
    CLQCalibrationObjectLines();
    CLQCalibrationObjectLines(CLQCalibrationObjectLines& other);
    explicit CLQCalibrationObjectLines(CLQGraphicObjectManager* manager);

protected:
    int Initialize() override;
    int IsCreatingComplete() override { return GetPointCount() >= 2; }

public:
    void RemoveAll() override {}
    void AddPoint(const LQPointF& point) override;
    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF) override { return 0; }
    void SetFinished(int finished) override;
    CLQGraphicObjectBase* GetClone() override;
};
