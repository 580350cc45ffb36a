/*
 * Sets up the rectangle calibration figure, leaving everything but the kind and the clone to
 * CLQCalibrationShape.
 */
#include <lquimanager/CLQCalibrationObjectRectangle.h>

CLQCalibrationObjectRectangle::CLQCalibrationObjectRectangle()
{
    CLQCalibrationObjectRectangle::Initialize();
    SetShape(LQGUID_CALIBRATION_RECTANGLE);
}

CLQCalibrationObjectRectangle::CLQCalibrationObjectRectangle(CLQCalibrationObjectRectangle& other)
{
    CLQCalibrationObjectRectangle::Initialize();
    SetShape(LQGUID_CALIBRATION_RECTANGLE);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQCalibrationObjectRectangle::CLQCalibrationObjectRectangle(CLQGraphicObjectManager* manager)
    : CLQCalibrationShape(manager)
{
    // The base constructor has already received the manager when this runs, so initialization must
    // not be moved ahead of it.
    CLQCalibrationObjectRectangle::Initialize();
    SetShape(LQGUID_CALIBRATION_RECTANGLE);
}

CLQGraphicObjectBase* CLQCalibrationObjectRectangle::GetClone()
{
    return CloneAs<CLQCalibrationObjectRectangle>();
}
