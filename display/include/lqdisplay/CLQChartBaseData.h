#pragma once
// A data record of a reticle style: its type and use, the base of the interval, intervals and angle
// records. Records are written as the child "Chart Data Ver.1" of an element plus one child of their
// class; reading leaves every field that is absent or of another type as it was.

#include <lqdisplay/lqdisplay_export.h>

#include <lqdisplay/LQChartData.h>

class CLQArchiveElement;

class LQDISPLAY_EXPORT CLQChartBaseData
{
public:
    CLQChartBaseData();
    CLQChartBaseData(CLQChartBaseData& other);

    void SetChartType(LQChartType type) { m_type = type; }
    LQChartType GetChartType() const { return m_type; }
    void SetChartUse(LQChartUse use) { m_use = use; }
    LQChartUse GetChartUse() const { return m_use; }

    virtual ~CLQChartBaseData();

protected:
    virtual void Initialize();

public:
    virtual void RemoveAll() {}
    // 1, also when nothing was found.
    virtual int Read(CLQArchiveElement* element);
    // 1; 0 without an element.
    virtual int Write(CLQArchiveElement* element);
    // The argument is a record of the same class (a clone of this one, as the styles use it).
    virtual CLQChartBaseData& operator=(CLQChartBaseData& other);
    virtual int operator==(CLQChartBaseData& other) const;
    virtual int operator!=(CLQChartBaseData& other) const { return !(*this == other); }
    // A new record of the same class, owned by the caller.
    virtual CLQChartBaseData* GetClone();

private:
    LQChartType m_type = LQCT_NONE;
    LQChartUse m_use = LQCU_UNIFORM;
};
