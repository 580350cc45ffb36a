/*
 * Drives one V4L2 node behind the LqCaptureDevice interface. Render settles the pixel format, sets
 * up the converter and maps the buffers; Run queues them and starts a thread that dequeues each
 * frame, converts it to RGB32, hands it to the callback and queues the buffer again. Disconnect
 * takes this down in reverse. Format and input changes are refused while connected, since the
 * mapped buffers belong to the format chosen before. Requests on the open node go through the
 * Ioctl member, which turns ENODEV into m_gone, the flag by which both threads learn that the
 * device has left.
 */
#include "LqV4L2Device.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numeric>

#include <linux/videodev2.h>
#include <sys/mman.h>

namespace {

// Bounds on what a device may list, so a broken driver cannot keep an enumeration going.
constexpr int kMaxFormats = 64;
constexpr int kMaxSizes = 64;
constexpr int kMaxIntervals = 32;
constexpr int kMaxInputs = 32;
// A request only: VIDIOC_REQBUFS may answer another count, and Render maps as many as it answers.
constexpr unsigned kBufferCount = 4;
// The longest wait before StreamLoop looks at m_stop again, so Stop can take about this long plus
// one frame's conversion and callback.
constexpr int kPollMilliseconds = 100;
// A frame of this size both ways has 2^28 pixels and 2^30 bytes as RGB32, which still fits an int.
constexpr int kMaxSide = 16384;

// The length is bounded by the field size, so a name that fills its array without a terminating
// zero is not read past the end.
CString cardText(const __u8* text, std::size_t size)
{
    const std::size_t length = strnlen(reinterpret_cast<const char*>(text), size);
    return CString(std::string(reinterpret_cast<const char*>(text), length).c_str());
}

std::uint32_t pixelFormatOf(const GUID& subtype)
{
    if (IsEqualGUID(subtype, lqcapture::kSubtypeYUY2))
        return V4L2_PIX_FMT_YUYV;
    if (IsEqualGUID(subtype, lqcapture::kSubtypeMJPG))
        return V4L2_PIX_FMT_MJPEG;
    return 0;
}

// Both JPEG codes become the MJPG subtype, so the way back through pixelFormatOf gives
// V4L2_PIX_FMT_MJPEG for either. Other formats yield GUID{}, which GetFormat passes on to its
// caller.
GUID subtypeOf(std::uint32_t pixelFormat)
{
    if (pixelFormat == V4L2_PIX_FMT_YUYV)
        return lqcapture::kSubtypeYUY2;
    if (pixelFormat == V4L2_PIX_FMT_MJPEG || pixelFormat == V4L2_PIX_FMT_JPEG)
        return lqcapture::kSubtypeMJPG;
    return GUID{};
}

bool convertible(std::uint32_t pixelFormat) { return pixelFormatOf(subtypeOf(pixelFormat)) != 0; }

// 100 ns units of a V4L2 time per frame, and back.
LONGLONG intervalOf(const v4l2_fract& f)
{
    // 0 stands for an unknown interval, here and in GetFormats. 1/30 s gives 333333 units and 1/15
    // s gives 666667.
    if (f.denominator == 0)
        return 0;
    return static_cast<LONGLONG>(std::llround(1e7 * f.numerator / f.denominator));
}

// Reduces interval / 10000000 to lowest terms: 400000 becomes 1/25, while 333333 shares no factor
// and stays 333333/10000000. SetFormat calls this only for intervals above zero.
v4l2_fract fractionOf(LONGLONG interval)
{
    const LONGLONG d = std::gcd(interval, LONGLONG(10000000));
    return v4l2_fract{static_cast<__u32>(interval / d), static_cast<__u32>(10000000 / d)};
}

struct ControlMap
{
    long property;
    std::uint32_t id;
    std::uint32_t autoId; // 0: none
};

constexpr ControlMap kCameraControls[] = {
    {CameraControl_Pan, V4L2_CID_PAN_ABSOLUTE, 0},
    {CameraControl_Tilt, V4L2_CID_TILT_ABSOLUTE, 0},
    {CameraControl_Zoom, V4L2_CID_ZOOM_ABSOLUTE, 0},
    {CameraControl_Exposure, V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CID_EXPOSURE_AUTO},
    {CameraControl_Iris, V4L2_CID_IRIS_ABSOLUTE, 0},
    {CameraControl_Focus, V4L2_CID_FOCUS_ABSOLUTE, V4L2_CID_FOCUS_AUTO},
};

constexpr ControlMap kProcAmpControls[] = {
    {VideoProcAmp_Brightness, V4L2_CID_BRIGHTNESS, 0},
    {VideoProcAmp_Contrast, V4L2_CID_CONTRAST, 0},
    {VideoProcAmp_Hue, V4L2_CID_HUE, V4L2_CID_HUE_AUTO},
    {VideoProcAmp_Saturation, V4L2_CID_SATURATION, 0},
    {VideoProcAmp_Sharpness, V4L2_CID_SHARPNESS, 0},
    {VideoProcAmp_Gamma, V4L2_CID_GAMMA, 0},
    {VideoProcAmp_WhiteBalance, V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_AUTO_WHITE_BALANCE},
    {VideoProcAmp_BacklightCompensation, V4L2_CID_BACKLIGHT_COMPENSATION, 0},
    {VideoProcAmp_Gain, V4L2_CID_GAIN, V4L2_CID_AUTOGAIN},
};

const ControlMap* findControl(const ControlMap* table, std::size_t count, long property)
{
    for (std::size_t i = 0; i < count; ++i)
        if (table[i].property == property)
            return &table[i];
    return nullptr;
}

} // namespace

