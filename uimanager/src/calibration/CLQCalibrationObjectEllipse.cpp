/*
 * Sets up the ellipse calibration figure, which adds its own kind, its clone and a draw path
 * rebuilt on finishing to CLQCalibrationShape.
 */
#include <lquimanager/CLQCalibrationObjectEllipse.h>

CLQCalibrationObjectEllipse::CLQCalibrationObjectEllipse()
{
    CLQCalibrationObjectEllipse::Initialize();
    SetShape(LQGUID_CALIBRATION_ELLIPSE);
}

CLQCalibrationObjectEllipse::CLQCalibrationObjectEllipse(CLQCalibrationObjectEllipse& other)
{
    CLQCalibrationObjectEllipse::Initialize();
    SetShape(LQGUID_CALIBRATION_ELLIPSE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQCalibrationObjectEllipse::CLQCalibrationObjectEllipse(CLQGraphicObjectManager* manager)
    : CLQCalibrationShape(manager)
{
    CLQCalibrationObjectEllipse::Initialize();
    SetShape(LQGUID_CALIBRATION_ELLIPSE);
}

CLQGraphicObjectBase* CLQCalibrationObjectEllipse::GetClone()
{
    return CloneAs<CLQCalibrationObjectEllipse>();
}

void CLQCalibrationObjectEllipse::SetFinished(int finished)
{
    CLQCalibrationShape::SetFinished(finished);
    // Asks for the state the base call left behind instead of relying on the argument, so the path
    // is built only when the object counts as finished.
    if (IsFinished())
        PrepareDrawPath();
}
