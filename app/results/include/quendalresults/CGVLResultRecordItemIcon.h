#pragma once
// The small bitmap of a program (a copy taken when the cell is made).

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItemImage.h>

class CGVLResultRecordItemIcon : public CLQReportRecordItemImage, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemIcon)

public:
    explicit CGVLResultRecordItemIcon(CGEProgramBase* program);

    bool IsProgramCell() const override { return true; }
};
