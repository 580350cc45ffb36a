#pragma once
// A calibration line across a scale, with a tick 10 image pixels long across each end.

#include <lquimanager/CLQCalibrationShape.h>

#include <lqdisplay/CLQGraphicObjectLine.h>

class LQUIMANAGER_EXPORT CLQCalibrationObjectLine
    : public CLQCalibrationShape<CLQGraphicObjectLine, IDC_LQCAL_CREATE_LINE>
{
public:
    CLQCalibrationObjectLine();
    CLQCalibrationObjectLine(CLQCalibrationObjectLine& other);
    explicit CLQCalibrationObjectLine(CLQGraphicObjectManager* manager);

    CLQGraphicObjectBase* GetClone() override;
    void PrepareDrawPath() override;
    int HitTest(LQRectF rect) override;
    // The line's bound with both ticks, grown by (weight - 1) / 2 for weights above 1.
    int GetBoundRect(LQRectF& rect, int nested) override;
    // The ticks on the image points (tick half length 5): 0 when the line has no direction.
    int GetTicks(LQPointF ticks[4]) const;
};
