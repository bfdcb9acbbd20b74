#pragma once

#include <QString>

#include <functional>
#include <list>
#include <memory>

// Writes of files that need not hold up the window, each on a thread of its
// own: the coloured copy of the picture left when the child steps to the
// next one. A write does all of its work on its thread, the sync to disk
// included, so it is as safe as one made on the spot; what must not overtake
// it waits for it: a later write or an opening of the same file, and the end
// of the program (the destructor waits for every write).
namespace kol {

class BackgroundWrites {
public:
    // write(error) does the whole write and returns false with a message on
    // failure. `ended` is called on the writing thread once the write is done
    // (the window then asks for the failures on its own thread).
    using Write = std::function<bool(QString* error)>;

    BackgroundWrites();
    ~BackgroundWrites();
    BackgroundWrites(const BackgroundWrites&) = delete;
    BackgroundWrites& operator=(const BackgroundWrites&) = delete;

    // Starts writing `path`.
    void Start(const QString& path, Write write, std::function<void()> ended = {});

    // Waits for the writes of `path` (of every file when path is empty).
    // Returns false, with the message of the first that failed, when one of
    // them failed and its failure was not told yet.
    bool Finish(const QString& path, QString* error);

    // The failure of a write that has ended and was not told yet, if any: the
    // write is forgotten, its message given in *error.
    bool TakeEndedFailure(QString* error);
    // Whether a write has ended with a failure not told yet.
    bool FailureEnded() const;

    // Whether every write of `path` has ended (true when there is none).
    bool Ended(const QString& path) const;

    bool Busy() const { return !writes_.empty(); }

private:
    struct Job;
    std::list<std::unique_ptr<Job>> writes_;
};

} // namespace kol
