// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Startup time and peak memory of programs, measured from outside under a private Xvfb.
//
// Each run forks and execs the program and waits for its first top-level window to be mapped.
// A DAMAGE object on that window wakes us whenever the program draws; the window's pixels are
// then read back, and the first frame is the first read that is not a single flat colour
// (an unpainted window shows the black root, a cleared one its background). After that, peak
// resident memory is read from /proc, and the window is watched until it has been quiet for a
// while, which gives the time of the settled frame and how much it still differs from the first.
//
// Usage: startup_bench [--runs N] [--warmup N] [--frames DIR] [--platform-from-display]
//                      [--screen WxH] [--fullscreen] [--within RATIO]
//                      [--env NAME=VALUE...] PROGRAM... [--env NAME=VALUE...] BASELINE [-- COMMAND ARGS...]
// The programs are run in turn, the order turned every run, on a server whose screen is WxH
// (1024x768 unless told), each given --fullscreen where asked, and each set against the last,
// the baseline. --env sets a variable for the next program named only (LANGUAGE=ru), so that
// one program can be measured beside itself in another language. --within sets the ratio each
// program is to stay within; without it, the game's against a bare program. --frames saves
// each program's first and settled frame of the last run as PPM files, to check what was taken
// for a frame. The programs get QT_QPA_PLATFORM=xcb unless --platform-from-display leaves Qt to
// pick it from DISPLAY, as on a desktop. COMMAND, if given, runs afterwards under the same
// server, and its exit status becomes ours.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int QUIET_MS = 300;     // shorter than a line edit's cursor blink, longer than a layout pass
constexpr int TIMEOUT_MS = 15000; // a program that shows nothing in this time has failed

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "startup_bench: %s\n", message.c_str());
    std::exit(2);
}

// A window can vanish between an event and our request about it; such errors are expected.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// The inherited environment with some variables set or replaced.
class Environment
{
public:
    explicit Environment(std::vector<std::string> set)
        : m_set(std::move(set))
    {
        for (char **e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('=') + 1);
            if (std::none_of(m_set.begin(), m_set.end(), [&](const std::string &x) { return x.rfind(name, 0) == 0; }))
                m_pointers.push_back(*e);
        }
        for (std::string &e : m_set)
            m_pointers.push_back(e.data());
        m_pointers.push_back(nullptr);
    }

    char *const *get() const { return m_pointers.data(); }

private:
    std::vector<std::string> m_set;
    std::vector<char *> m_pointers;
};

pid_t spawn(const std::vector<std::string> &argv, const Environment &env, bool quiet)
{
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        // Whatever way the harness ends, Xvfb and the program under test end with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            if (null > STDERR_FILENO)
                close(null);
        }
        execvpe(args[0], args.data(), env.get());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

long vmHwmKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// CPU time of all the process's threads so far: set against the wall time, it tells work
// from waiting (for the disk, the server or a busy machine).
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double ns = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double running = 0;
        if (stat >> running)
            ns += running;
    }
    closedir(dir);
    return ns / 1e6;
}

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five;
    in >> one >> five;
    return one + " " + five;
}

struct Xvfb {
    pid_t pid = -1;
    std::string display;
};

Xvfb startXvfb(const Environment &env, const std::string &screen)
{
    int fds[2];
    if (pipe(fds) != 0)
        fail("pipe");
    Xvfb server;
    server.pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset", "-nolisten", "tcp", "-br",
                        "-screen", "0", screen + "x24"},
                       env, true);
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
        char buffer[32];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        stop(server.pid);
        fail("Xvfb did not report a display");
    }
    server.display = ":" + number.substr(0, number.find('\n'));
    return server;
}

struct Run {
    double firstFrameMs = 0;
    double settledMs = 0;
    long hwmKiB = 0;
    double cpuMs = 0;
    long changedAfterFirst = 0; // pixels that differ between the first and the settled frame
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, as a 24-bit TrueColor server stores them

    bool flat() const
    {
        return std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t p) { return p == pixels.front(); });
    }

    bool savePpm(const std::string &path) const
    {
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << width << ' ' << height << "\n255\n";
        for (const std::uint32_t p : pixels) {
            const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
            out.write(rgb, 3);
        }
        return static_cast<bool>(out);
    }
};