// One second is 10000 units, so the result is 10000 * 2^exponent: 0 gives 10000, and -5 gives
// 312.5, rounded to 313. The clamp keeps the largest result, 10240000 for 10, inside an int; the
// lower bound of 1 keeps very short exposures such as -20 from becoming zero.
int LqV4L2Device::ExposureToV4L2(long exponent)
{
    const double units = std::ldexp(10000.0, static_cast<int>(std::clamp(exponent, -20L, 10L)));
    return static_cast<int>(std::max(1.0, std::round(units)));
}

// Uses a descriptor of its own and closes it again, so no device object is needed. It calls
// access.Ioctl directly, without the retry and the m_gone handling of the member.
CString LqV4L2Device::ReadCardName(LqDeviceAccess& access, const std::string& path)
{
    const int fd = access.Open(path);
    if (fd < 0)
        return CString();
    v4l2_capability caps{};
    CString name;
    if (access.Ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0) {
        // With V4L2_CAP_DEVICE_CAPS set, capabilities describes the whole device and device_caps
        // this node alone.
        const __u32 device =
            (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
        if ((device & V4L2_CAP_VIDEO_CAPTURE) && (device & V4L2_CAP_STREAMING))
            name = cardText(caps.card, sizeof caps.card);
    }
    access.Close(fd);
    return name;
}

// The name is read first because ReadCardName also checks that the node captures and streams. The
// path is then opened a second time for the object, which owns that descriptor until its
// destructor closes it.
std::unique_ptr<LqV4L2Device> LqV4L2Device::Open(LqDeviceAccess& access, const std::string& path)
{
    const CString name = ReadCardName(access, path);
    if (name.IsEmpty())
        return nullptr;
    const int fd = access.Open(path);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<LqV4L2Device>(new LqV4L2Device(access, fd, name));
}

LqV4L2Device::LqV4L2Device(LqDeviceAccess& access, int fd, const CString& name)
    : m_access(access), m_fd(fd), m_name(name)
{
}

LqV4L2Device::~LqV4L2Device()
{
    // The thread must have ended before the descriptor is closed, as StreamLoop polls m_fd.
    Disconnect();
    if (m_fd >= 0)
        m_access.Close(m_fd);
}

// Runs on the caller's thread and on the streaming thread, so m_gone is atomic. A call interrupted
// by a signal is repeated. ENODEV sets m_gone for good: nothing clears it, and Run refuses to
// start from then on.
int LqV4L2Device::Ioctl(unsigned long request, void* argument)
{
    int result;
    do
        result = m_access.Ioctl(m_fd, request, argument);
    while (result < 0 && errno == EINTR);
    if (result < 0 && errno == ENODEV)
        m_gone = true;
    return result;
}

// Gives one entry per pixel format, size and interval: two formats with two sizes and two
// intervals each make eight. Only discrete sizes count, so a format that reports a stepwise range
// adds nothing. Each enumeration ends at the first index the driver rejects or at its cap.
std::vector<LqMediaFormat> LqV4L2Device::GetFormats()
{
    std::vector<LqMediaFormat> formats;
    for (int f = 0; f < kMaxFormats; ++f) {
        v4l2_fmtdesc desc{};
        desc.index = static_cast<__u32>(f);
        desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (Ioctl(VIDIOC_ENUM_FMT, &desc) < 0)
            break;
        if (!convertible(desc.pixelformat))
            continue;
        for (int s = 0; s < kMaxSizes; ++s) {
            v4l2_frmsizeenum size{};
            size.index = static_cast<__u32>(s);
            size.pixel_format = desc.pixelformat;
            if (Ioctl(VIDIOC_ENUM_FRAMESIZES, &size) < 0 || size.type != V4L2_FRMSIZE_TYPE_DISCRETE)
                break;
            LqMediaFormat format;
            format.subtype = subtypeOf(desc.pixelformat);
            format.width = static_cast<int>(size.discrete.width);
            format.height = static_cast<int>(size.discrete.height);
            if (format.width <= 0 || format.height <= 0 || format.width > kMaxSide ||
                format.height > kMaxSide)
                continue;
            bool any = false;
            for (int i = 0; i < kMaxIntervals; ++i) {
                v4l2_frmivalenum ival{};
                ival.index = static_cast<__u32>(i);
                ival.pixel_format = desc.pixelformat;
                ival.width = size.discrete.width;
                ival.height = size.discrete.height;
                if (Ioctl(VIDIOC_ENUM_FRAMEINTERVALS, &ival) < 0 || ival.type != V4L2_FRMIVAL_TYPE_DISCRETE)
                    break;
                format.interval = intervalOf(ival.discrete);
                formats.push_back(format);
                any = true;
            }
            // A size without discrete intervals is still offered once, with 0, which SetFormat
            // takes as no wish about the rate.
            if (!any) {
                format.interval = 0;
                formats.push_back(format);
            }
        }
    }
    return formats;
}

HRESULT LqV4L2Device::GetFormat(LqMediaFormat& format)
{
    v4l2_format f{};
    f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Ioctl(VIDIOC_G_FMT, &f) < 0)
        return E_FAIL;
    format.subtype = subtypeOf(f.fmt.pix.pixelformat);
    format.width = static_cast<int>(f.fmt.pix.width);
    format.height = static_cast<int>(f.fmt.pix.height);
    v4l2_streamparm parm{};
    parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The rate is optional: if the driver does not answer, the interval is 0 and the call still
    // succeeds.
    format.interval = Ioctl(VIDIOC_G_PARM, &parm) == 0 ? intervalOf(parm.parm.capture.timeperframe) : 0;
    return S_OK;
}

