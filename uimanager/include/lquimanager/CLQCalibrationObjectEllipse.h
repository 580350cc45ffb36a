#pragma once
// A calibration ellipse; the wizards make fitted ones in code, so finishing builds the path at once.

#include <lquimanager/CLQCalibrationShape.h>

#include <lqdisplay/CLQGraphicObjectEllipse.h>

class LQUIMANAGER_EXPORT CLQCalibrationObjectEllipse
    : public CLQCalibrationShape<CLQGraphicObjectEllipse, IDC_LQCAL_CREATE_CIRCLE>
{
public:
    CLQCalibrationObjectEllipse();
    CLQCalibrationObjectEllipse(CLQCalibrationObjectEllipse& other);
    explicit CLQCalibrationObjectEllipse(CLQGraphicObjectManager* manager);

    CLQGraphicObjectBase* GetClone() override;
    void SetFinished(int finished) override;
};
