/*
 * Supplies the reading step for the inherited polling loop.
 */
#pragma once
// Reads the trigger (CheckTrigger) every interval.

#include <lqhardnessmanager/CLQHardnessStageThread.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

class LQHARDNESSMANAGER_EXPORT CLQHardnessTriggerThread : public CLQHardnessStageThread
{
public:
    // Polling must end before this finishes: from then on Poll is pure virtual.
    ~CLQHardnessTriggerThread() override;

protected:
    void Poll(CLQHardnessBase& device) override;
};