HRESULT LqV4L2Device::SetFormat(const LqMediaFormat& format)
{
    if (m_connected || format.width <= 0 || format.height <= 0 || format.width > kMaxSide ||
        format.height > kMaxSide)
        return E_FAIL;
    v4l2_format f{};
    f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // Starting from the current format leaves the fields not set below at the driver's own values.
    if (Ioctl(VIDIOC_G_FMT, &f) < 0)
        return E_FAIL;
    std::uint32_t pixel = pixelFormatOf(format.subtype);
    // A subtype other than the two known ones keeps the current pixel format if that can be
    // converted, and takes YUYV otherwise.
    if (pixel == 0)
        pixel = convertible(f.fmt.pix.pixelformat) ? f.fmt.pix.pixelformat : V4L2_PIX_FMT_YUYV;
    f.fmt.pix.pixelformat = pixel;
    f.fmt.pix.width = static_cast<__u32>(format.width);
    f.fmt.pix.height = static_cast<__u32>(format.height);
    f.fmt.pix.field = V4L2_FIELD_ANY;
    // Zero lets the driver choose the stride; the one read above belongs to the previous width.
    f.fmt.pix.bytesperline = 0;
    if (Ioctl(VIDIOC_S_FMT, &f) < 0)
        return E_FAIL;
    // The driver answers the size it chose: anything else is a refusal of the format asked for.
    if (f.fmt.pix.width != static_cast<__u32>(format.width) ||
        f.fmt.pix.height != static_cast<__u32>(format.height) || f.fmt.pix.pixelformat != pixel)
        return E_FAIL;
    if (format.interval > 0) {
        v4l2_streamparm parm{};
        parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        parm.parm.capture.timeperframe = fractionOf(format.interval);
        // The result is not checked, so S_OK speaks for the size and pixel format but not for the
        // rate.
        Ioctl(VIDIOC_S_PARM, &parm);
    }
    return S_OK;
}

