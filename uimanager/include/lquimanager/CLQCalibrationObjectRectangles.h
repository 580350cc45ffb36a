#pragma once
// The rectangles' edges the wizards draw in code: Lines under a kind of its own.

#include <lquimanager/CLQCalibrationObjectLines.h>

class LQUIMANAGER_EXPORT CLQCalibrationObjectRectangles : public CLQCalibrationObjectLines
{
public:
    CLQCalibrationObjectRectangles();
    CLQCalibrationObjectRectangles(CLQCalibrationObjectRectangles& other);
    explicit CLQCalibrationObjectRectangles(CLQGraphicObjectManager* manager);

    CLQGraphicObjectBase* GetClone() override;
};
