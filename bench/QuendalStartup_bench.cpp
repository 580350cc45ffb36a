// The program's start as a user waits for it: from starting the process to the first paint of its main
// window with the start-up through, and from closing that window to the process having ended. Beside it
// the floor of the toolkit: a plain Qt Widgets window of the same layout (QuendalStartupFloor), started
// and closed the same way. Both are whole processes with the toolkit's own threads, started alternately
// in one run, medians over the repetitions; the program runs in a temporary home that one untimed start
// has filled with its settings, as a user's start finds them. Goals: the first paint within 1.5 times the
// floor (floor / ours >= 0.67), closing under 200 ms. QT_QPA_PLATFORM is offscreen unless set.

#include "BenchInterleave.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Start
{
    double paint = -1; // seconds from the start to the first paint; -1 when it never said so
    double close = -1; // seconds from there to the process's end
    bool ok = false;   // said it painted and ended with 0
};

// The environment of the bench with `extra` set over it.
std::vector<std::string> Environment(const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& x : extra)
            replaced = replaced || x.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

Start Run(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args, vars;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& v : env)
        vars.push_back(const_cast<char*>(v.c_str()));
    vars.push_back(nullptr);
    pid_t pid = 0;
    const auto t0 = Clock::now();
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), vars.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    Start s;
    if (spawned != 0) {
        ::close(out[0]);
        return s;
    }
    std::string text;
    char buf[512];
    Clock::time_point painted{};
    for (;;) {
        const ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, static_cast<std::size_t>(n));
        if (painted == Clock::time_point{} && text.find("First paint\n") != std::string::npos)
            painted = Clock::now();
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto ended = Clock::now();
    if (painted != Clock::time_point{}) {
        s.paint = std::chrono::duration<double>(painted - t0).count();
        s.close = std::chrono::duration<double>(ended - painted).count();
    }
    s.ok = s.paint >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return s;
}

struct Sides
{
    std::vector<std::string> ours, oursEnv, floor, floorEnv;
    fs::path home;
};

Sides Prepare()
{
    Sides s;
    s.home = fs::temp_directory_path() / ("quendal-startup-bench-" + std::to_string(::getpid()));
    fs::create_directories(s.home / "run");
    fs::permissions(s.home / "run", fs::perms::owner_all);
    const std::string h = s.home.string();
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string qpa =
        std::string("QT_QPA_PLATFORM=") + (platform && *platform ? platform : "offscreen");
    s.oursEnv =
        Environment({qpa, "HOME=" + h, "XDG_CONFIG_HOME=" + h + "/.config", "XDG_CACHE_HOME=" + h + "/.cache",
                     "XDG_DATA_HOME=" + h + "/.local/share", "XDG_RUNTIME_DIR=" + h + "/run",
                     "LQ_REGISTRY_FILE=" + h + "/registry", "LQ_FIRST_PAINT=1"});
    s.floorEnv = Environment({qpa});
    s.ours = {QUENDAL_PROGRAM};
    s.floor = {QUENDAL_STARTUP_FLOOR, LQ_SAMPLE_PLATE};
    return s;
}

struct Result
{
    double ours = 0, floor = 0, oursClose = 0, floorClose = 0, firstStart = 0;
    bool ok = true;
};

Result& Measured()
{
    static Result r;
    return r;
}

void StartToFirstPaint(benchmark::State& state)
{
    Sides sides = Prepare();
    Result& r = Measured();
    for (auto _ : state) {
        // The first start in the new home writes its settings; it is shown, not counted.
        const Start first = Run(sides.ours, sides.oursEnv);
        const Start peer = Run(sides.floor, sides.floorEnv);
        r.firstStart = first.paint;
        if (!first.ok || !peer.ok) {
            r.ok = false;
            state.SkipWithError("a side did not paint or did not end cleanly");
            break;
        }
        std::vector<double> a, b, ac, bc;
        for (int k = 0; k < BenchRepetitions(); ++k) {
            Start x, y;
            if (k % 2 == 0) {
                x = Run(sides.ours, sides.oursEnv);
                y = Run(sides.floor, sides.floorEnv);
            } else {
                y = Run(sides.floor, sides.floorEnv);
                x = Run(sides.ours, sides.oursEnv);
            }
            r.ok = r.ok && x.ok && y.ok;
            a.push_back(x.paint);
            ac.push_back(x.close);
            b.push_back(y.paint);
            bc.push_back(y.close);
        }
        r.ours = BenchMedian(a);
        r.floor = BenchMedian(b);
        r.oursClose = BenchMedian(ac);
        r.floorClose = BenchMedian(bc);
        state.SetIterationTime(r.ours);
    }
    state.counters["ours_ms"] = r.ours * 1e3;
    state.counters["qt_ms"] = r.floor * 1e3;
    state.counters["close_ms"] = r.oursClose * 1e3;
    std::error_code ignored;
    fs::remove_all(sides.home, ignored);
}
BENCHMARK(StartToFirstPaint)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchTakeRepetitionsFlag(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Result& r = Measured();
    if (r.ours > 0) {
        std::printf("\nstart to first paint: program %.0f ms, Qt window of the same layout %.0f ms, "
                    "Qt / program %.2f (goal >= 0.67); first start in a new home %.0f ms\n",
                    r.ours * 1e3, r.floor * 1e3, r.floor / r.ours, r.firstStart * 1e3);
        std::printf("closing to the process's end: program %.0f ms (goal < 200 ms), Qt window %.0f ms\n",
                    r.oursClose * 1e3, r.floorClose * 1e3);
    }
    if (!r.ok)
        std::printf("a start failed: the figures above are not to be trusted\n");
    return r.ok ? 0 : 1;
}
