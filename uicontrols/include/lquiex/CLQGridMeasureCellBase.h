#pragma once
// Root of the grid's cells: the binding of a cell to a measurement result (order, type, identifier and
// the kept measure values).

#include <lquiex/CLQMeasureValueInfo.h>
#include <lquiex/lquiex_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CObject.h>

#include <cstdio>
#include <vector>

class LQUIEX_EXPORT CLQGridMeasureCellBase : public CObject
{
    DECLARE_DYNAMIC(CLQGridMeasureCellBase)

public:
    ~CLQGridMeasureCellBase() override;

    // The measure part of a cell's stream record: the identifier (16 bytes), the count of measure values
    // and each value (identifier, two float64, int32, count and that many uint32). 0 when the stream
    // refused a byte.
    virtual int SaveConfig(FILE* stream, float version);
    // Reads what SaveConfig writes and appends the values. The int32 of each value is stored only from
    // version 1.4 on (above 1.3); older records keep 0 there. 0 on a short record or a count larger than
    // the bytes left, nothing allocated for it; the values read before stay.
    virtual int LoadConfig(FILE* stream, float version);

    int GetCurrentMeasureValue() const { return m_nCurMeasureValue; }
    void SetCurrentMeasureValue(int value) { m_nCurMeasureValue = value; }
    // Index of the bound result item; -1 unbound.
    int GetMeasureOrder() const { return m_nMeasureOrder; }
    void SetMeasureOrder(int order) { m_nMeasureOrder = order; }
    // 0 unbound, 1 to 3 the kinds of result data.
    int GetMeasureType() const { return m_nMeasureType; }
    void SetMeasureType(int type) { m_nMeasureType = type; }
    const CLQGUID& GetMeasureID() const { return m_guidMeasure; }
    void SetMeasureID(const CLQGUID& id) { m_guidMeasure = id; }
    std::vector<CLQMeasureValueInfo>& GetMeasureValues() { return m_arMeasureValues; }
    const std::vector<CLQMeasureValueInfo>& GetMeasureValues() const { return m_arMeasureValues; }

protected:
    CLQGridMeasureCellBase() = default;

    int m_nCurMeasureValue = -1;
    int m_nMeasureOrder = -1;
    int m_nMeasureType = 1;
    CLQGUID m_guidMeasure;
    std::vector<CLQMeasureValueInfo> m_arMeasureValues;
};
