/*
 * Reuses the segment-pair drawing of CLQCalibrationObjectLines under a different kind, with a
 * clone of its own.
 */
#include <lquimanager/CLQCalibrationObjectRectangles.h>

#include <lquimanager/LQCalibrationObjectKinds.h>

CLQCalibrationObjectRectangles::CLQCalibrationObjectRectangles() { SetShape(LQGUID_CALIBRATION_RECTANGLES); }

CLQCalibrationObjectRectangles::CLQCalibrationObjectRectangles(CLQCalibrationObjectRectangles& other)
    : CLQCalibrationObjectLines()
{
    // The base constructor has already run Initialize and set the lines kind, so only the kind has
    // to be replaced here.
    SetShape(LQGUID_CALIBRATION_RECTANGLES);
    static_cast<CLQGraphicObjectBase&>(*this) = other;
}

CLQCalibrationObjectRectangles::CLQCalibrationObjectRectangles(CLQGraphicObjectManager* manager)
    : CLQCalibrationObjectLines(manager)
{
    SetShape(LQGUID_CALIBRATION_RECTANGLES);
}

CLQGraphicObjectBase* CLQCalibrationObjectRectangles::GetClone()
{
    return CloneAs<CLQCalibrationObjectRectangles>();
}
