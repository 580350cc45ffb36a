/*
 * Exports the factory, which returns the same device on each call.
 */
#include "TestStageDriver.h"

extern "C" __attribute__((visibility("default"))) CLQStageBase* GetStageDriver()
{
    static CLQStageBase* device = new CTestStageDriver;
    return device;
}
