#include <lqhardnessmanager/CLQHardnessTriggerThread.h>

#include <lqhardnessmanager/CLQHardnessBase.h>

CLQHardnessTriggerThread::~CLQHardnessTriggerThread() { Join(); }

void CLQHardnessTriggerThread::Poll(CLQHardnessBase& device) { device.CheckTrigger(); }
