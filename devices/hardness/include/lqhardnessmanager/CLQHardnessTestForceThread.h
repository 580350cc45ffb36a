#pragma once
// Reads the current test force (CheckTestForce) every interval.

#include <lqhardnessmanager/CLQHardnessStageThread.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

class LQHARDNESSMANAGER_EXPORT CLQHardnessTestForceThread : public CLQHardnessStageThread
{
public:
    ~CLQHardnessTestForceThread() override;

protected:
    void Poll(CLQHardnessBase& device) override;
};
