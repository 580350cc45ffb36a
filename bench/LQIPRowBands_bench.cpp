// Where threads pay: short lqIP operators on images from thumbnail to camera size, once on one thread
// (a child process with LQIP_THREADS=1) and once with the whole row-band pool, side by side. A ratio
// above 1 means all threads are slower than one; the pool's split thresholds should keep every ratio at
// or below about 1.

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>
#include <lqip/CLQIPColorControl.h>
#include <lqip/CLQIPColorConversion.h>
#include <lqip/CLQIPConvolution.h>
#include <lqip/CLQIPGeometry.h>
#include <lqip/CLQIPImageThreshold.h>
#include <lqip/CLQIPMorphology.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct Size
{
    int w;
    int h;
};

// Fifty results come from ten operators times these five sizes. main stores them in one flat
// array, operators outermost and sizes innermost, so all its loops must walk this table in the
// same order.
constexpr Size kSizes[] = {{160, 120}, {320, 240}, {640, 480}, {1296, 972}, {2592, 1944}};

// The generator is seeded with the same constant on each call, so the child and the parent process
// time identical pixels. A byte is a slow ramp plus noise of 0 to 23: at x = 22, y = 14 it is 2 +
// 2 + noise, so 4 to 27. The mask wraps ramps that pass 255.
CLQImage makeImage(int model, Size s)
{
    CLQImage img;
    img.Create(model, s.w, s.h, 1);
    std::mt19937 rng(1);
    // The inner loop counts bytes, not pixels, so all channels are filled: a 160 pixel row of
    // four-byte pixels takes 640 steps.
    const int bpp = img.GetByteCount();
    for (int y = 0; y < s.h; ++y) {
        BYTE* p = img.GetLine(y);
        for (int x = 0; x < s.w * bpp; ++x)
            p[x] = static_cast<BYTE>((x / 11 + y / 7 + static_cast<int>(rng() % 24)) & 255);
    }
    return img;
}

using Run = std::function<int()>;

// An operator bound once to its images, as an application holds it.
struct Case
{
    std::string name;
    int model;
    // The returned Run keeps using the images passed here by reference, so src, dst and bin must
    // outlive it.
    std::function<Run(CLQImage& src, CLQImage& dst, CLQGImage& bin, Size s)> bind;
};

// The caller has to name Op, as in bound<Ctl>, because it can't be deduced from a lambda passed as
// a std::function. The operator sits in a shared_ptr since std::function copies its target: copies
// of the Run then share one operator, which lives as long as the last of them.
template <class Op> Run bound(CLQImage& src, CLQImage& dst, std::function<int(Op&)> f)
{
    auto op = std::make_shared<Op>();
    op->SetImage(&dst, &src, nullptr, nullptr);
    return [op, f] { return f(*op); };
}

std::vector<Case> cases()
{
    using Conv = CLQIPConvolution;
    using Geo = CLQIPGeometry;
    using Ctl = CLQIPColorControl;
    using Cvt = CLQIPColorConversion;
    using Morph = CLQIPMorphology;
    return {
        {"Threshold", LQCM_GRAY8,
         [](CLQImage& s, CLQImage& d, CLQGImage& b, Size) {
             // This case builds its operator by hand because GetBinaryImage also needs the binary
             // image b, which bound doesn't pass on. b is captured by reference and so refers to
             // the caller's object, not to a copy.
             auto op = std::make_shared<CLQIPImageThreshold>();
             op->SetImage(&d, &s, nullptr, nullptr);
             return Run([op, &b] { return op->GetBinaryImage(b, 128, 255, 1); });
         }},
        {"Invert", LQCM_GRAY8,
         [](CLQImage& s, CLQImage& d, CLQGImage&, Size) {
             return bound<Ctl>(s, d, [](Ctl& o) { return o.Invert(); });
         }},
        {"Brightness+10", LQCM_RGBA8,
         [](CLQImage& s, CLQImage& d, CLQGImage&, Size) {
             return bound<Ctl>(s, d, [](Ctl& o) { return o.ChangeBrightness(10); });
         }},
        {"GrayToRGB", LQCM_GRAY8,
         [](CLQImage& s, CLQImage& d, CLQGImage&, Size) {
             return bound<Cvt>(s, d, [](Cvt& o) { return o.GRAY8toRGB8(1, 1, 1); });
         }},
        {"ResizeHalf", LQCM_GRAY8,
         [](CLQImage& s, CLQImage& d, CLQGImage&, Size z) {
             // The size is captured by value because the Run is called after this lambda has
             // returned. 160 x 120 becomes 80 x 60.
             return bound<Geo>(s, d,
                               [z](Geo& o) { return o.Resize_NearestNeighbor(CSize(z.w / 2, z.h / 2), 0); });
         }},
        {"Flip", LQCM_GRAY8,
         [](CLQImage& s, CLQImage& d, CLQGImage&, Size) {
             return bound<Geo>(s, d, [](Geo& o) { return o.Flip(); });
         }},
        {"Gaussian3x3", LQCM_GRAY8,
         [](CLQImage& s, CLQImage& d, CLQGImage&, Size) {
             return bound<Conv>(s, d, [](Conv& o) { return o.Convolution(LQIPF_GAUSSIAN3); });
         }},
        {"Mean3x3", LQCM_GRAY8,
         [](CLQImage& s, CLQImage& d, CLQGImage&, Size) {
             return bound<Conv>(s, d, [](Conv& o) { return o.Mean(3); });
         }},
        {"Median3x3", LQCM_GRAY8,
         [](CLQImage& s, CLQImage& d, CLQGImage&, Size) {
             return bound<Conv>(s, d, [](Conv& o) { return o.Median(3); });
         }},
        {"Erode3x3", LQCM_GRAY8,
         [](CLQImage& s, CLQImage& d, CLQGImage&, Size) {
             return bound<Morph>(s, d, [](Morph& o) { return o.Erode(3); });
         }},
    };
}