// Accepts only video on the capture pin. m_connected is set last, after every buffer is mapped, so
// a failed attempt leaves the device unconnected.
HRESULT LqV4L2Device::Render(const GUID& category, const GUID& majorType)
{
    if (!IsEqualGUID(category, lqcapture::kPinCategoryCapture) ||
        !IsEqualGUID(majorType, lqcapture::kMediaTypeVideo))
        return VFW_E_CANNOT_RENDER;
    if (m_connected)
        return VFW_E_CANNOT_RENDER;
    v4l2_format f{};
    f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Ioctl(VIDIOC_G_FMT, &f) < 0)
        return E_FAIL;
    if (!convertible(f.fmt.pix.pixelformat)) {
        // A node whose current format we cannot convert: ask for YUYV at its size.
        f.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
        if (Ioctl(VIDIOC_S_FMT, &f) < 0 || !convertible(f.fmt.pix.pixelformat))
            return VFW_E_CANNOT_RENDER;
    }
    // The stride goes along because a driver may pad its rows beyond the visible pixels.
    if (!m_converter.SetSource(f.fmt.pix.pixelformat, static_cast<int>(f.fmt.pix.width),
                               static_cast<int>(f.fmt.pix.height), static_cast<int>(f.fmt.pix.bytesperline)))
        return VFW_E_CANNOT_RENDER;
    m_pixelFormat = f.fmt.pix.pixelformat;
    m_width = static_cast<int>(f.fmt.pix.width);
    m_height = static_cast<int>(f.fmt.pix.height);
    m_bytesPerLine = static_cast<int>(f.fmt.pix.bytesperline);
    v4l2_requestbuffers request{};
    request.count = kBufferCount;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (Ioctl(VIDIOC_REQBUFS, &request) < 0 || request.count == 0 || request.count > 32)
        return E_FAIL;
    for (__u32 i = 0; i < request.count; ++i) {
        v4l2_buffer buffer{};
        buffer.index = i;
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (Ioctl(VIDIOC_QUERYBUF, &buffer) < 0 || buffer.length == 0) {
            ReleaseBuffers();
            return E_FAIL;
        }
        // The offset is a token from VIDIOC_QUERYBUF that selects buffer i for the mapping.
        void* start = m_access.Mmap(buffer.length, m_fd, static_cast<off_t>(buffer.m.offset));
        if (start == MAP_FAILED) {
            ReleaseBuffers();
            return E_FAIL;
        }
        m_buffers.push_back({start, buffer.length});
    }
    m_connected = true;
    return S_OK;
}

HRESULT LqV4L2Device::GetConnectedFormat(int& width, int& height, int& bitCount)
{
    if (!m_connected)
        return VFW_E_NOT_CONNECTED;
    width = m_width;
    height = m_height;
    // The depth of the RGB32 samples given to the callback, whatever the node itself delivers.
    bitCount = 32;
    return S_OK;
}

