/*
 * Plays the kernel's side of V4L2 so that the capture device can be tested without hardware. Ioctl
 * keeps the format, buffers, queue and controls much as a driver would, and reports failures
 * through -1 and errno. A frame is made only when it is dequeued: VIDIOC_QBUF puts an index in the
 * queue, Poll reports it once streaming is on, and VIDIOC_DQBUF fills that buffer and returns it.
 * A mutex covers this state, because the streaming thread and the test's own thread both call in.
 */
#pragma once
// A V4L2 capture node played in process: YUYV and MJPEG at 640 x 480 and 320 x 240 with two intervals,
// mmap buffers, controls and two inputs; faults on demand (short bytesused, EAGAIN, ENODEV).

#include <lqcapturelayer/LqDeviceAccess.h>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include <linux/videodev2.h>
#include <sys/mman.h>

// A test can change the atomics while frames flow. Ioctl uses controls, controlLog, timePerFrame
// and input under lock, so a test that touches them during streaming must hold it too.
class FakeV4L2Access : public LqDeviceAccess
{
public:
    std::string card = "Fake Camera";
    // Reports half of a YUYV frame, or a third of a JPEG, as bytesused, although the buffer holds
    // the whole frame.
    std::atomic<bool> shortFrames{false};
    // How many of the next VIDIOC_DQBUF calls fail with EAGAIN; each such failure counts it down.
    std::atomic<int> eagainCount{0};
    // While set, Open and Ioctl fail with ENODEV and Poll reports a hangup.
    std::atomic<bool> gone{false};
    // Short frames count too, so this can exceed the number of samples a callback receives.
    std::atomic<int> framesDequeued{0};
    std::mutex lock;
    // VIDIOC_QUERYCTRL knows only the ids in this map. V4L2_CID_AUTOGAIN is not among them, so
    // setting gain through the device finds no switch and still writes the value.
    std::map<std::uint32_t, int> controls{{V4L2_CID_BRIGHTNESS, 128},
                                          {V4L2_CID_GAIN, 10},
                                          {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_APERTURE_PRIORITY},
                                          {V4L2_CID_EXPOSURE_ABSOLUTE, 100}};
    // Ids in the order written, so a test can see the mode change before the value: manual
    // exposure logs V4L2_CID_EXPOSURE_AUTO, then V4L2_CID_EXPOSURE_ABSOLUTE.
    std::vector<std::uint32_t> controlLog;
    v4l2_fract timePerFrame{1, 30};
    int input = 0;
    // A successful LqV4L2Device::Open adds two: one for reading the name, one for the descriptor
    // it keeps.
    int opens = 0;

    std::vector<std::string> ListDevices() override { return {"/dev/video0"}; }
    int Open(const std::string&) override
    {
        if (gone) {
            errno = ENODEV;
            return -1;
        }
        ++opens;
        // Any non-negative number would do, as no method here looks at the descriptor.
        return 7;
    }
    int Close(int) override { return 0; }
    // Turns the offset from VIDIOC_QUERYBUF back into an index: 1228800 / 614400 is buffer 2. The
    // pointer leads into the vector itself and holds until the next VIDIOC_REQBUFS replaces it, so
    // Munmap has nothing to do.
    void* Mmap(std::size_t length, int, off_t offset) override
    {
        std::lock_guard guard(lock);
        const std::size_t index = static_cast<std::size_t>(offset) / kBufferSpan;
        if (index >= buffers.size() || length > buffers[index].size())
            return MAP_FAILED;
        return buffers[index].data();
    }
    int Munmap(void*, std::size_t) override { return 0; }
    // Answers at once and does not wait out the given time. The lock is taken only after the check
    // of gone, which is atomic.
    int Poll(int, int milliseconds, bool& hangup) override
    {
        hangup = gone;
        if (gone)
            return 1;
        std::lock_guard guard(lock);
        if (!streaming || queued.empty()) {
            (void)milliseconds;
            return 0;
        }
        return 1;
    }

