#include <lqhardnessmanager/CLQHardnessTestForceThread.h>

#include <lqhardnessmanager/CLQHardnessBase.h>

CLQHardnessTestForceThread::~CLQHardnessTestForceThread() { Join(); }

void CLQHardnessTestForceThread::Poll(CLQHardnessBase& device) { device.CheckTestForce(); }
