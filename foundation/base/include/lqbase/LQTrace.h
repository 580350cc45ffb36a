#pragma once
// Debug tracing; its switch is off and nothing turns it on, so a trace has no effect.

#define LQTRACE(x) static_cast<void>(sizeof(x))
