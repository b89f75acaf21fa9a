#pragma once
// SIGTERM and SIGINT (a desktop logging out, Ctrl+C in a terminal) as the end of the session: the
// signal handler only writes a byte to a pipe; the event loop sees it and runs the callback, where Qt
// work is safe.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace platform {

class SessionEndWatcher : public QObject {
public:
    // One watcher at a time; it puts the previous handlers back when it goes.
    explicit SessionEndWatcher(std::function<void()> onEnd, QObject* parent = nullptr);
    ~SessionEndWatcher() override;
    bool Installed() const { return installed; }

private:
    std::function<void()> onEnd;
    QSocketNotifier* notifier = nullptr;
    bool installed = false;
};

} // namespace platform
