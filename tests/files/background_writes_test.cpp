/*
 * Checks writes that run on other threads: waiting for one file, collecting a failure, and the
 * wait at destruction. Each job reports through its return value and error text, which the test
 * later collects by Finish or TakeEndedFailure. Flags shared with the jobs are atomic because two
 * threads use them.
 */
#include "files/background_writes.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace kol {
namespace {

// A write held back until the test lets it go, so that what waits for it
// can be seen waiting.
struct Gate {
    std::mutex mutex;
    std::condition_variable open;
    bool opened = false;

    void Wait()
    {
        std::unique_lock lock(mutex);
        // The condition guards against false wake-ups and lets a Wait that comes after Open return
        // at once.
        open.wait(lock, [this] { return opened; });
    }
    void Open()
    {
        {
            const std::lock_guard lock(mutex);
            opened = true;
        }
        open.notify_all();
    }
};

TEST(BackgroundWrites, AWaitForAFileWaitsForItsWritesOnlyAndTellsTheirFailureOnce)
{
    BackgroundWrites writes;
    Gate gate;
    std::atomic<bool> aDone{false};
    writes.Start(QStringLiteral("/tmp/x/../x/a.gif"), [&](QString* error) {
        gate.Wait();
        aDone = true;
        *error = QStringLiteral("a failed");
        return false;
    });
    writes.Start(QStringLiteral("/tmp/x/b.gif"), [](QString*) { return true; });
    QString error;
    // The gate is still shut here, so a Finish that waited for both writes would hang.
    EXPECT_TRUE(writes.Finish(QStringLiteral("/tmp/x/b.gif"), &error));
    EXPECT_FALSE(aDone) << "the other file's write goes on";
    EXPECT_TRUE(writes.Busy());

    // Finish blocks this thread, so another one must open the gate. The pause makes it likely that
    // Finish is already waiting by then.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.Open();
    });
    // Started as /tmp/x/../x/a.gif and awaited as /tmp/x/a.gif: the paths must be matched after
    // cleaning, not as plain text.
    EXPECT_FALSE(writes.Finish(QStringLiteral("/tmp/x/a.gif"), &error)) << "the same file";
    EXPECT_TRUE(aDone);
    EXPECT_EQ(error, QStringLiteral("a failed"));
    EXPECT_FALSE(writes.Busy());
    EXPECT_TRUE(writes.Finish(QString(), &error)) << "told once";
    opener.join();
}

TEST(BackgroundWrites, AnEndedFailureIsTakenOnceAndTheEndIsAnnounced)
{
    BackgroundWrites writes;
    std::atomic<int> ended{0};
    writes.Start(
        QStringLiteral("/tmp/c.gif"),
        [](QString* error) {
            *error = QStringLiteral("c failed");
            return false;
        },
        [&] { ++ended; });
    // Once the end is announced, the failure must already be there to take, so nothing else is
    // waited for.
    while (ended == 0)
        std::this_thread::yield();
    QString error;
    EXPECT_TRUE(writes.TakeEndedFailure(&error));
    EXPECT_EQ(error, QStringLiteral("c failed"));
    EXPECT_FALSE(writes.TakeEndedFailure(&error));
    EXPECT_TRUE(writes.Finish(QString(), &error));
}

TEST(BackgroundWrites, TheEndWaitsForEveryWrite)
{
    std::atomic<bool> done{false};
    {
        // The inner scope destroys the object while the job most likely still sleeps; done lives
        // outside it so that it can be read afterwards.
        BackgroundWrites writes;
        writes.Start(QStringLiteral("/tmp/d.gif"), [&](QString*) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = true;
            return true;
        });
    }
    EXPECT_TRUE(done);
}

} // namespace
} // namespace kol
