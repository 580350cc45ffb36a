/*
 * Sets up the circle calibration figure: each constructor initializes the object and then sets its
 * shape kind, and GetClone hands out a copy of the same class.
 */
#include <lquimanager/CLQCalibrationObjectCircle.h>

CLQCalibrationObjectCircle::CLQCalibrationObjectCircle()
{
    CLQCalibrationObjectCircle::Initialize();
    SetShape(LQGUID_CALIBRATION_CIRCLE);
}

CLQCalibrationObjectCircle::CLQCalibrationObjectCircle(CLQCalibrationObjectCircle& other)
{
    CLQCalibrationObjectCircle::Initialize();
    SetShape(LQGUID_CALIBRATION_CIRCLE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQCalibrationObjectCircle::CLQCalibrationObjectCircle(CLQGraphicObjectManager* manager)
    : CLQCalibrationShape(manager)
{
    CLQCalibrationObjectCircle::Initialize();
    SetShape(LQGUID_CALIBRATION_CIRCLE);
}

CLQGraphicObjectBase* CLQCalibrationObjectCircle::GetClone() { return CloneAs<CLQCalibrationObjectCircle>(); }

void CLQCalibrationObjectCircle::MoveControlHandleOffset(int index, LQPointF offset)
{
    // The qualified call goes straight to CLQGraphicObjectBase, so any handling of handle moves in
    // CLQCalibrationShape does not run for circles.
    CLQGraphicObjectBase::MoveControlHandleOffset(index, offset);
}
