#include "CPixoramFrameListener.h"

#include "CPixoramCamera.h"

void CPixoramFrameListener::deviceLost(DShowLib::Grabber&) {}

void CPixoramFrameListener::frameReady(DShowLib::Grabber&, DShowLib::tMemBufferPtr buffer, DWORD)
{
    if (buffer)
        CPixoramCamera::Instance().StoreFrame(*buffer);
}
