#pragma once
// What the calibration Point, Line, Circle, Ellipse and Rectangle add to their base shapes: light red
// lines, a creation cursor shown only while the facade lets the user create calibration objects, and a
// report to the facade after creation and after every move or reshape.

#include <lquimanager/LQCalibrationObjectKinds.h>
#include <lquimanager/lquimanager_export.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

class CLQGraphicObjectManager;

LQUIMANAGER_EXPORT void LQF_ReportCalibrationObject(CLQGraphicObjectBase* object);
LQUIMANAGER_EXPORT int LQF_CheckCalibrationCreate();
// Makes the calibration creation cursor current; 0 for an unknown id.
LQUIMANAGER_EXPORT int LQF_SetCalibrationCursor(CLQGraphicObjectManager* manager, UINT id);
// Sets the style's line colour without reporting the change to the object.
LQUIMANAGER_EXPORT void LQF_SetCalibrationLineColor(CLQGraphicObjectBase& object, COLORREF color);

template <class Base, UINT CreationCursor> class CLQCalibrationShape : public Base
{
public:
    using Base::Base;

    void RemoveAll() override {}
    int OnCreate() override
    {
        const int result = Base::OnCreate();
        LQF_ReportCalibrationObject(this);
        return result;
    }
    int OnPosChanged(LQRect bounds) override
    {
        const int result = Base::OnPosChanged(bounds);
        LQF_ReportCalibrationObject(this);
        return result;
    }
    int OnSetCursor(const LQPointF& point) override
    {
        if (!LQF_CheckCalibrationCreate())
            return 0;
        if (this->IsFinished())
            return Base::OnSetCursor(point);
        return LQF_SetCalibrationCursor(this->GetGraphicManager(), CreationCursor);
    }

protected:
    int Initialize() override
    {
        const int result = Base::Initialize();
        LQF_SetCalibrationLineColor(*this, LQCAL_LIGHTRED);
        return result;
    }
};
