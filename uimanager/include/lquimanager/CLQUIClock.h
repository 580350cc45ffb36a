#pragma once
// The time the UI manager's dialogs go by (the calendar's double pick, the login's waits): the steady
// clock and real waits, or a clock of the tests that they advance themselves.

#include <lquimanager/lquimanager_export.h>

#include <cstdint>

class LQUIMANAGER_EXPORT CLQUIClock
{
public:
    virtual ~CLQUIClock();
    // Milliseconds of a steady clock.
    virtual std::int64_t Now();
    // Waits that long; the UI keeps painting meanwhile, input to the dialogs is held off.
    virtual void Wait(int milliseconds);
};

// The clock in use; never null.
LQUIMANAGER_EXPORT CLQUIClock& LQF_GetUIClock();
// Null: the steady clock again. Not owned. Returns the previous clock.
LQUIMANAGER_EXPORT CLQUIClock* LQF_SetUIClock(CLQUIClock* clock);
