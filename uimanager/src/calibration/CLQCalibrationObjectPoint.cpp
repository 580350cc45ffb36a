/*
 * Sets up the point calibration figure; apart from its kind and its clone, its behaviour comes
 * from CLQCalibrationShape.
 */
#include <lquimanager/CLQCalibrationObjectPoint.h>

CLQCalibrationObjectPoint::CLQCalibrationObjectPoint()
{
    CLQCalibrationObjectPoint::Initialize();
    SetShape(LQGUID_CALIBRATION_POINT);
}

CLQCalibrationObjectPoint::CLQCalibrationObjectPoint(CLQCalibrationObjectPoint& other)
{
    CLQCalibrationObjectPoint::Initialize();
    SetShape(LQGUID_CALIBRATION_POINT);
    // Assignment comes last so that whatever the base copies replaces the defaults set above.
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQCalibrationObjectPoint::CLQCalibrationObjectPoint(CLQGraphicObjectManager* manager)
    : CLQCalibrationShape(manager)
{
    CLQCalibrationObjectPoint::Initialize();
    SetShape(LQGUID_CALIBRATION_POINT);
}

CLQGraphicObjectBase* CLQCalibrationObjectPoint::GetClone() { return CloneAs<CLQCalibrationObjectPoint>(); }
