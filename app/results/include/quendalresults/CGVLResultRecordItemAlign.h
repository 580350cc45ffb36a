#pragma once
// The colour of the coordinate system a measure is expressed in; nothing drawn without one.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItem.h>

class CGVLResultRecordItemAlign : public CLQReportRecordItem, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemAlign)

public:
    explicit CGVLResultRecordItemAlign(CGEMeasureBase* measure);

    int Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args) override;
};
