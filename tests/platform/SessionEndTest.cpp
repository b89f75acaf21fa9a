/*
 * Raises real signals in the test process and checks that the session end callback runs once, from
 * the event loop.
 */
#include "platform/SessionEnd.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <csignal>

TEST(SessionEnd, TermAndInterruptRunTheEndInTheEventLoopNotTheHandler) {
    for (const int signal : {SIGTERM, SIGINT}) {
        int ends = 0;
        {
            const platform::SessionEndWatcher watcher([&] { ++ends; });
            ASSERT_TRUE(watcher.Installed());
            std::raise(signal);
            // The handler only marks the end; the callback waits for the event loop.
            EXPECT_EQ(ends, 0);
            // The deadline makes a lost signal fail the test instead of hanging it.
            QDeadlineTimer deadline(2000);
            while (ends == 0 && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(ends, 1);
        }
        struct sigaction now {};
        // The watcher is gone by now and must have restored the default action; a null new action
        // only queries.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}
