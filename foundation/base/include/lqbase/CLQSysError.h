#pragma once
// Constructing one shows the text of the calling thread's last error in a box captioned "GetLastError".

#include <lqbase/lqbase_export.h>

class LQBASE_EXPORT CLQSysError
{
public:
    CLQSysError();
};
