#pragma once
// The measured polygon: corner points collected in multi mode until the measurement is finished.
// Everything but the kind, the archive name and the creation is the shared body of CGEMeasureObjectPoly.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEMeasureObjectPoly.h>

#include <lqdisplay/CLQGraphicObjectPolygon.h>

class GAUGEENGINE_EXPORT CGEMeasureObjectPolygon : public CGEMeasureObjectPoly<CLQGraphicObjectPolygon>
{
public:
    static constexpr const char* kArchiveName = "Measure Object Polygon";

    explicit CGEMeasureObjectPolygon(CLQGraphicObjectManager* manager = nullptr);

    CLQGraphicObjectBase* GetClone() override;
};
