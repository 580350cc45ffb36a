#pragma once
// A parsed cell reference of a report: "B3" (a cell), "B3:50%" (a cell, the image at half scale) or
// "A1:C5" (a range), with the fitting of an image into a cell rectangle.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqdata/LQRectF.h>

#include <mfc/CString.h>

class LQREPORTMANAGER_EXPORT CLQReprtCellType
{
public:
    enum
    {
        LQCELL_NONE = 0,
        LQCELL_SINGLE = 1,
        LQCELL_RANGE = 2
    };

    explicit CLQReprtCellType(const CString& spec);

    int GetType() const { return m_nType; }
    CString GetCellName() const { return m_strCellName; }
    float GetScale() const { return m_fScale; }

    // Where an image of width x height pixels is drawn inside `cell`, keeping its aspect and centred
    // along the axis it does not fill. Empty for a cell of zero area; the cell itself for a 0 x 0 image.
    LQRectF GetFitRect(const LQRectF& cell, int width, int height) const;

private:
    int m_nType = LQCELL_NONE;
    CString m_strCellName;
    float m_fScale = 1.0f;
};
