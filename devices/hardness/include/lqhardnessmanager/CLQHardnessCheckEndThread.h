#pragma once
// The move-end watcher of a hardness tester's table: the testers report no moves, so it ends at once.

#include <lqhardnessmanager/CLQHardnessStageThread.h>
#include <lqhardnessmanager/LQHardnessTypes.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

class LQHARDNESSMANAGER_EXPORT CLQHardnessCheckEndThread : public CLQHardnessStageThread
{
public:
    ~CLQHardnessCheckEndThread() override;

    int StartCheckEnd(CLQHardnessBase* device, LQHardnessAxisType axis, int interval);

protected:
    unsigned ThreadMain() override { return 0; }
    void Poll(CLQHardnessBase&) override {}

private:
    LQHardnessAxisType m_nAxis = LQHAXIS_U;
};