HRESULT LqV4L2Device::Run(LqSampleCallback callback)
{
    if (!m_connected || m_gone)
        return E_FAIL;
    // The thread of an earlier Run must be joined first, as assigning to a joinable std::thread
    // terminates the program. VIDIOC_STREAMOFF also takes the buffers off the driver's queues, so
    // they can be queued afresh below.
    Stop();
    for (std::size_t i = 0; i < m_buffers.size(); ++i) {
        v4l2_buffer buffer{};
        buffer.index = static_cast<__u32>(i);
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (Ioctl(VIDIOC_QBUF, &buffer) < 0)
            return E_FAIL;
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Ioctl(VIDIOC_STREAMON, &type) < 0)
        return E_FAIL;
    // The callback and the cleared flag must be in place before the thread starts, since
    // StreamLoop reads m_callback without a lock and ends as soon as m_stop is set.
    m_callback = std::move(callback);
    m_stop = false;
    m_thread = std::thread([this] { StreamLoop(); });
    return S_OK;
}

// Calls the callback on m_thread, with data in m_rgb that the next frame overwrites. The callback
// must not call Stop or Disconnect, which would make the thread join itself.
void LqV4L2Device::StreamLoop()
{
    while (!m_stop && !m_gone) {
        bool hangup = false;
        const int ready = m_access.Poll(m_fd, kPollMilliseconds, hangup);
        if (hangup) {
            m_gone = true;
            break;
        }
        if (ready <= 0)
            continue;
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (Ioctl(VIDIOC_DQBUF, &buffer) < 0) {
            if (m_gone)
                break;
            continue; // EAGAIN and the like: the next poll decides
        }
        // A frame flagged as damaged, or one the converter rejects, is dropped, but its buffer
        // still goes back to the driver below.
        if (buffer.index < m_buffers.size() && !(buffer.flags & V4L2_BUF_FLAG_ERROR)) {
            const Buffer& mapped = m_buffers[buffer.index];
            // Caps the driver's figure at the mapped length, so the converter is not told of bytes
            // beyond the mapping.
            const std::size_t used = std::min<std::size_t>(buffer.bytesused, mapped.length);
            if (m_converter.Convert(static_cast<const BYTE*>(mapped.start), used, m_rgb) && m_callback)
                m_callback(m_rgb.data(), static_cast<long>(m_rgb.size()));
        }
        // Without this the driver would run out of buffers once each had been filled.
        if (Ioctl(VIDIOC_QBUF, &buffer) < 0 && m_gone)
            break;
    }
}

void LqV4L2Device::Stop()
{
    // The flag comes before the join, or the loop would not end. Streaming is turned off only
    // after it, when the thread no longer dequeues.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (!m_gone) {
        int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        Ioctl(VIDIOC_STREAMOFF, &type);
    }
}

void LqV4L2Device::ReleaseBuffers()
{
    // Mappings go first, because a driver may refuse with EBUSY to free buffers that are still
    // mapped.
    for (const Buffer& b : m_buffers)
        m_access.Munmap(b.start, b.length);
    m_buffers.clear();
    if (!m_gone) {
        v4l2_requestbuffers request{};
        // A count of zero frees the driver's buffers, which drivers generally require before they
        // take a new format.
        request.count = 0;
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        Ioctl(VIDIOC_REQBUFS, &request);
    }
}

void LqV4L2Device::Disconnect()
{
    // StreamLoop reads m_buffers without a lock, so it must have ended before they are released.
    Stop();
    ReleaseBuffers();
    m_connected = false;
}

// A value outside the range is moved to the nearest end: 12000 on a control of 0 to 10000 writes
// 10000. A control the device lacks or has disabled gives E_PROP_ID_UNSUPPORTED.
HRESULT LqV4L2Device::SetCtrl(std::uint32_t id, int value)
{
    v4l2_queryctrl query{};
    query.id = id;
    if (Ioctl(VIDIOC_QUERYCTRL, &query) < 0 || (query.flags & V4L2_CTRL_FLAG_DISABLED))
        return E_PROP_ID_UNSUPPORTED;
    v4l2_control control{id, std::clamp(value, query.minimum, query.maximum)};
    return Ioctl(VIDIOC_S_CTRL, &control) == 0 ? S_OK : E_FAIL;
}

