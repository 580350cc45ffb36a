/*
 * Runs one interface-card camera through calls to the library by name. Open sets up the camera and
 * must succeed before frames flow: the interface's thread and the camera's own log thread both
 * idle until m_open is 1. GrabFrame, called from the interface's thread, moves a buffer from the
 * free queue through the library to the ready queue, and each of its failure paths returns the
 * buffer. The setters are thin calls that use m_number, the system index, as the library's camera
 * number.
 */
#include "CBxCamera.h"

#include "BxFrames.h"
#include "CBxInterface.h"
#include "CCameraLibrary.h"

#include <win32/Handle.h>
#include <win32/Thread.h>

#include <cstring>
#include <string>

namespace {

// Reads a fixed-size character field of a library record. Such a field may be filled to its last
// byte with no terminator, so strnlen bounds the scan: a full 4-byte field gives 4 characters, and
// a shorter text ends at its zero.
CString Text(const char* chars, std::size_t size)
{
    return CString(std::string(chars, strnlen(chars, size)).c_str());
}

} // namespace

// Every buffer starts in the free queue; from then on the queues pass plain pointers into m_dibs,
// which the camera itself owns. The frame event is auto-reset and starts unset. No library call is
// made here, so the camera stays closed until Open.
CBxCamera::CBxCamera(CCameraLibrary& library, int systemIndex, const BxCamSysRecord& record,
                     CBxInterface* ifc, const CCameraIniRecord& startValues, const CString& logFolder)
    : CCameraBase(library, systemIndex), m_interface(ifc), m_model(record.model),
      m_systemName(Text(record.systemName, sizeof(record.systemName))), m_start(startValues),
      m_logFolder(logFolder), m_frameEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr)), m_thread(*this)
{
    m_kind = LQCAMERA_INTERFACE_CARD;
    m_number = systemIndex;
    m_cameraNumber = record.cameraNumber;
    m_interfaceNumber = static_cast<int>(record.interfaceNumber);
    m_info.size = sizeof(m_info);
    for (CDib& dib : m_dibs)
        m_free.Push(&dib);
}

// The log thread stops first because it pops from m_headers and writes to m_log. The interface
// then drops its pointer, but only if it still names this camera, so another camera that has since
// become current stays so. Headers left in the queue belong to it and were allocated as arrays,
// hence delete[].
CBxCamera::~CBxCamera()
{
    m_thread.Stop();
    if (m_interface && m_interface->GetCurrentCamera() == this)
        m_interface->SetCurrentCamera(nullptr);
    while (BYTE* header = TakeFrameHeader())
        delete[] header;
    CloseHandle(m_frameEvent);
}

CString CBxCamera::DefaultColorFile() const { return LQF_TdiPluginFolder() + "mb_camerargb.txt"; }

CString CBxCamera::GetName() const
{
    return LQF_BxCameraName(m_systemName.GetString(), m_interfaceNumber, m_cameraNumber, m_id1, m_id2,
                            m_serial.GetString());
}

