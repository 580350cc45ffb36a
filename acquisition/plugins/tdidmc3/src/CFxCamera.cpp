/*
 * Drives one camera through library calls looked up by name, each addressed by the camera's label
 * in m_number. Open must come first: it labels the device if needed, opens it, reads its
 * information and lists, sets the start values and only then starts the capture. After that the
 * setters send single values, and ReadFrame fetches an image with the current flip flags. The
 * format and code lists, the white-balance gains and m_info are kept here as copies of what the
 * camera last reported.
 */
#include "CFxCamera.h"

#include "CCameraLibrary.h"

#include <cstring>
#include <string>

namespace {

// More entries than a camera lists are not read.
constexpr DWORD kMaxListEntries = 256;

// Open installs it for the readout and flash signals; it ignores its argument and answers 1.
int IoHandler(const void*) { return 1; }

// Copies a capability list of the library into a vector. A failed call or a null list gives an
// empty vector, and the reading ends at the reported count, at 256 entries or at the first null
// pointer, whichever comes first.
template <class Entry>
std::vector<Entry> ReadList(const CCameraLibrary& library, LONG label, DWORD kind, DWORD format)
{
    const void* const* list = nullptr;
    DWORD count = 0;
    std::vector<Entry> entries;
    if (library.Call<FxGetCapabilityFn>("FX_GetCapability", label, kind, format, &list, &count) != 1 || !list)
        return entries;
    for (DWORD i = 0; i < count && i < kMaxListEntries; ++i) {
        if (!list[i])
            break;
        Entry e;
        // Copied byte for byte, so Entry must be a plain structure of the layout the library uses;
        // the vector then no longer depends on the library's memory.
        std::memcpy(&e, list[i], sizeof(Entry));
        entries.push_back(e);
    }
    return entries;
}

} // namespace

CFxCamera::CFxCamera(CCameraLibrary& library, int systemIndex, const FxDeviceInfo& info)
    : CCameraBase(library, systemIndex)
{
    m_kind = LQCAMERA_FIREWIRE;
    m_number = info.label;
    m_id1 = info.id1;
    m_id2 = info.id2;
    // strnlen stops at the array's size, so a name or serial that fills its array without a
    // terminating zero is not read past the end.
    m_name = CString(std::string(info.name, strnlen(info.name, sizeof(info.name))).c_str());
    m_serial = CString(std::string(info.serial, strnlen(info.serial, sizeof(info.serial))).c_str());
    m_interfaceNumber = static_cast<int>(info.interfaceNumber);
    m_info.size = sizeof(m_info);
    m_extra.size = sizeof(m_extra);
}

// A negative label means that no device was ever labelled, so there is nothing to close. Otherwise
// the capture is stopped before the camera is closed.
CFxCamera::~CFxCamera()
{
    if (m_number >= 0) {
        m_library.Call<FxLabelFlagFn>("FX_StartDataCapture", m_number, FALSE);
        m_library.Call<FxLabelFn>("FX_CloseCamera", m_number);
    }
}

CString CFxCamera::DefaultColorFile() const { return LQF_TdiPluginFolder() + "MBrgb_color_ist.txt"; }