// Median microseconds of one run over batches of about 20 ms.
double microseconds(const Case& c, Size s)
{
    CLQImage src = makeImage(c.model, s);
    CLQImage dst;
    CLQGImage bin;
    const Run run = c.bind(src, dst, bin, s);
    // A zero return counts as failure and ends the process. In the child, the parent sees this as
    // a non-zero exit status and gives up too.
    if (!run()) { // outputs allocated once, before the timing
        std::fprintf(stderr, "%s failed\n", c.name.c_str());
        std::exit(1);
    }
    using Clock = std::chrono::steady_clock;
    // The batch length doubles until one batch takes more than 20 ms, so that clock resolution and
    // call overhead hardly count. A run of 3 ms gives batches of 3, 6, 12 and 24 ms and stops at
    // per = 8. The second condition ends the doubling for runs too short to ever get there.
    int per = 1;
    for (;;) {
        const auto t0 = Clock::now();
        for (int i = 0; i < per; ++i)
            run();
        if (Clock::now() - t0 > std::chrono::milliseconds(20) || per > (1 << 20))
            break;
        per *= 2;
    }
    std::vector<double> batches;
    for (int b = 0; b < 7; ++b) {
        const auto t0 = Clock::now();
        for (int i = 0; i < per; ++i)
            run();
        batches.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / per);
    }
    // With seven batches, index 3 holds the fourth smallest value, the median, so one disturbed
    // batch can't shift the result far. The rest of the vector stays unsorted.
    std::nth_element(batches.begin(), batches.begin() + 3, batches.end());
    return batches[3];
}

} // namespace

int main()
{
    const std::vector<Case> all = cases();
    const std::size_t count = all.size() * std::size(kSizes);
    // The one-thread figures come from a child, before any pool exists, through a pipe.
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        return 1;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    std::vector<double> single(count), multi(count);
    if (child == 0) {
        close(fds[0]);
        // This must come before the child's first operator call. It changes the child's
        // environment only, so the parent's later runs keep all threads.
        setenv("LQIP_THREADS", "1", 1);
        std::size_t i = 0;
        for (const Case& c : all)
            for (Size s : kSizes)
                single[i++] = microseconds(c, s);
        // The 50 doubles are 400 bytes, which fit into the pipe at once, so the child can finish
        // writing before the parent reads.
        const bool ok = write(fds[1], single.data(), count * sizeof(double)) ==
                        static_cast<ssize_t>(count * sizeof(double));
        // _Exit skips the exit handlers and stdio buffers inherited from the parent, which would
        // otherwise run or be flushed in both processes.
        std::_Exit(ok ? 0 : 1);
    }
    // The parent must drop its own write end: while it is open, read would never report end of
    // file if the child died early, and the loop below would hang.
    close(fds[1]);
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(single.data());
    // A read may deliver only part of the data, so the loop appends at the offset got until all
    // bytes are in, or until end of file or an error.
    for (ssize_t r;
         got < count * sizeof(double) && (r = read(fds[0], bytes + got, count * sizeof(double) - got)) > 0;)
        got += static_cast<std::size_t>(r);
    int status = 0;
    // Waiting here also means the child is gone before the parent starts timing, so the two never
    // compete for the CPUs.
    waitpid(child, &status, 0);
    if (got != count * sizeof(double) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the one-thread child failed\n");
        return 1;
    }
    std::size_t i = 0;
    for (const Case& c : all)
        for (Size s : kSizes)
            multi[i++] = microseconds(c, s);
    std::printf("%-14s %11s %14s %16s %7s\n", "operator", "size", "one thread us", "all threads us", "ratio");
    i = 0;
    for (const Case& c : all)
        for (Size s : kSizes) {
            const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
            std::printf("%-14s %11s %14.1f %16.1f %7.2f\n", c.name.c_str(), size.c_str(), single[i], multi[i],
                        multi[i] / single[i]);
            ++i;
        }
    return 0;
}
