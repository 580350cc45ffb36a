#pragma once
// Option data of a constructed arc: the indexes of the selected points in the order the construction
// takes them (start point, point on the arc, end point).
// Archive form: the base form, then "Point Order" (an integer array).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEOptionDataKind.h>

#include <lqdata/CLQIntArray.h>

class GAUGEENGINE_EXPORT CGEOptionDataArc : public CGEOptionDataKind<CGEOptionDataArc>
{
public:
    CGEOptionDataArc();

protected:
    void Initialize() override;
    void RemoveAll() override;

public:
    // Copies the indexes.
    void SetPointOrders(const CLQIntArray& orders) { m_pointOrders.Copy(orders); }
    CLQIntArray& GetPointOrders() { return m_pointOrders; }

private:
    friend class CGEOptionDataKind<CGEOptionDataArc>;
    void ReadFields(CLQArchiveElement* element);
    void WriteFields(CLQArchiveElement* element);

    CLQIntArray m_pointOrders;
};