HRESULT LqV4L2Device::SetCameraControl(long property, long value, long flags)
{
    const ControlMap* map = findControl(kCameraControls, std::size(kCameraControls), property);
    if (!map)
        return E_PROP_ID_UNSUPPORTED;
    const bool automatic = flags & CameraControl_Flags_Auto;
    // The exposure mode is a menu, not a switch: V4L2_EXPOSURE_MANUAL is 1, so the generic 1 for
    // automatic would select manual here. The value also needs converting from log2 seconds.
    if (property == CameraControl_Exposure) {
        SetCtrl(V4L2_CID_EXPOSURE_AUTO, automatic ? V4L2_EXPOSURE_APERTURE_PRIORITY : V4L2_EXPOSURE_MANUAL);
        return automatic ? S_OK : SetCtrl(map->id, ExposureToV4L2(value));
    }
    // The mode is switched first, as a driver may refuse a value while automatic control is on.
    // The result is not checked, so a device without the switch can still take the value.
    if (map->autoId)
        SetCtrl(map->autoId, automatic ? 1 : 0);
    // For a property without a switch, such as pan, the Auto flag has no effect and the value is
    // written.
    return automatic && map->autoId ? S_OK : SetCtrl(map->id, static_cast<int>(value));
}

HRESULT LqV4L2Device::SetVideoProcAmp(long property, long value, long flags)
{
    const ControlMap* map = findControl(kProcAmpControls, std::size(kProcAmpControls), property);
    if (!map)
        return E_PROP_ID_UNSUPPORTED;
    const bool automatic = flags & VideoProcAmp_Flags_Auto;
    // For gain, Auto writes 1 to V4L2_CID_AUTOGAIN and ignores value; manual writes 0 there and
    // then value to V4L2_CID_GAIN.
    if (map->autoId)
        SetCtrl(map->autoId, automatic ? 1 : 0);
    return automatic && map->autoId ? S_OK : SetCtrl(map->id, static_cast<int>(value));
}

std::vector<LqControlInfo> LqV4L2Device::GetControls()
{
    std::vector<LqControlInfo> controls;
    // This id range is the user control class. Exposure, focus, pan and zoom belong to the camera
    // class and lie outside it.
    for (std::uint32_t id = V4L2_CID_BASE; id < V4L2_CID_LASTP1; ++id) {
        v4l2_queryctrl query{};
        query.id = id;
        if (Ioctl(VIDIOC_QUERYCTRL, &query) < 0 || (query.flags & V4L2_CTRL_FLAG_DISABLED))
            continue;
        if (query.type != V4L2_CTRL_TYPE_INTEGER && query.type != V4L2_CTRL_TYPE_BOOLEAN)
            continue;
        v4l2_control control{id, 0};
        // If the read fails, value keeps the 0 set above.
        Ioctl(VIDIOC_G_CTRL, &control);
        LqControlInfo info;
        info.id = id;
        info.name = cardText(query.name, sizeof query.name);
        info.minimum = query.minimum;
        // Whatever the driver reports, the range is not inverted and the step is at least 1.
        info.maximum = std::max(query.minimum, query.maximum);
        info.step = std::max(1, query.step);
        info.value = control.value;
        info.boolean = query.type == V4L2_CTRL_TYPE_BOOLEAN;
        controls.push_back(info);
    }
    return controls;
}

// Takes the value in the device's own units, without the mode switch or the exposure conversion of
// the two property setters.
HRESULT LqV4L2Device::SetControl(unsigned id, int value) { return SetCtrl(id, value); }

std::vector<CString> LqV4L2Device::GetInputs()
{
    std::vector<CString> inputs;
    for (int i = 0; i < kMaxInputs; ++i) {
        v4l2_input input{};
        input.index = static_cast<__u32>(i);
        if (Ioctl(VIDIOC_ENUMINPUT, &input) < 0)
            break;
        // The position in the list equals the V4L2 index that GetInput returns and SetInput takes.
        inputs.push_back(cardText(input.name, sizeof input.name));
    }
    return inputs;
}

int LqV4L2Device::GetInput()
{
    int index = -1;
    return Ioctl(VIDIOC_G_INPUT, &index) == 0 ? index : -1;
}

HRESULT LqV4L2Device::SetInput(int index)
{
    if (m_connected)
        return E_FAIL;
    return Ioctl(VIDIOC_S_INPUT, &index) == 0 ? S_OK : E_FAIL;
}
