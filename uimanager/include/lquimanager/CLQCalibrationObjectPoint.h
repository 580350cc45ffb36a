/*
 * Joins the point shape to CLQCalibrationShape, which supplies colour, cursor and reporting.
 */
#pragma once
// A calibration point: one click.

#include <lquimanager/CLQCalibrationShape.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

// The cursor id serves only until the point is finished; then the base shape chooses.
class LQUIMANAGER_EXPORT CLQCalibrationObjectPoint
    : public CLQCalibrationShape<CLQGraphicObjectPoint, IDC_LQCAL_CREATE_POINT>
{
public:
    CLQCalibrationObjectPoint();
    CLQCalibrationObjectPoint(CLQCalibrationObjectPoint& other);
    explicit CLQCalibrationObjectPoint(CLQGraphicObjectManager* manager);

    CLQGraphicObjectBase* GetClone() override;
};
