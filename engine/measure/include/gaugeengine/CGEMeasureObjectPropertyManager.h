#pragma once
// The default display properties of the measure, construct, relation and dimension kinds, by kind id
// (GetDefaultProperty). Stored in the engine configuration's root element as the graphic property table,
// followed by the empty marker child "MeasureObject Properties V.2".

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectPropertyManager.h>

class CLQGraphicObjectBaseProperty;

class GAUGEENGINE_EXPORT CGEMeasureObjectPropertyManager : public CLQGraphicObjectPropertyManager
{
public:
    // An empty table; the engine configuration fills it with Initialize.
    CGEMeasureObjectPropertyManager() = default;

    // Fills the table with the default of every styled kind once; a second call does nothing.
    void Initialize() override;
    // The default property of a kind: line, fill or text box as the kind draws, with its dash and arrow
    // styles, the kind as its id and the measure selection style; the base class's default for a kind
    // this table does not style. Null only when the allocation fails.
    CLQGraphicObjectBaseProperty* CreateProperty(const CLQGUID& kind) override;
    // The table (base form) and the marker child: 1 when the marker was added, else 0.
    int Write(CLQArchiveElement* root) override;
    // Reads the table (base form; a root without one leaves it) and answers whether the marker exists.
    int Read(CLQArchiveElement* root) override;

    static constexpr char kMarkerName[] = "MeasureObject Properties V.2";
};

// Marks the property fixed and makes its selection pen a used pure-green (the pen's alpha stays) colour
// pen. Nothing for null.
GAUGEENGINE_EXPORT void SetMeasureSelectionStyle(CLQGraphicObjectBaseProperty* property);
