#pragma once
// The --lq_threads=single|multi|both flag of the image benchmarks. "both" (the default) runs the set twice:
// first in a child process on one thread (LQIP_THREADS=1 before our row pool exists, OpenCV on one thread,
// the process kept on the CPU it runs on), then in the parent with all threads.

#include "BenchOneCpu.h"

#include <opencv2/core.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Takes the flag out of argv. Returns -1 to go on, with `single` telling which run this process makes, or
// the status to exit with (a bad flag, a failed child, or the end of a "both" parent's wait gone wrong).
inline int BenchTakeThreadMode(int& argc, char** argv, bool& single)
{
    std::string mode = "both";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--lq_threads=", 0) == 0)
            mode = a.substr(13);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (mode != "both" && mode != "single" && mode != "multi") {
        std::fprintf(stderr, "--lq_threads must be single, multi or both\n");
        return 2;
    }
    single = mode == "single";
    if (mode == "both") {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            single = true;
        } else {
            int status = 0;
            waitpid(child, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                return 1;
        }
    }
    if (single) {
        setenv("LQIP_THREADS", "1", 1);
        cv::setNumThreads(1);
        BenchStayOnOneCpu();
    }
    return -1;
}