int CFxCamera::Open(int deviceIndex, CString& message, int systemIndex)
{
    // Only a camera without a label (-1) is labelled here, with systemIndex as its label. On
    // failure m_number stays -1, so a later Open tries again.
    if (m_number == -1) {
        if (m_library.Call<FxLabelDeviceFn>("FX_LabelDevice", static_cast<DWORD>(deviceIndex),
                                            static_cast<LONG>(systemIndex)) != 1) {
            message.Format("CameraLabel - Error: Label %d is in use", deviceIndex);
            return 0;
        }
        m_number = systemIndex;
    }
    const LONG label = m_number;
    // Closed before it is opened, so that Open can be called again on a camera that is already
    // open; the result does not matter.
    m_library.Call<FxLabelFn>("FX_CloseCamera", label);
    if (m_library.Call<FxLabelFn>("FX_OpenCamera", label) != 1)
        return 0;
    m_info.size = sizeof(m_info);
    m_extra.size = sizeof(m_extra);
    m_library.Call<FxGetCameraInfoFn>("FX_GetCameraInfo", label, &m_info, &m_extra);
    m_wbRed = m_info.wbRed;
    m_wbGreen = m_info.wbGreen;
    m_wbBlue = m_info.wbBlue;
    m_wbFlag = static_cast<int>(m_info.wbFlag);
    LoadImageFormatList();
    LoadImageCodeList(m_info.format);
    ReadList<FxCodeEntry>(m_library, label, FX_CAP_CODES_EX, m_info.format);
    m_library.Call<FxSetTriggerModeFn>("FX_SetTriggerMode", label, DWORD{0}, static_cast<void*>(nullptr));
    // Each camera's own label: a 0 here would set up the first camera only.
    FxValueInfo gain{sizeof(FxValueInfo), 0, 0, 0, 0};
    // The call with 0 is there for the block's current value; the larger of that and the camera's
    // minimum is then sent. With a current gain of 0.5 and a minimum of 1.0, 1.0 is sent. The
    // exposure below is handled the same way.
    m_library.Call<FxSetGainFactorFn>("FX_SetGainFactor", label, 0.0, &gain);
    const double g = gain.current > m_info.minGain ? gain.current : m_info.minGain;
    m_library.Call<FxSetGainFactorFn>("FX_SetGainFactor", label, g, &gain);
    FxValueInfo exposure{sizeof(FxValueInfo), 0, 0, 0, 0};
    m_library.Call<FxSetExposureTimeFn>("FX_SetExposureTime", label, LONG{0}, &exposure);
    const LONG e =
        exposure.current > m_info.minExposure ? static_cast<LONG>(exposure.current) : m_info.minExposure;
    m_library.Call<FxSetExposureTimeFn>("FX_SetExposureTime", label, e, &exposure);
    m_library.Call<FxSetBlackOffsetFn>("FX_SetBlackOffset", label, LONG{0},
                                       static_cast<FxValueInfo*>(nullptr));
    // Read again because the gain, exposure and offset were sent after the first reading of
    // m_info.
    RefreshCameraInfo();
    message = "Init Ok";
    LoadColorFile(DefaultColorFile().GetString());
    m_open = 1;
    // The event is registered and the resources are allocated before the capture starts, so the
    // first frame can already be signalled.
    m_library.Call<FxDefineImageNotificationEventFn>("FX_DefineImageNotificationEvent", label, m_imageEvent);
    m_library.Call<FxAllocateResourcesFn>("FX_AllocateResources", label, DWORD{2}, DWORD{0});
    m_library.Call<FxLabelFlagFn>("FX_StartDataCapture", label, TRUE);
    FxIoTable table{};
    table.count = 2;
    table.entries[0].signal = FX_SIGNAL_READOUT;
    table.entries[0].enable = 1;
    table.entries[1].signal = FX_SIGNAL_FLASH;
    table.entries[1].enable = 1;
    m_library.Call<FxInstallIoCallBackFn>("FX_InstallIoCallBack", label, &IoHandler,
                                          static_cast<const FxIoTable*>(&table));
    return 1;
}

// The result returned is that of the first call, which sets the time; the second, with 0 as in
// Open, does not affect it.
int CFxCamera::SetExposure(int time)
{
    FxValueInfo block{sizeof(FxValueInfo), 0, 0, 0, 0};
    const int result =
        m_library.Call<FxSetExposureTimeFn>("FX_SetExposureTime", m_number, LONG{time}, &block);
    m_library.Call<FxSetExposureTimeFn>("FX_SetExposureTime", m_number, LONG{0}, &block);
    return result;
}

int CFxCamera::SetGain(double gain)
{
    FxValueInfo block{sizeof(FxValueInfo), 0, 0, 0, 0};
    return m_library.Call<FxSetGainFactorFn>("FX_SetGainFactor", m_number, gain, &block);
}

int CFxCamera::SetOffset(int offset)
{
    return m_library.Call<FxSetBlackOffsetFn>("FX_SetBlackOffset", m_number, LONG{offset},
                                              static_cast<FxValueInfo*>(nullptr));
}

// One table serves red, green and blue. It is sent even while gamma is off, with m_gammaEnabled as
// the switch.
int CFxCamera::SendGammaTables()
{
    const WORD* t = m_gammaTable.data();
    return m_library.Call<FxSetGammaLutFn>("FX_SetGammaLut", m_number, BOOL{m_gammaEnabled}, t, t, t);
}

