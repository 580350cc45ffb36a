#pragma once
// The measured polyline: corner points collected in multi mode until the measurement is finished.
// Everything but the kind, the archive name and the creation is the shared body of CGEMeasureObjectPoly.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectPoly.h>

#include <lqdisplay/CLQGraphicObjectPolyline.h>

class GAUGEENGINE_EXPORT CGEMeasureObjectPolyline : public CGEMeasureObjectPoly<CLQGraphicObjectPolyline>
{
public:
    static constexpr const char* kArchiveName = "Measure Object Polyline";

    explicit CGEMeasureObjectPolyline(CLQGraphicObjectManager* manager = nullptr);

    CLQGraphicObjectBase* GetClone() override;
};