// Returns 1 on success and 0 when the library cannot initialise the camera. Only the first call
// takes deviceIndex; the later ones take systemIndex. The order matters: defaults go out before
// the start values that may replace them, and the identification is read before GetName builds the
// log's file name from it.
int CBxCamera::Open(int deviceIndex, CString& message, int systemIndex)
{
    if (m_library.Call<BxCameraFn>("BX_InitCamByNr", LONG{deviceIndex}) != 1) {
        // Library codes are zero or negative, so the sign is turned for display: code -5 on system
        // index 0 reads "Camera::00 : 5 - " followed by the error text.
        const int code = m_library.Call<BxVoidFn>("BX_GetErrorCode");
        message.Format("Camera::%02d : %d - %s", systemIndex, -code, LQF_BxErrorText(code));
        m_open = 0;
        return m_open;
    }
    // Becoming current before m_open is set does no harm, as the interface's thread checks IsOpen
    // and sleeps until the camera is ready.
    if (m_interface)
        m_interface->SetCurrentCamera(this);
    const LONG s = systemIndex;
    BxDeviceInfo info{};
    info.size = sizeof(info);
    if (m_library.Call<BxDeviceInfoFn>("BX_DeviceInfo", s, &info)) {
        m_cameraNumber = info.cameraNumber;
        m_id1 = info.id1;
        m_id2 = info.id2;
        m_name = Text(info.name, sizeof(info.name));
        m_serial = Text(info.serial, sizeof(info.serial));
    }
    // The comparison ignores case: a device name of "ix" or "IX" gives flag 0, while any other
    // name, an empty one included, gives 1. The flag travels as the fifth trigger value.
    CString upper = m_name;
    upper.MakeUpper();
    m_triggerFlag = upper == "IX" ? 0 : 1;
    const DWORD trigger[8] = {1, 0, 17, 0, static_cast<DWORD>(m_triggerFlag), 0, 0, 0};
    m_library.Call<BxSetTriggerModeFn>("BX_SetTriggerMode", s, DWORD{1}, static_cast<const DWORD*>(trigger));
    BxValueInfo gain{sizeof(BxValueInfo), 0, 0, 0, 0};
    m_library.Call<BxSetGainFactorFn>("BX_SetGainFactor", s, 0.0, &gain);
    BxValueInfo exposure{sizeof(BxValueInfo), 0, 0, 0, 0};
    m_library.Call<BxSetShutterTimeFn>("BX_SetShutterTime", s, LONG{-1}, &exposure);
    m_library.Call<BxSetBlackOffsetFn>("BX_SetBlackOffset", s, LONG{m_offset},
                                       static_cast<BxValueInfo*>(nullptr));
    m_format = {};
    m_format.value[0] = sizeof(BxDmaFormat);
    m_library.Call<BxDmaImFormatFn>("BX_DmaImFormat", s, &m_format);
    m_library.Call<BxSetPartialScanFn>("BX_SetPartialScan", s, DWORD{0}, static_cast<void*>(nullptr));
    long number = 0;
    double real = 0;
    // A start value replaces the default just sent only when its text is not empty and parses;
    // otherwise the default stands.
    if (!m_start.exposure.IsEmpty() && LQF_ParseIntText(m_start.exposure, number))
        m_library.Call<BxSetShutterTimeFn>("BX_SetShutterTime", s, static_cast<LONG>(number), &exposure);
    if (!m_start.gain.IsEmpty() && LQF_ParseRealText(m_start.gain, real))
        m_library.Call<BxSetGainFactorFn>("BX_SetGainFactor", s, real, &gain);
    // m_offset takes the start value too, so the member matches what was sent to the library.
    if (!m_start.offset.IsEmpty() && LQF_ParseIntText(m_start.offset, number)) {
        m_offset = static_cast<int>(number);
        m_library.Call<BxSetBlackOffsetFn>("BX_SetBlackOffset", s, static_cast<LONG>(number),
                                           static_cast<BxValueInfo*>(nullptr));
    }
    DWORD shading[16] = {};
    m_library.Call<BxSetShadingTableFn>("BX_SetShadingTable", s, LONG{-1}, static_cast<void*>(shading));
    RefreshCameraInfo();
    message = "Init Ok";
    m_open = 1;
    LoadColorFile(DefaultColorFile().GetString());
    // The log must be open before the thread starts: CCameraLog::Open resets the stamp options,
    // which Body0 then sets for itself.
    m_log.Open((m_logFolder + GetName()).GetString(), 1, 0);
    m_thread.Start(0);
    return m_open;
}

