#pragma once
// A grid cell holding a time, edited with the date-time picker. Its text shows the time as a date
// ("%Y/%m/%d", style DTS_SHORTDATEFORMAT) or a time ("%H:%M:%S", DTS_TIMEFORMAT); other styles leave
// the text alone.

#include <lquiex/CLQGridCell.h>
#include <lquiex/lquiex_export.h>

#include <mfc/CTime.h>

class LQUIEX_EXPORT CLQGridCellDateTime : public CLQGridCell
{
    DECLARE_DYNCREATE(CLQGridCellDateTime)

public:
    // The current time and style 0; no text.
    CLQGridCellDateTime();
    // As Init(style).
    explicit CLQGridCellDateTime(DWORD dwStyle);
    ~CLQGridCellDateTime() override;

    // Stores the style, takes the current time and centres the text on one line.
    void Init(DWORD dwStyle);
    void SetTime(CTime time);
    CTime* GetTime() { return &m_cTime; }
    DWORD GetStyle() const { return m_dwStyle; }

    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;

    // The base part, the time and the style.
    CLQGridCellDateTime& operator=(CLQGridCellDateTime& source);
    using CLQGridCell::operator=;

protected:
    CTime m_cTime;
    DWORD m_dwStyle = 0;
};
