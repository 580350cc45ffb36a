#pragma once
// Scripting of our BxLib: interface cards, their cameras' system records, what the scan modes answer, the
// error code, and frames with their headers posted to an interface. A test loads the module by the same
// absolute path the plug-in uses and takes the control object from its entry point LqBxSim_Control. By
// default there is no card and no camera.

#include <lqcardgrabber/BxLib.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct LqBxSimCamera
{
    BxCamSysRecord record{};
    std::string name = "CX";
    std::string serial = "";
    DWORD id1 = 0x0101, id2 = 0x0202;
    bool colour = true;
    int width = 640, height = 480; // of the DMA format
    bool interlaced = false;
    bool initFails = false;
};

struct LqBxSimCall
{
    std::string name;
    LONG target = 0; // camera or interface
    std::vector<double> args;
};

struct LqBxSimState
{
    int cards = 0;
    std::vector<LqBxSimCamera> cameras;
    // BX_SetScanMode's answer per mode (missing: 1 for 4 and 111, the buffer count for 8 and 113).
    std::vector<std::pair<DWORD, int>> scanResults;
    int errorCode = 0;
    bool bmpFails = false;
    // What the library was given.
    std::vector<LqBxSimCall> calls;
    DWORD lastTableCount = 0;
    std::vector<DWORD> lastBufferSizes;
    unsigned bmpCopies = 0;
};

class LqBxSim
{
public:
    virtual ~LqBxSim() = default;
    virtual void Reset() = 0;
    virtual void Edit(const std::function<void(LqBxSimState&)>& change) = 0;
    virtual LqBxSimState Snapshot() = 0;
    virtual std::vector<LqBxSimCall> TakeCalls() = 0;
    // A frame on the interface: the header (none: BX_GetDataPtr answers null) becomes current and the
    // interface's image event is set. False without an event.
    virtual bool PostFrame(int interfaceNumber,
                           const std::optional<std::array<BYTE, BX_HEADER_BYTES>>& header) = 0;
    // A header with both magic numbers naming the camera.
    static std::array<BYTE, BX_HEADER_BYTES> ValidHeader(WORD camera)
    {
        std::array<BYTE, BX_HEADER_BYTES> h{};
        const DWORD start = BX_HEADER_MAGIC_START, end = BX_HEADER_MAGIC_END;
        for (int i = 0; i < 4; ++i) {
            h[i] = static_cast<BYTE>(start >> (8 * i));
            h[BX_HEADER_MAGIC_END_AT + i] = static_cast<BYTE>(end >> (8 * i));
        }
        h[BX_HEADER_CAMERA_AT] = static_cast<BYTE>(camera);
        h[BX_HEADER_CAMERA_AT + 1] = static_cast<BYTE>(camera >> 8);
        return h;
    }
};

extern "C" {
using LqBxSimControlFn = LqBxSim* (*)();
}