    int Ioctl(int, unsigned long request, void* argument) override
    {
        std::lock_guard guard(lock);
        if (gone)
            return fail(ENODEV);
        switch (request) {
        case VIDIOC_QUERYCAP: {
            auto* caps = static_cast<v4l2_capability*>(argument);
            std::memset(caps, 0, sizeof *caps);
            // Copies at most one byte less than the field, and the memset leaves the last one
            // zero, so a long name is cut but still terminated.
            std::strncpy(reinterpret_cast<char*>(caps->card), card.c_str(), sizeof caps->card - 1);
            caps->device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
            caps->capabilities = caps->device_caps | V4L2_CAP_DEVICE_CAPS;
            return 0;
        }
        case VIDIOC_ENUM_FMT: {
            auto* desc = static_cast<v4l2_fmtdesc*>(argument);
            const std::uint32_t formats[] = {V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_MJPEG};
            if (desc->index >= 2)
                return fail(EINVAL);
            desc->pixelformat = formats[desc->index];
            return 0;
        }
        case VIDIOC_ENUM_FRAMESIZES: {
            auto* size = static_cast<v4l2_frmsizeenum*>(argument);
            if (size->index >= 2)
                return fail(EINVAL);
            size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
            size->discrete =
                size->index == 0 ? v4l2_frmsize_discrete{640, 480} : v4l2_frmsize_discrete{320, 240};
            return 0;
        }
        case VIDIOC_ENUM_FRAMEINTERVALS: {
            auto* ival = static_cast<v4l2_frmivalenum*>(argument);
            if (ival->index >= 2)
                return fail(EINVAL);
            ival->type = V4L2_FRMIVAL_TYPE_DISCRETE;
            ival->discrete = ival->index == 0 ? v4l2_fract{1, 30} : v4l2_fract{1, 15};
            return 0;
        }
        case VIDIOC_G_FMT:
            *static_cast<v4l2_format*>(argument) = format;
            return 0;
        case VIDIOC_S_FMT: {
            // Refuses a new format until streaming is off and a VIDIOC_REQBUFS with count 0 has
            // emptied the buffers.
            if (streaming || !buffers.empty())
                return fail(EBUSY);
            auto* f = static_cast<v4l2_format*>(argument);
            // Adjusts the size instead of failing: 800 x 600 comes back as 640 x 480, which
            // SetFormat treats as a refusal.
            const bool small = f->fmt.pix.width < 640;
            f->fmt.pix.width = small ? 320 : 640;
            f->fmt.pix.height = small ? 240 : 480;
            if (f->fmt.pix.pixelformat != V4L2_PIX_FMT_MJPEG)
                f->fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
            f->fmt.pix.bytesperline = f->fmt.pix.pixelformat == V4L2_PIX_FMT_YUYV ? f->fmt.pix.width * 2 : 0;
            f->fmt.pix.sizeimage = f->fmt.pix.width * f->fmt.pix.height * 2;
            f->fmt.pix.field = V4L2_FIELD_NONE;
            format = *f;
            return 0;
        }
        case VIDIOC_G_PARM:
            static_cast<v4l2_streamparm*>(argument)->parm.capture.timeperframe = timePerFrame;
            return 0;
        case VIDIOC_S_PARM:
            timePerFrame = static_cast<v4l2_streamparm*>(argument)->parm.capture.timeperframe;
            return 0;
        case VIDIOC_REQBUFS: {
            auto* request = static_cast<v4l2_requestbuffers*>(argument);
            // Every buffer gets the full span whatever the format, so the smaller size fits as
            // well.
            buffers.assign(request->count, std::vector<BYTE>(kBufferSpan));
            queued.clear();
            return 0;
        }
        case VIDIOC_QUERYBUF: {
            auto* buffer = static_cast<v4l2_buffer*>(argument);
            if (buffer->index >= buffers.size())
                return fail(EINVAL);
            // For 320 x 240 this is 153600, below the span; Mmap accepts lengths up to the span.
            buffer->length = format.fmt.pix.sizeimage;
            buffer->m.offset = buffer->index * kBufferSpan;
            return 0;
        }
        case VIDIOC_QBUF:
            queued.push_back(static_cast<v4l2_buffer*>(argument)->index);
            return 0;
        case VIDIOC_DQBUF: {
            // Comes before the queue is touched, so the buffer stays queued and the next Poll
            // reports it again.
            if (eagainCount > 0) {
                --eagainCount;
                return fail(EAGAIN);
            }
            if (!streaming || queued.empty())
                return fail(EAGAIN);
            auto* buffer = static_cast<v4l2_buffer*>(argument);
            buffer->index = queued.front();
            queued.erase(queued.begin());
            buffer->bytesused = fill(buffers[buffer->index]);
            ++framesDequeued;
            return 0;
        }
        case VIDIOC_STREAMON:
            streaming = true;
            return 0;
        case VIDIOC_STREAMOFF:
            streaming = false;
            return 0;
        case VIDIOC_QUERYCTRL: {
            auto* query = static_cast<v4l2_queryctrl*>(argument);
            if (!controls.count(query->id))
                return fail(EINVAL);
            query->type = V4L2_CTRL_TYPE_INTEGER;
            std::snprintf(reinterpret_cast<char*>(query->name), sizeof query->name, "Control %u", query->id);
            // The range makes clamping visible: an exposure of 3 is 80000 units and arrives as
            // 10000.
            query->minimum = 0;
            query->maximum = 10000;
            query->step = 1;
            return 0;
        }
        case VIDIOC_G_CTRL: {
            auto* control = static_cast<v4l2_control*>(argument);
            // GetControls asks VIDIOC_QUERYCTRL first, so on that path operator[] finds the id and
            // adds no entry.
            control->value = controls[control->id];
            return 0;
        }
        case VIDIOC_S_CTRL: {
            auto* control = static_cast<v4l2_control*>(argument);
            controls[control->id] = control->value;
            controlLog.push_back(control->id);
            return 0;
        }
        case VIDIOC_ENUMINPUT: {
            auto* in = static_cast<v4l2_input*>(argument);
            if (in->index >= 2)
                return fail(EINVAL);
            std::snprintf(reinterpret_cast<char*>(in->name), sizeof in->name, "Input %u", in->index);
            return 0;
        }
        case VIDIOC_G_INPUT:
            *static_cast<int*>(argument) = input;
            return 0;
        case VIDIOC_S_INPUT:
            input = *static_cast<int*>(argument);
            return 0;
        default:
            return fail(ENOTTY);
        }
    }

