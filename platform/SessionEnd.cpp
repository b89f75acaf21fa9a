/*
 * Turns SIGTERM and SIGINT into a callback on the event loop through a non-blocking socket pair:
 * OnSignal writes to end 0 and the notifier watches end 1. The ends are process-wide because a
 * signal handler gets no object, so a second watcher stays uninstalled. Teardown restores the
 * handlers before closing the ends, so OnSignal can't write to a closed descriptor.
 */
#include "platform/SessionEnd.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

int pipeEnds[2] = {-1, -1};
struct sigaction previousTerm {};
struct sigaction previousInt {};

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
    // The interrupted code may still be about to read errno, so the write must not change it.
    errno = saved;
}

} // namespace

SessionEndWatcher::SessionEndWatcher(std::function<void()> onEnd, QObject* parent)
    : QObject(parent), onEnd(std::move(onEnd)) {
    if (pipeEnds[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0)
        return;
    notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Empties the socket, so signals that piled up give one call; the loop ends when a read
        // would block.
        while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) {
        }
        if (this->onEnd)
            this->onEnd();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm);
    sigaction(SIGINT, &action, &previousInt);
    installed = true;
}

SessionEndWatcher::~SessionEndWatcher() {
    if (!installed)
        return;
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
    delete notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

} // namespace platform
