#pragma once
// Hands every frame of the grabber to the camera object's frame buffer, on the library's thread.

#include <lqgrabberlib/DShowLib.h>

class CPixoramFrameListener : public DShowLib::GrabberListener
{
public:
    void deviceLost(DShowLib::Grabber& caller) override;
    void frameReady(DShowLib::Grabber& caller, DShowLib::tMemBufferPtr buffer, DWORD frameNumber) override;
};
