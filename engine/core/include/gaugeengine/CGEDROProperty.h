#pragma once
// Number format of the stage position readout: part or machine coordinates, decimals and the fewest
// integer places an aligned readout reserves. Archive form: int attributes "Use PCS", "Decimal Size",
// "Min DP Over Size"; a read starts from the current values.

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEDROProperty
{
public:
    CGEDROProperty() { Initialize(); }
    CGEDROProperty(const CGEDROProperty& other) { *this = other; }
    virtual ~CGEDROProperty() = default;

    // 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual CGEDROProperty& operator=(const CGEDROProperty& other);
    virtual int operator==(const CGEDROProperty& other) const;
    virtual int operator!=(const CGEDROProperty& other) const { return !(*this == other); }

    // Machine coordinates, 3 decimals, at least 3 integer places.
    void Initialize();

    int IsUsePCS() const { return m_usePCS; }
    void SetUsePCS(int use) { m_usePCS = use; }
    int GetDecimalSize() const { return m_decimals; }
    int GetMinIntegerPlaces() const { return m_minIntegerPlaces; }
    void SetDecimalSize(int decimals, int minIntegerPlaces);

    // "%.<d>f" for the decimal size d.
    CString GetDecimalFormat() const;
    // The integer places that print a, b and c in one aligned column with the decimal size: the most
    // digits any of them shows before the point at that size, plus one for a minus sign, and at least the
    // minimum places. decimals receives the decimal size. Returns 1.
    int GetDecimalPoint(int& integerPlaces, int& decimals, double a, double b, double c) const;
    // "%<w>.<d>f" with w = integer places + d + 1.
    CString GetDecimalFormat(double a, double b, double c) const;

private:
    int m_usePCS = 0;
    int m_decimals = 3;
    int m_minIntegerPlaces = 3;
};
