#pragma once
// What one result row needs to judge one measured number: the measured and the nominal value, the decision
// flags and, for angles, degree-minute-second twins and an angle property that steers comparison and text.
// Values are rounded on entry to the decimals of the result number format (CGEConfig::ResultProperty),
// half away from zero, so that what is judged is what is shown. The size and geometric nominals derive
// from it; a plain nominal is only used to learn the type of a stored one.
// Archive form (attributes): "Nominal Type", "Set Nominal", "Use Decision" (int), "Measure", "Nominal"
// (double), "DMS Measure", "DMS Nominal" (CLQDMS), then a child "Angle Property" when one is attached.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GENominalTypes.h>

#include <lqdata/CLQDMS.h>

class CGEAngleProperty;
class CGEResultElement;
class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGENominal
{
public:
    // Every number 0, both flags 0, no angle property, no parent.
    CGENominal();
    CGENominal(const CGENominal& other);
    virtual ~CGENominal();

    virtual void Initialize();
    // Deletes the angle property and clears the parent.
    virtual void RemoveAll();
    virtual void SetMeasure(double value);
    virtual double GetMeasure() const { return m_measure; }
    // Turns the decision on, then SetNominalOnly.
    virtual void SetNominal(double value);
    virtual double GetNominal() const { return m_nominal; }
    // Marks the nominal as set and stores it.
    virtual void SetNominalOnly(double value);
    // The DMS setters act only while an angle property is attached.
    virtual void SetDMSMeasure(CLQDMS value);
    virtual CLQDMS GetDMSMeasure() const { return m_dmsMeasure; }
    virtual void SetDMSNominal(CLQDMS value);
    virtual CLQDMS GetDMSNominal() const { return m_dmsNominal; }

protected:
    // The decision of a measured value against a nominal: GEResultValid; 0 in the plain nominal.
    virtual int IsValid(CLQDMS measured, CLQDMS nominal) const;
    virtual int IsValid(double measured, double nominal) const;

public:
    // Copies everything but the parent.
    virtual CGENominal& operator=(const CGENominal& other);
    virtual int operator==(const CGENominal& other) const;
    virtual int operator!=(const CGENominal& other) const { return !(*this == other); }
    // A missing attribute keeps its field. 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    // A new nominal of the same class the caller owns; null for the plain nominal.
    virtual CGENominal* GetClone() const { return nullptr; }
    // Copies the settings but not the measured value; 0 for a null other, else 1.
    virtual int CopyProperty(const CGENominal* other);

    // GEResultValid: 0 while the decision is off; against the measured value itself while no nominal is
    // set; angles after the direction and calculation mode of the angle property.
    int IsValid() const;

    GENominalType GetNominalType() const { return m_nominalType; }
    int IsSetNominal() const { return m_setNominal; }
    void SetSetNominal(int on) { m_setNominal = on; }
    int IsUseDecision() const { return m_useDecision; }
    void SetUseDecision(int on) { m_useDecision = on; }

    // Attaches a copy (none for null); the old one is deleted.
    void SetAngleProperty(const CGEAngleProperty* property);
    CGEAngleProperty* GetAngleProperty() const { return m_angleProperty; }
    int IsUseDMS() const;
    int IsUseDEG() const;
    // Output form DMS when on, decimal degrees otherwise; nothing without an angle property.
    void SetUseDMS(int on);

    void SetParentElement(CGEResultElement* parent) { m_parent = parent; }
    CGEResultElement* GetParentElement() const { return m_parent; }

    // x rounded half away from zero to the result decimals, decided on one extra digit. Computed in
    // double, so no magnitude overflows.
    static double GetNormalizedValue(double x);

protected:
    // The owning result, told through the parent row with the row's result id; nothing without either.
    void TellChangedNominal(double value) const;
    void TellChangedUpperTolerance(double value) const;
    void TellChangedLowerTolerance(double value) const;
    void TellChangedMMCBonus(double value) const;
    void TellChangedLMCBonus(double value) const;

    // Decimal degrees to whole seconds.
    static CLQDMS ToDMS(double degrees) { return CLQDMS(degrees); }
    static double ToDegrees(const CLQDMS& angle);

    GENominalType m_nominalType = GENOMINAL_NONE;
    int m_setNominal = 0;
    int m_useDecision = 0;
    double m_measure = 0.0;
    double m_nominal = 0.0;
    CLQDMS m_dmsMeasure;
    CLQDMS m_dmsNominal;
    CGEAngleProperty* m_angleProperty = nullptr;
    CGEResultElement* m_parent = nullptr;
};
