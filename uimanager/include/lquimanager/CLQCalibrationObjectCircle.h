#pragma once
// A calibration circle through three points; a handle moves its own point only.

#include <lquimanager/CLQCalibrationShape.h>

#include <lqdisplay/CLQGraphicObjectCircleEx.h>

class LQUIMANAGER_EXPORT CLQCalibrationObjectCircle
    : public CLQCalibrationShape<CLQGraphicObjectCircleEx, IDC_LQCAL_CREATE_CIRCLE>
{
public:
    CLQCalibrationObjectCircle();
    CLQCalibrationObjectCircle(CLQCalibrationObjectCircle& other);
    explicit CLQCalibrationObjectCircle(CLQGraphicObjectManager* manager);

    CLQGraphicObjectBase* GetClone() override;
    void MoveControlHandleOffset(int index, LQPointF offset) override;
};
