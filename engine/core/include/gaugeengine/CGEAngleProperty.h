#pragma once
// How angles are calculated, turned and shown: the three selections and the lists of allowed values.
// Archive form: int attributes "Angle Output", "Angle Direction", "Angle Calculate", then the list children
// "Angle Outputs", "Angle Directions", "Angle Calculates" (see CGEEnumArray.h).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAngleOutputArray.h>
#include <gaugeengine/GEPropertyTypes.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEAngleProperty
{
public:
    CGEAngleProperty() { Initialize(); }
    CGEAngleProperty(const CGEAngleProperty& other) : CGEAngleProperty() { *this = other; }
    virtual ~CGEAngleProperty() = default;

    // Starts from the defaults (Initialize); a missing attribute or child keeps the default. 1, or 0 for a
    // null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // Copies the selections only; the allowed lists become the defaults.
    virtual CGEAngleProperty& operator=(const CGEAngleProperty& other);
    // Compares the selections only.
    virtual int operator==(const CGEAngleProperty& other) const;
    virtual int operator!=(const CGEAngleProperty& other) const { return !(*this == other); }
    // A new record the caller owns.
    virtual CGEAngleProperty* GetClone() const { return new CGEAngleProperty(*this); }

    // Selections 0; allowed outputs [0, 1], directions [0, 1], calculations [0 .. 6].
    void Initialize();
    void RemoveAll();

    GEAngleOutput GetAngleOutput() const { return m_output; }
    void SetAngleOutput(GEAngleOutput output) { m_output = output; }
    GEAngleDirection GetAngleDirection() const { return m_direction; }
    void SetAngleDirection(GEAngleDirection direction) { m_direction = direction; }
    GEAngleCalculate GetAngleCalculate() const { return m_calculate; }
    void SetAngleCalculate(GEAngleCalculate calculate) { m_calculate = calculate; }

    int GetAngleOutputCount() const { return m_outputs.GetCount(); }
    int GetAngleDirectionCount() const { return m_directions.GetCount(); }
    int GetAngleCalculateCount() const { return m_calculates.GetCount(); }
    // The i-th allowed value; 0 for an index outside the list.
    GEAngleOutput GetAngleOutput(int i) const;
    GEAngleDirection GetAngleDirection(int i) const;
    GEAngleCalculate GetAngleCalculate(int i) const;

    // Texts in the current display language: code 1 gives "Decimal Degree" / "Clockwise", any other
    // code "DMS" / "Counterclockwise".
    static CString GetAngleOutputString(GEAngleOutput output);
    static CString GetAngleDirectionString(GEAngleDirection direction);
    // "Polar Angle", "90 - Polar Angle" ... "360 - Polar Angle", "X Axis Intersecting Angle",
    // "Y Axis Intersecting Angle"; an unknown code gives "Polar Angle".
    static CString GetAngleCalculateString(GEAngleCalculate calculate);

private:
    GEAngleOutput m_output = GEANGLE_OUTPUT_DMS;
    GEAngleDirection m_direction = GEANGLE_DIRECTION_CCW;
    GEAngleCalculate m_calculate = GEANGLE_CALCULATE_POLAR;
    CGEAngleOutputArray m_outputs;
    CGEAngleDirectionArray m_directions;
    CGEAngleCalculateArray m_calculates;
};
