#pragma once
// One axis of a hardness tester's table: which axis it is, and its values (CLQAxisRecord).

#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqdata/CLQAxisRecord.h>

class CLQArchiveElement;

class LQHARDNESSMANAGER_EXPORT CLQHardnessStageAxis : public CLQAxisRecord
{
public:
    LQHardnessAxisType GetAxisType() const { return m_nAxisType; }
    void SetAxisType(LQHardnessAxisType type) { m_nAxisType = type; }

    // Missing attributes keep their values; 0 for a null element.
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    LQHardnessAxisType m_nAxisType = LQHAXIS_ACTIVE;
};
