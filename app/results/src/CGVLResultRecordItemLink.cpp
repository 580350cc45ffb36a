/*
 * Casts an item to the link class; null or another class gives null.
 */
#include <quendalresults/CGVLResultRecordItemLink.h>

CGVLResultRecordItemLink* CGVLResultRecordItemLink::From(LQUiReportRecordItem* item)
{
    return dynamic_cast<CGVLResultRecordItemLink*>(item);
}
