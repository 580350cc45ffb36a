#pragma once
// A row of the statistic result window: the statistic's name on the button-face colour (strings 793 to
// 799: "Average", "Std Dev", "Max", "Min", "Range", "Sum", "Sample"), then one empty plain text cell per
// result column of the result-column manager, which the window fills. A kind outside 0 to 6 gives a
// row without cells.

#include <quendalresults/CGVLResultRecord.h>

class CGVLResultStatisticRecord : public CGVLResultRecord
{
    DECLARE_DYNAMIC(CGVLResultStatisticRecord)

public:
    enum : int
    {
        kAverage = 0,
        kStdDev,
        kMax,
        kMin,
        kRange,
        kSum,
        kSample,
    };

    explicit CGVLResultStatisticRecord(int kind);

    // The name cell on the button face.
    void GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                        LQUI_REPORTRECORDITEM_METRICS* metrics) override;
    int GetKind() const { return m_nKind; }

private:
    int m_nKind;
};
