// Times a cold start as the X server sees it: starts a program and reports, in milliseconds from just
// before the start, the last change painted into any window it created, once nothing has been painted
// for a quiet period. Changes are watched through the DAMAGE extension on every new top-level window.
//
//   startup_poller QUIET_MS PROGRAM [ARGS...]

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

// The few DAMAGE calls used, declared here as the development header is not always installed.
extern "C" {
using Damage = XID;
Bool XDamageQueryExtension(Display* display, int* eventBase, int* errorBase);
Damage XDamageCreate(Display* display, Drawable drawable, int level);
}

namespace {

constexpr int DamageReportRawRectangles = 0;
constexpr int DamageNotifyOffset = 0;

double Now() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int IgnoreErrors(Display*, XErrorEvent*) {
    return 0; // a window may be gone before it is watched
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s QUIET_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const double quiet = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double lastPaint = -1;
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                XDamageCreate(display, event.xcreatewindow.window, DamageReportRawRectangles);
            } else if (event.type == damageEvent + DamageNotifyOffset) {
                lastPaint = Now();
            }
        }
        const double now = Now();
        if (lastPaint >= 0 && now - lastPaint >= quiet)
            break;
        if (now - start > 20000) {
            std::fprintf(stderr, "nothing painted\n");
            break;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 2000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f\n", lastPaint - start);
    return lastPaint >= 0 ? 0 : 1;
}