// Returns 1 when a new frame is in the ready queue, 0 otherwise. The format is asked for on every
// frame, so a change of size or depth is picked up without reopening. Width is rounded up to a
// multiple of 4: 1390 becomes 1392. A width so large that the addition wraps, such as 0xFFFFFFFD,
// becomes 0 and is refused by the check on the sides.
int CBxCamera::GrabFrame()
{
    CDib* dib = TakeFreeBuffer();
    if (!dib)
        return 0;
    BxDmaFormat format{};
    format.value[0] = sizeof(BxDmaFormat);
    if (!m_library.Call<BxDmaImFormatFn>("BX_DmaImFormat", LONG{m_number}, &format)) {
        GiveBackBuffer(dib);
        return 0;
    }
    // The library's format is outside input: sides the buffers cannot hold give the buffer back.
    const DWORD width = (format.value[7] + 3) & ~3u;
    // A non-zero value[10] doubles the height, so 520 becomes 1040. A depth of 8 selects a gray
    // bitmap; every other depth is fetched as 24 bits.
    const DWORD height = format.value[10] ? format.value[8] * 2 : format.value[8];
    const BOOL gray = format.value[9] == 8 ? TRUE : FALSE;
    if (width < 1 || height < 1 || width > CDib::kMaxSide || height > CDib::kMaxSide) {
        GiveBackBuffer(dib);
        return 0;
    }
    // The bitmap is created again only when its sides or depth differ from the format, so a steady
    // stream reuses its memory. After Create the header pointer must be fetched anew.
    BITMAPINFOHEADER* header = dib->GetHeader();
    if (!header || header->biWidth != static_cast<LONG>(width) ||
        header->biHeight != static_cast<LONG>(height) || header->biBitCount != (gray ? 8 : 24)) {
        if (!dib->Create(static_cast<int>(width), static_cast<int>(height), gray)) {
            GiveBackBuffer(dib);
            return 0;
        }
        header = dib->GetHeader();
    }
    // The library gets a copy of the header, so whatever it writes there cannot change the
    // bitmap's own description of its pixels.
    BITMAPINFOHEADER copy = *header;
    if (!m_library.Call<BxGetBmpDirectFn>("BX_GetBmpDirect", LONG{m_number},
                                          static_cast<const BxDmaFormat*>(&format), &copy, dib->GetPixels(),
                                          dib->GetPixelBytes(), DWORD{0})) {
        GiveBackBuffer(dib);
        return 0;
    }
    PostReadyBuffer(dib);
    return 1;
}

CDib* CBxCamera::TakeFreeBuffer() { return static_cast<CDib*>(m_free.Pop()); }

// Goes to the head of the free queue, not the tail, so the buffer just returned is the next one
// taken. Null is ignored.
void CBxCamera::GiveBackBuffer(CDib* dib)
{
    if (dib)
        m_free.PushHead(dib);
}

// With frame A waiting, posting B makes the count 2; A is popped back to the free queue and B
// remains. A slow reader therefore loses old frames but does not starve the grabbing side of
// buffers.
void CBxCamera::PostReadyBuffer(CDib* dib)
{
    if (!dib)
        return;
    m_ready.Push(dib);
    if (m_ready.GetCount() > 1)
        if (void* oldest = m_ready.Pop())
            m_free.Push(oldest);
}

// As the event is auto-reset, several signals before a wait wake the waiter once, which fits a
// ready queue that keeps only the newest frame.
void CBxCamera::SignalFrame() { SetEvent(m_frameEvent); }

void CBxCamera::FrameHeaderReceived(const BYTE*) {}

// Null when the queue is empty; otherwise the caller owns the array and must delete[] it.
BYTE* CBxCamera::TakeFrameHeader() { return static_cast<BYTE*>(m_headers.Pop()); }

int CBxCamera::SetExposure(int time)
{
    BxValueInfo block{sizeof(BxValueInfo), 0, 0, 0, 0};
    return m_library.Call<BxSetShutterTimeFn>("BX_SetShutterTime", LONG{m_number}, LONG{time}, &block);
}

int CBxCamera::SetGain(double gain)
{
    BxValueInfo block{sizeof(BxValueInfo), 0, 0, 0, 0};
    return m_library.Call<BxSetGainFactorFn>("BX_SetGainFactor", LONG{m_number}, gain, &block);
}

