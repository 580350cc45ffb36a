#include <lqhardnessmanager/CLQHardnessCheckPosThread.h>

#include <lqhardnessmanager/CLQHardnessBase.h>

CLQHardnessCheckPosThread::~CLQHardnessCheckPosThread() { Join(); }

void CLQHardnessCheckPosThread::Poll(CLQHardnessBase& device) { device.CheckPos(LQHAXIS_ACTIVE); }
