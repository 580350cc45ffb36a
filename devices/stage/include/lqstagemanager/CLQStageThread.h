#pragma once
// A polling thread of a stage device (CLQPollingThread).

#include <lqstagemanager/lqstagemanager_export.h>

#include <lqbase/CLQPollingThread.h>

class LQSTAGEMANAGER_EXPORT CLQStageThread : public CLQPollingThread
{
};
