// Times a program from its start to its first top-level window mapped on the
// X display, then, once the program has been idle for a while, reads its
// peak resident memory. Each run starts the program afresh and ends it with
// SIGTERM. Several programs take turns. Prints one line per run and the
// medians.
// Usage: map_timer RUNS IDLE_SECONDS PROGRAM...
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A field of /proc/PID/status in kB, or -1.
long Status_Kb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// Waits, at most ten seconds, for a window on the root to be mapped.
bool Wait_For_Map(Display* display) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return true;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 10);
    }
    return false;
}

struct Figures {
    double milliseconds;
    long peak_kb, resident_kb;
};

// One run: the program started, timed to its window, left idle, ended.
bool Run_Once(Display* display, const char* program, double idle, Figures& figures) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own messages would mix with the figures.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool mapped = Wait_For_Map(display);
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    std::this_thread::sleep_for(std::chrono::duration<double>(idle));
    figures = {elapsed.count(), Status_Kb(pid, "VmHWM"), Status_Kb(pid, "VmRSS")};
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSync(display, True);  // drops the events of this run
    return mapped;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: map_timer RUNS IDLE_SECONDS PROGRAM...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const double idle = std::atof(argv[2]);
    const auto programs = static_cast<std::size_t>(argc - 3);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    // The programs take turns, so that a change in the machine's load falls
    // on all of them alike.
    std::vector<std::vector<double>> times(programs), peaks(programs);
    for (int run = 1; run <= runs; ++run) {
        for (std::size_t p = 0; p < programs; ++p) {
            const char* program = argv[3 + p];
            Figures figures;
            if (!Run_Once(display, program, idle, figures)) {
                std::fprintf(stderr, "map_timer: %s showed no window\n", program);
                return 1;
            }
            std::printf("run %d, %s: mapped after %.1f ms, VmHWM %ld kB, VmRSS %ld kB\n", run,
                        program, figures.milliseconds, figures.peak_kb, figures.resident_kb);
            times[p].push_back(figures.milliseconds);
            peaks[p].push_back(static_cast<double>(figures.peak_kb));
        }
    }
    for (std::size_t p = 0; p < programs; ++p) {
        std::printf("%s: median %.1f ms to the window mapped, median VmHWM %.0f kB\n", argv[3 + p],
                    Median(times[p]), Median(peaks[p]));
    }
    XCloseDisplay(display);
    return 0;
}