int CBxCamera::SetOffset(int offset)
{
    m_offset = offset;
    return m_library.Call<BxSetBlackOffsetFn>("BX_SetBlackOffset", LONG{m_number}, LONG{offset},
                                              static_cast<BxValueInfo*>(nullptr));
}

int CBxCamera::SendGammaTables()
{
    const WORD* t = m_gammaTable.data();
    return m_library.Call<BxSetGammaLutFn>("BX_SetGammaLut", LONG{m_number}, BOOL{m_gammaEnabled}, t, t, t);
}

// The library works on local copies of the gains. They are stored only when it answers 1; after a
// failure the flag is 0 and the earlier gains remain.
int CBxCamera::WhiteBalance(int left, int top, int right, int bottom)
{
    double red = m_wbRed, green = m_wbGreen, blue = m_wbBlue;
    const int result =
        m_library.Call<BxDoWhiteBalanceFn>("BX_DoWhiteBalance", LONG{m_number}, DWORD{1}, &red, &green, &blue,
                                           LONG{left}, LONG{top}, LONG{right}, LONG{bottom});
    m_wbFlag = result == 1 ? 1 : 0;
    if (m_wbFlag) {
        m_wbRed = red;
        m_wbGreen = green;
        m_wbBlue = blue;
    }
    return m_wbFlag;
}

// The first call receives m_matrix as writable storage and the second reads it, so their order
// must stay. Without loaded colours only the enable flag is sent.
void CBxCamera::SendColorCorrection()
{
    if (m_colorsLoaded) {
        m_library.Call<BxSetMacbethColorsFn>("BX_SetMacbethColors", LONG{m_number},
                                             static_cast<const DWORD*>(m_colors.data()), m_matrix.data());
        m_library.Call<BxSetTransformationMatrixFn>("BX_SetTransformationMatrix", LONG{m_number},
                                                    static_cast<const double*>(m_matrix.data()));
    }
    m_library.Call<BxEnableTransformationMatrixFn>("BX_EnableTransformationMatrix", LONG{m_number},
                                                   BOOL{m_matrixEnabled});
}

int CBxCamera::RefreshCameraInfo()
{
    m_info.size = sizeof(m_info);
    return m_library.Call<BxGetCameraInfoFn>("BX_GetCameraInfo", LONG{m_number}, &m_info);
}

// Sleeps in the wait until a header or the stop event arrives; a stop ends the wait and then the
// loop condition. The lines use level 0, which passes the level 0 given to the log in Open.
void CBxCameraThread::Body0()
{
    CCameraLog& log = m_camera.m_log;
    log.SetDateTime(true);
    log.SetMilliseconds(true);
    log.Write("Sys", 0, "IfcCount | CxIdent  | CxFcnt/Pr| CxConf   | CamStart | CamExt   | CamUser ");
    log.Write("Sys", 0, "-------- | -------- | -------- | -------- | -------- | -------- | --------");
    while (!StopRequested()) {
        if (!m_camera.IsOpen()) {
            SleepUnlessStopped(20);
            continue;
        }
        const DWORD woke = WaitForEither(m_camera.m_headers.GetEvent(), GetStopEvent(), INFINITE);
        // A failed wait returns at once, so the pause keeps the loop from spinning.
        if (woke == WAIT_FAILED)
            SleepUnlessStopped(20);
        if (woke != WAIT_OBJECT_0)
            continue;
        BYTE* header = m_camera.TakeFrameHeader();
        if (!header) {
            log.Write("Sys", 0, "no qeue-entry");
            continue;
        }
        // Seven values, 28 bytes, are copied out because a byte array need not be aligned for
        // DWORD access.
        DWORD v[7];
        std::memcpy(v, header, sizeof(v));
        log.Write("Sys", 0, "%08x | %08x | %08x | %08x | %08x | %08x | %08x", v[0], v[1], v[2], v[3], v[4],
                  v[5], v[6]);
        delete[] header;
    }
}
