#pragma once
// One axis of a stage configuration: which axis it is, and its values (CLQAxisRecord).

#include <lqstagemanager/LQStageTypes.h>
#include <lqstagemanager/lqstagemanager_export.h>

#include <lqdata/CLQAxisRecord.h>

class CLQArchiveElement;

class LQSTAGEMANAGER_EXPORT CLQStageAxis : public CLQAxisRecord
{
public:
    LQSAxisType GetAxisType() const { return m_nAxisType; }
    void SetAxisType(LQSAxisType type) { m_nAxisType = type; }

    // Missing attributes keep their values; 0 for a null element.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    LQSAxisType m_nAxisType = LQSAXIS_ACTIVE;
};
