#pragma once
// The default display properties of the measure and annotation kinds. Stored in the engine configuration's
// root element as the graphic property table, followed by the empty marker child
// "MeasureObject Properties V.2".

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectPropertyManager.h>

class GAUGEENGINE_EXPORT CGEMeasureObjectPropertyManager : public CLQGraphicObjectPropertyManager
{
public:
    CGEMeasureObjectPropertyManager() { Initialize(); }

    // Sets the default property of each measure and annotation kind the engine knows.
    void Initialize() override;
    // The table (base form) and the marker child: 1, or 0 for a null element or a failed write.
    int Write(CLQArchiveElement* root) override;
    // Reads the table (base form; a root without one leaves it) and answers whether the marker exists.
    int Read(CLQArchiveElement* root) override;

    static constexpr char kMarkerName[] = "MeasureObject Properties V.2";
};
