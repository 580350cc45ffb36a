/*
 * Gives the rectangle shape the shared calibration behaviour, adding only constructors and
 * cloning.
 */
#pragma once
// A calibration rectangle.

#include <lquimanager/CLQCalibrationShape.h>

#include <lqdisplay/CLQGraphicObjectRectangle.h>

class LQUIMANAGER_EXPORT CLQCalibrationObjectRectangle
    : public CLQCalibrationShape<CLQGraphicObjectRectangle, IDC_LQCAL_CREATE_RECTANGLE>
{
public:
    CLQCalibrationObjectRectangle();
    CLQCalibrationObjectRectangle(CLQCalibrationObjectRectangle& other);
    explicit CLQCalibrationObjectRectangle(CLQGraphicObjectManager* manager);

    // CLQCalibrationShape does not override this, so a clone of the calibration type must come
    // from here.
    CLQGraphicObjectBase* GetClone() override;
};