std::optional<Image> grab(Display *dpy, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    XImage *image = XGetImage(dpy, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    Image result;
    result.width = attributes.width;
    result.height = attributes.height;
    result.pixels.resize(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height));
    for (int y = 0; y < result.height; ++y) {
        std::uint32_t *row = result.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(result.width);
        if (image->bits_per_pixel == 32) {
            // XGetPixel per pixel would make every look at the window take milliseconds.
            std::memcpy(row, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                        static_cast<std::size_t>(result.width) * 4);
            for (int x = 0; x < result.width; ++x)
                row[x] &= 0xffffff;
        } else {
            for (int x = 0; x < result.width; ++x)
                row[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y));
        }
    }
    XDestroyImage(image);
    return result;
}

long difference(const Image &a, const Image &b)
{
    if (a.pixels.size() != b.pixels.size())
        return static_cast<long>(std::max(a.pixels.size(), b.pixels.size()));
    long n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

// Waits for an event until the deadline; false on timeout.
bool nextEvent(Display *dpy, XEvent &event, Clock::time_point deadline, Clock::time_point &received)
{
    while (!XPending(dpy)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left));
    }
    received = Clock::now();
    XNextEvent(dpy, &event);
    return true;
}

// The first and settled frames are kept only when asked for, since each is megabytes.
Run measure(Display *dpy, int damageEvent, const std::vector<std::string> &program, const Environment &env,
            Image *firstFrame = nullptr, Image *settledFrame = nullptr)
{
    const Window root = DefaultRootWindow(dpy);
    XSync(dpy, True); // drop whatever the previous run left behind

    const auto start = Clock::now();
    const pid_t pid = spawn(program, env, true);
    const auto deadline = start + std::chrono::milliseconds(TIMEOUT_MS);

    Run run;
    Window window = None;
    Damage damage = None;
    std::optional<Image> first;
    std::optional<Image> last;
    Clock::time_point lastChange{};
    XEvent event;
    Clock::time_point received;

    const auto look = [&](Clock::time_point when) {
        std::optional<Image> image = grab(dpy, window);
        if (!image || image->flat() || (last && last->pixels == image->pixels))
            return;
        lastChange = when;
        if (!first) {
            run.firstFrameMs = msSince(start, when);
            run.hwmKiB = vmHwmKiB(pid);
            run.cpuMs = cpuMs(pid);
            first = image;
        }
        last = std::move(image);
    };

    while (!first) {
        if (!nextEvent(dpy, event, deadline, received)) {
            stop(pid);
            fail(program.front() + " showed no frame within " + std::to_string(TIMEOUT_MS) + " ms");
        }
        if (window == None && event.type == MapNotify && event.xmap.event == root) {
            window = event.xmap.window;
            damage = XDamageCreate(dpy, window, XDamageReportNonEmpty);
            look(received); // it may have drawn before the damage object existed
        } else if (window != None && event.type == damageEvent + XDamageNotify) {
            XDamageSubtract(dpy, damage, None, None);
            look(received);
        }
    }

    // Settled: nothing on screen has changed for QUIET_MS.
    while (nextEvent(dpy, event, lastChange + std::chrono::milliseconds(QUIET_MS), received)) {
        if (event.type == damageEvent + XDamageNotify) {
            XDamageSubtract(dpy, damage, None, None);
            look(received);
        }
    }
    run.settledMs = msSince(start, lastChange);
    run.changedAfterFirst = difference(*first, *last);
    if (firstFrame)
        *firstFrame = *first;
    if (settledFrame)
        *settledFrame = *last;

    XDamageDestroy(dpy, damage);
    XSync(dpy, False);
    stop(pid);
    // Wait for the server to drop the window, so the next run's map is the next program's.
    const auto gone = Clock::now() + std::chrono::milliseconds(2000);
    while (nextEvent(dpy, event, gone, received)) {
        if (event.type == DestroyNotify && event.xdestroywindow.window == window)
            break;
    }
    return run;
}

template<typename T>
double median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? static_cast<double>(values[n / 2]) : (static_cast<double>(values[n / 2 - 1]) + values[n / 2]) / 2.0;
}