int CFxCamera::WhiteBalance(int left, int top, int right, int bottom)
{
    // The library gets copies, so a failed measurement leaves the stored gains as they were; only
    // the flag drops to 0. On success the new gains are stored first, because ApplyWhiteBalance
    // sends the members.
    double red = m_wbRed, green = m_wbGreen, blue = m_wbBlue;
    const int result = m_library.Call<FxDoWhiteBalanceRectFn>("FX_DoWhiteBalanceRect", m_number,
                                                              BOOL{m_wbFlag}, &red, &green, &blue, LONG{left},
                                                              LONG{top}, LONG{right}, LONG{bottom});
    m_wbFlag = result == 1 ? 1 : 0;
    if (m_wbFlag) {
        m_wbRed = red;
        m_wbGreen = green;
        m_wbBlue = blue;
        ApplyWhiteBalance();
    }
    return m_wbFlag;
}

int CFxCamera::ApplyWhiteBalance()
{
    double red = m_wbRed, green = m_wbGreen, blue = m_wbBlue;
    return m_library.Call<FxSetWhiteBalanceFn>("FX_SetWhiteBalance", m_number, BOOL{1}, BOOL{1}, &red, &green,
                                               &blue);
}

void CFxCamera::SendColorCorrection()
{
    // Reference colours go out only after a colour file was loaded. This call comes first because
    // it gets m_matrix as writable memory, and the next one sends whatever the matrix then holds.
    // Enabling comes last, when the matrix is in place.
    if (m_colorsLoaded)
        m_library.Call<FxSetMacbethColorsFn>("FX_SetMacbethColors", m_number,
                                             static_cast<const DWORD*>(m_colors.data()), m_matrix.data());
    m_library.Call<FxSetTransformationMatrixFn>("FX_SetTransformationMatrix", m_number,
                                                static_cast<const double*>(m_matrix.data()));
    m_library.Call<FxEnableTransformationMatrixFn>("FX_EnableTransformationMatrix", m_number,
                                                   BOOL{m_matrixEnabled});
}

int CFxCamera::RefreshCameraInfo()
{
    // Both size fields are set before each information call, since the call passes no other size
    // for the two structures.
    m_info.size = sizeof(m_info);
    m_extra.size = sizeof(m_extra);
    return m_library.Call<FxGetCameraInfoFn>("FX_GetCameraInfo", m_number, &m_info, &m_extra);
}

int CFxCamera::LoadImageFormatList()
{
    // The old list is replaced even when the reading fails; it is then empty and the result is 0.
    m_formats = ReadList<FxFormatEntry>(m_library, m_number, FX_CAP_FORMATS, 0);
    return m_formats.empty() ? 0 : 1;
}

int CFxCamera::LoadImageCodeList(DWORD format)
{
    m_codes = ReadList<FxCodeEntry>(m_library, m_number, FX_CAP_CODES, format);
    return m_codes.empty() ? 0 : 1;
}

int CFxCamera::SetImageFormat(DWORD format)
{
    const int result = m_library.Call<FxSetImageFormatFn>("FX_SetImageFormat", m_number, format);
    // The code list is read for the requested format, whatever the camera answered.
    LoadImageCodeList(format);
    return result;
}

int CFxCamera::SetImageCode(const FxCodeEntry& code)
{
    const DWORD* v = code.value;
    const int result =
        m_library.Call<FxSetImageCodeFn>("FX_SetImageCode", m_number, v[0], v[1], v[2], v[3], v[4]);
    RefreshCameraInfo();
    return result;
}

int CFxCamera::ReadFrame(BYTE* buffer, DWORD size, DWORD extraFlags, DWORD& width, DWORD& height)
{
    FxImageRequest request{};
    request.size = sizeof(request);
    // The flip flags and extraFlags are joined bit by bit, so a caller adds request bits without
    // losing the flips.
    request.flags = (m_flipV ? FX_REQ_FLIP_V : 0) | (m_flipH ? FX_REQ_FLIP_H : 0) | extraFlags;
    if (!m_library.Call<FxGetImageDataFn>("FX_GetImageData", m_number, &request, buffer, size))
        return 0;
    // The sizes are stored before the depth is tested: a frame that is not 24-bit sets width and
    // height and still returns 0, while a failed read leaves both untouched.
    width = request.width;
    height = request.height;
    return request.bitCount == 24 ? 1 : 0;
}
