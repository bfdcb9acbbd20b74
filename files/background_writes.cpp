/*
 * Runs each file write on a thread of its own and keeps the outcome until a caller collects it.
 * Start puts a job in a list; the writing thread fills in the result, raises the job's flag and
 * calls the callback; Finish and TakeEndedFailure join the thread, pass on a failure and erase the
 * job. The writing thread touches its own job but not the list, and the list has no lock, so the
 * methods must not be called from several threads at once.
 */
#include "files/background_writes.h"

#include "files/program_folders.h"

#include <atomic>
#include <thread>

namespace kol {

struct BackgroundWrites::Job {
    QString path;
    std::thread thread;
    // Raised after ok and error are stored, so a reader that sees true may read both without
    // joining.
    std::atomic<bool> done{false};
    bool ok = true;
    QString error;
};

BackgroundWrites::BackgroundWrites() = default;

BackgroundWrites::~BackgroundWrites()
{
    // Destroying a std::thread that is still joinable ends the program, so each is joined first.
    for (const std::unique_ptr<Job>& job : writes_)
        job->thread.join();
}

void BackgroundWrites::Start(const QString& path, Write write, std::function<void()> ended)
{
    auto job = std::make_unique<Job>();
    // One spelling for each file, so that a wait finds the writes of its file.
    job->path = CleanAbsolutePath(path);
    // The job stays at this address when its unique_ptr moves into the list, so the thread can
    // keep a plain pointer.
    Job* running = job.get();
    job->thread = std::thread([running, write = std::move(write), ended = std::move(ended)] {
        QString error;
        bool ok = false;
        // A std::exception leaving the thread's function would end the program; here it becomes a
        // failed write with its text as message.
        try {
            ok = write(&error);
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        }
        running->ok = ok;
        running->error = error;
        running->done = true;
        if (ended)
            ended();
    });
    writes_.push_back(std::move(job));
}

bool BackgroundWrites::Finish(const QString& path, QString* error)
{
    bool ok = true;
    const QString file = path.isEmpty() ? QString() : CleanAbsolutePath(path);
    for (auto it = writes_.begin(); it != writes_.end();) {
        Job& job = **it;
        if (!file.isEmpty() && job.path != file) {
            ++it;
            continue;
        }
        job.thread.join();
        // Later failures do not replace the first message, but their jobs are still joined and
        // erased.
        if (!job.ok && ok) {
            ok = false;
            if (error)
                *error = job.error;
        }
        it = writes_.erase(it);
    }
    return ok;
}

bool BackgroundWrites::TakeEndedFailure(QString* error)
{
    for (auto it = writes_.begin(); it != writes_.end();) {
        Job& job = **it;
        if (!job.done) {
            ++it;
            continue;
        }
        // The flag is raised before the callback runs, so this join can still wait for the
        // callback to return.
        job.thread.join();
        const bool failed = !job.ok;
        if (failed && error)
            *error = job.error;
        it = writes_.erase(it);
        // One failure is told per call; successes met on the way are simply erased.
        if (failed)
            return true;
    }
    return false;
}

bool BackgroundWrites::FailureEnded() const
{
    for (const std::unique_ptr<Job>& job : writes_)
        if (job->done && !job->ok)
            return true;
    return false;
}

bool BackgroundWrites::Ended(const QString& path) const
{
    const QString file = CleanAbsolutePath(path);
    for (const std::unique_ptr<Job>& job : writes_)
        if (job->path == file && !job->done)
            return false;
    return true;
}

} // namespace kol