    // The Y value of row r of every frame: 16 + r % 200, so a test can see the row order.
    static BYTE LumaOfRow(int r) { return static_cast<BYTE>(16 + r % 200); }

private:
    // The largest frame, 614400 bytes, and also the distance between the mmap offsets.
    static constexpr std::size_t kBufferSpan = 640 * 480 * 2;

    // The errno matters to the caller: LqV4L2Device::Ioctl repeats on EINTR and marks the device
    // gone on ENODEV.
    static int fail(int error)
    {
        errno = error;
        return -1;
    }

    // Writes a whole frame in the current format and returns the bytesused to report. Ioctl calls
    // it with lock held.
    __u32 fill(std::vector<BYTE>& buffer)
    {
        const int w = static_cast<int>(format.fmt.pix.width), h = static_cast<int>(format.fmt.pix.height);
        if (format.fmt.pix.pixelformat == V4L2_PIX_FMT_MJPEG) {
            cv::Mat gray(h, w, CV_8UC3);
            // Three equal channels make each row grey, so after decoding it keeps its luma apart
            // from JPEG loss.
            for (int r = 0; r < h; ++r)
                gray.row(r).setTo(cv::Scalar::all(LumaOfRow(r)));
            std::vector<BYTE> jpeg;
            cv::imencode(".jpg", gray, jpeg, {cv::IMWRITE_JPEG_QUALITY, 90});
            std::copy(jpeg.begin(), jpeg.end(), buffer.begin());
            return static_cast<__u32>(shortFrames ? jpeg.size() / 3 : jpeg.size());
        }
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < w; ++x) {
                buffer[static_cast<std::size_t>(r * w + x) * 2] = LumaOfRow(r);
                // Neutral chroma makes du and dv zero in the YUYV converter, so B, G and R all
                // equal the luma.
                buffer[static_cast<std::size_t>(r * w + x) * 2 + 1] = 128;
            }
        const __u32 full = static_cast<__u32>(w * h * 2);
        return shortFrames ? full / 2 : full;
    }

    // Starts as a complete YUYV format, so Render works without a SetFormat before it. The stride
    // of 1280 is 640 pixels of two bytes.
    v4l2_format format = [] {
        v4l2_format f{};
        f.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        f.fmt.pix.width = 640;
        f.fmt.pix.height = 480;
        f.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
        f.fmt.pix.field = V4L2_FIELD_NONE;
        f.fmt.pix.bytesperline = 1280;
        f.fmt.pix.sizeimage = 640 * 480 * 2;
        return f;
    }();
    std::vector<std::vector<BYTE>> buffers;
    // Indices of the buffers waiting to be filled, oldest first.
    std::vector<__u32> queued;
    bool streaming = false;
};

#include "NoV4L2Access.h"