struct Summary {
    double firstMs, minFirstMs, maxFirstMs, settledMs, cpuMs, hwmKiB;
    long changedPixels;
};

Summary summarize(const std::vector<Run> &runs)
{
    std::vector<double> first, settled, cpu;
    std::vector<long> hwm, changed;
    for (const Run &r : runs) {
        first.push_back(r.firstFrameMs);
        settled.push_back(r.settledMs);
        cpu.push_back(r.cpuMs);
        hwm.push_back(r.hwmKiB);
        changed.push_back(r.changedAfterFirst);
    }
    return {median(first),   *std::min_element(first.begin(), first.end()),
            *std::max_element(first.begin(), first.end()),
            median(settled), median(cpu), median(hwm),
            *std::max_element(changed.begin(), changed.end())};
}

} // namespace

// A program as measured: its path, and the variables set for it alone.
struct Program {
    std::string path;
    std::vector<std::string> variables;

    std::string name() const
    {
        std::string shown = path.substr(path.find_last_of('/') + 1);
        for (const std::string &v : variables)
            shown += " " + v;
        return shown;
    }
};

int main(int argc, char **argv)
{
    int runs = 20;
    int warmup = 2;
    std::vector<Program> programs;
    std::vector<std::string> pending; // --env variables for the next program
    std::vector<std::string> after;
    std::string framesDir;
    bool setPlatform = true;
    std::string screen = "1024x768";
    bool fullScreen = false;
    double within = 0;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (arg == "--warmup" && i + 1 < argc)
            warmup = std::atoi(argv[++i]);
        else if (arg == "--frames" && i + 1 < argc)
            framesDir = argv[++i];
        else if (arg == "--platform-from-display")
            setPlatform = false;
        else if (arg == "--screen" && i + 1 < argc)
            screen = argv[++i];
        else if (arg == "--fullscreen")
            fullScreen = true;
        else if (arg == "--within" && i + 1 < argc)
            within = std::atof(argv[++i]);
        else if (arg == "--env" && i + 1 < argc) {
            pending.push_back(argv[++i]);
            usage |= pending.back().find('=') == std::string::npos;
        } else if (arg == "--") {
            after.assign(argv + i + 1, argv + argc);
            break;
        } else {
            programs.push_back({arg, pending});
            pending.clear();
        }
    }
    unsigned width = 0, height = 0;
    char rest = 0;
    const bool screenOk = std::sscanf(screen.c_str(), "%ux%u%c", &width, &height, &rest) == 2 && width && height;
    if (usage || programs.size() < 2 || !pending.empty() || runs < 1 || warmup < 0 || !screenOk || within < 0) {
        std::fprintf(stderr, "usage: startup_bench [--runs N] [--warmup N] [--frames DIR] [--platform-from-display]\n"
                     "                     [--screen WxH] [--fullscreen] [--within RATIO]\n"
                     "                     [--env NAME=VALUE...] PROGRAM... [--env NAME=VALUE...] BASELINE\n"
                     "                     [-- COMMAND ARGS...]\n");
        return 2;
    }
    for (Program &p : programs) {
        char *resolved = realpath(p.path.c_str(), nullptr);
        if (!resolved)
            fail("no program " + p.path);
        p.path = resolved;
        std::free(resolved);
    }

    // Qt wants a runtime folder only its user can enter; mkdtemp makes it mode 700.
    char runtime[] = "/tmp/tivelo-bench-XXXXXX";
    if (!mkdtemp(runtime))
        fail("mkdtemp");

    const Xvfb server = startXvfb(Environment({}), screen);
    std::vector<std::vector<std::string>> commands;
    for (const Program &p : programs) {
        commands.push_back({p.path});
        if (fullScreen)
            commands.back().push_back("--fullscreen");
    }
    std::vector<std::string> variables{"DISPLAY=" + server.display, std::string("XDG_RUNTIME_DIR=") + runtime};
    if (setPlatform)
        variables.push_back("QT_QPA_PLATFORM=xcb");
    else if (std::getenv("QT_QPA_PLATFORM"))
        fail("--platform-from-display wants QT_QPA_PLATFORM unset");
    const Environment env(variables);
    // Each program's own, its variables over the common ones.
    // Reserved: an Environment points into its own strings, which a move may not keep in place.
    std::vector<Environment> environments;
    environments.reserve(programs.size());
    for (const Program &p : programs) {
        std::vector<std::string> own = variables;
        own.insert(own.end(), p.variables.begin(), p.variables.end());
        environments.emplace_back(own);
    }

    Display *dpy = XOpenDisplay(server.display.c_str());
    if (!dpy) {
        stop(server.pid);
        fail("cannot open display " + server.display);
    }
    XSetErrorHandler(ignoreXError);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        stop(server.pid);
        fail("the X server has no DAMAGE extension");
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);

    const std::size_t count = programs.size();
    const std::string loadBefore = loadAverage();
    // The first runs fill the page cache and fontconfig's caches; they are not counted.
    for (int i = 0; i < warmup; ++i)
        for (std::size_t k = 0; k < count; ++k)
            measure(dpy, damageEvent, commands[k], environments[k]);

    std::vector<std::vector<Run>> results(count);
    for (int i = 0; i < runs; ++i) {
        // Turn the order, so that none always follows the same one.
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t which = (static_cast<std::size_t>(i) + k) % count;
            if (framesDir.empty() || i + 1 < runs) {
                results[which].push_back(measure(dpy, damageEvent, commands[which], environments[which]));
                continue;
            }
            Image first, settled;
            results[which].push_back(
                measure(dpy, damageEvent, commands[which], environments[which], &first, &settled));
            std::string stem = programs[which].name();
            std::replace(stem.begin(), stem.end(), ' ', '-');
            stem = framesDir + "/" + stem;
            if (!first.savePpm(stem + "-first.ppm") || !settled.savePpm(stem + "-settled.ppm"))
                fail("cannot write frames to " + framesDir);
        }
    }
    XCloseDisplay(dpy);

    std::vector<Summary> s;
    std::size_t widest = 12;
    for (std::size_t k = 0; k < count; ++k) {
        s.push_back(summarize(results[k]));
        widest = std::max(widest, programs[k].name().size());
    }
    const int nameWidth = static_cast<int>(widest);
    std::printf("startup under Xvfb %s, screen %s, %s, %d runs each (after %d warm-up), medians; load average %s "
                "before, %s after:\n",
                server.display.c_str(), screen.c_str(), fullScreen ? "full screen" : "in a window", runs, warmup,
                loadBefore.c_str(), loadAverage().c_str());
    std::printf("  %-*s %12s %10s %10s %12s %10s %14s %16s\n", nameWidth, "program", "first frame", "min", "max",
                "settled", "CPU", "VmHWM", "px changed after");
    for (std::size_t k = 0; k < count; ++k) {
        std::printf("  %-*s %9.1f ms %7.1f ms %7.1f ms %9.1f ms %7.1f ms %10.0f KiB %16ld\n", nameWidth,
                    programs[k].name().c_str(), s[k].firstMs, s[k].minFirstMs, s[k].maxFirstMs, s[k].settledMs,
                    s[k].cpuMs, s[k].hwmKiB, s[k].changedPixels);
    }
    // In a window the game adds its pictures to a bare window's cost; in full screen, where both
    // fill the same large screen, it may add half again.
    const double startTarget = within > 0 ? within : fullScreen ? 1.5 : 1.20;
    const double memTarget = within > 0 ? within : fullScreen ? 1.5 : 1.12;
    const Summary &base = s.back();
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const double startRatio = s[k].firstMs / base.firstMs;
        const double memRatio = s[k].hwmKiB / base.hwmKiB;
        std::printf("  %s%sratio first frame %.3f (target <= %.2f: %s), ratio VmHWM %.3f (target <= %.2f: %s)\n",
                    count > 2 ? programs[k].name().c_str() : "", count > 2 ? ": " : "", startRatio, startTarget,
                    startRatio <= startTarget ? "met" : "missed", memRatio, memTarget,
                    memRatio <= memTarget ? "met" : "missed");
    }
    std::fflush(stdout);

    int status = 0;
    if (!after.empty()) {
        const pid_t pid = spawn(after, env, false);
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 1;
    }

    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
    rmdir(runtime);
    return status;
}
