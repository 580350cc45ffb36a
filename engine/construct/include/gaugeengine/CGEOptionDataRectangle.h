#pragma once
// Option data of a constructed rectangle: four measure steps and the point order matrix, one row per side
// of the figure holding the indexes of the selected points assigned to that side.
// Archive form: the base form, then a child "Point Order 2D" holding the matrix.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEOptionDataKind.h>

class GAUGEENGINE_EXPORT CGEOptionDataRectangle : public CGEOptionDataKind<CGEOptionDataRectangle>
{
public:
    // Four measure steps, an empty matrix.
    CGEOptionDataRectangle();

protected:
    void Initialize() override;
    void RemoveAll() override;

public:
    // Copies the rows.
    void SetPointOrder2Ds(const CGEInt2DArray& orders) { m_pointOrder2Ds = orders; }
    CGEInt2DArray& GetPointOrder2Ds() { return m_pointOrder2Ds; }

private:
    friend class CGEOptionDataKind<CGEOptionDataRectangle>;
    void ReadFields(CLQArchiveElement* element);
    void WriteFields(CLQArchiveElement* element);

    CGEInt2DArray m_pointOrder2Ds;
};
