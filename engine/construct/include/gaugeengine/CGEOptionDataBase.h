#pragma once
// How one measured or constructed element is computed: the kind of record, the fitting method, the number
// of measure steps (device-point groups) with a multi-mode flag each (the step keeps collecting points until
// it is finished by hand), the variant bits of a construction and an offset point. The kinds of record
// derive from it and append their fields.
// Archive form: "Measure Step" (int), a child "Multi Mode" with one int attribute per step named "0", "1",
// ..., then "Method" (int), "Option Type" (int), "Option" (unsigned), "Offset" (LQPoint3D).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEOptionType.h>

#include <lqdata/CLQIntArray.h>
#include <lqdata/LQPoint3D.h>

#include <win32/Types.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEOptionDataBase
{
public:
    // One step in single mode, method 0, type 0, option 0, offset (0, 0, 0).
    CGEOptionDataBase();
    CGEOptionDataBase(const CGEOptionDataBase& other);
    virtual ~CGEOptionDataBase();

protected:
    virtual void Initialize();
    // Empties the owned arrays.
    virtual void RemoveAll();

public:
    // Starts from empty arrays; a missing value keeps the field. A stored step count below 0 reads as 1;
    // one above kMaxMeasureSteps is taken as missing (the count stays). 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual CGEOptionDataBase& operator=(const CGEOptionDataBase& other);
    // A new record of the same kind the caller owns.
    virtual CGEOptionDataBase* GetClone() const;

    void SetOptionType(GEOptionType type) { m_optionType = type; }
    GEOptionType GetOptionType() const { return m_optionType; }
    // Re-creates the multi-mode flags as `count` zeros (a negative count as none).
    void SetMeasureStep(int count);
    int GetMeasureStep() const { return m_measureStep; }
    // Ignored for a step outside 0 to count - 1.
    void SetMultiMode(int on, int step);
    // 0 for a step outside 0 to count - 1.
    int IsMultiMode(int step) const;
    void SetMultiModes(int on);
    // Nonzero when every step is in multi mode, also when there are no steps.
    int IsMultiModes() const;
    void SetCalcMethod(int method) { m_calcMethod = method; }
    int GetCalcMethod() const { return m_calcMethod; }
    void SetOption(unsigned long option) { m_option = static_cast<DWORD>(option); }
    unsigned long GetOption() const { return m_option; }
    void SetOffset(const LQPoint3D& offset) { m_offset = offset; }
    LQPoint3D GetOffset() const { return m_offset; }

    // A new record of the kind the caller owns; null for a kind this library does not make.
    static CGEOptionDataBase* CreateOptionData(GEOptionType type);

    // The most steps a stored record may ask for.
    static constexpr int kMaxMeasureSteps = 100;

private:
    GEOptionType m_optionType = GEOPTION_BASE;
    int m_measureStep = 1;
    CLQIntArray m_multiModes;
    int m_calcMethod = 0;
    DWORD m_option = 0;
    LQPoint3D m_offset;
};
