#pragma once
// Reads the table position (CheckPos of the active axis) every interval.

#include <lqhardnessmanager/CLQHardnessStageThread.h>
#include <lqhardnessmanager/lqhardnessmanager_export.h>

class LQHARDNESSMANAGER_EXPORT CLQHardnessCheckPosThread : public CLQHardnessStageThread
{
public:
    ~CLQHardnessCheckPosThread() override;

protected:
    void Poll(CLQHardnessBase& device) override;
};
